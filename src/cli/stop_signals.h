#pragma once

// SIGINT, SIGTERM and SIGHUP while a run writes its files. While a StopSignals lives, such a signal
// only marks the run as stopped; the run looks at the mark between its files, takes back what it
// wrote, and the program then ends by the signal as it would have at once (EndByCaughtSignal), so
// that a shell sees it stopped. A signal the program was started with ignored stays ignored.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that came while one lived, or 0.
    static int Caught();
    // Waits until a stop signal came; only while one lives.
    static void WaitForOne();
};

// Ends the program by the signal Caught() names, its own action restored; returns only when none
// came.
void EndByCaughtSignal();
