#pragma once

#include "device/transfer_clock.h"

#include <chrono>

// How far a transfer is, as its progress bar shows it: the chunks the fan has echoed out of all of
// them, and the time the rest will take. No chunks at all is the empty bar.
struct TransferProgress {
    int echoed = 0;
    int chunks = 0;
    std::chrono::seconds timeLeft{0};

    // The share of the chunks echoed, in whole percent rounded down: 100 only once all are.
    int Percent() const { return chunks > 0 ? echoed * 100 / chunks : 0; }
    friend bool operator==(const TransferProgress&, const TransferProgress&) = default;
};

// The pace of one transfer, from the moment its first chunk goes out: the time left is the time
// the echoed chunks took, spread over those still to go, and before the first echo the fan's own
// pause between a chunk and its echo. Rounded up to whole seconds, so that it says no time left
// only once the last echo is in.
class TransferPace {
public:
    TransferPace(int chunks, TransferClock::TimePoint start);

    TransferProgress At(int echoed, TransferClock::TimePoint now) const;

private:
    int m_nChunks;
    TransferClock::TimePoint m_start;
};
