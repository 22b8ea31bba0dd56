/*
 * Installs a handler for SIGINT, SIGTERM and SIGHUP that only records the signal's number in a
 * sig_atomic_t. Each previous action is saved so that the destructor can put it back. WaitForOne
 * blocks the stop signals and sleeps in sigsuspend with them unblocked until that number is set.
 * EndByCaughtSignal later gives the caught signal its default action and raises it again.
 */
#include "cli/stop_signals.h"

#include <array>
#include <csignal>

#include <signal.h>

namespace {

constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t g_caught = 0;

void MarkStopped(int signal)
{
    g_caught = signal;
}

// The actions the signals had before, restored when the run's writing is over.
std::array<struct sigaction, kStopSignals.size()> g_previous{};
std::array<bool, kStopSignals.size()> g_replaced{};

sigset_t StopSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kStopSignals)
        sigaddset(&set, signal);
    return set;
}

} // namespace

StopSignals::StopSignals()
{
    struct sigaction marking {};
    marking.sa_handler = MarkStopped;
    // A write the signal comes in the middle of goes on: the run stops between its files.
    marking.sa_flags = SA_RESTART;
    sigemptyset(&marking.sa_mask);
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        sigaction(kStopSignals[i], nullptr, &g_previous[i]);
        // g_replaced marks the signals whose action was changed; only those are restored.
        g_replaced[i] = g_previous[i].sa_handler != SIG_IGN;
        if (g_replaced[i])
            sigaction(kStopSignals[i], &marking, nullptr);
    }
}

StopSignals::~StopSignals()
{
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        if (g_replaced[i])
            sigaction(kStopSignals[i], &g_previous[i], nullptr);
    g_replaced.fill(false);
}

int StopSignals::Caught()
{
    return g_caught;
}

void StopSignals::WaitForOne()
{
    const sigset_t stopping = StopSignalSet();
    sigset_t before;
    // Blocking first closes the gap between testing g_caught and sleeping. A signal arriving in
    // between stays pending and is delivered inside sigsuspend, which then returns.
    sigprocmask(SIG_BLOCK, &stopping, &before);
    sigset_t waiting = before;
    for (const int signal : kStopSignals)
        sigdelset(&waiting, signal);
    while (g_caught == 0)
        sigsuspend(&waiting);
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

void EndByCaughtSignal()
{
    const int signal = g_caught;
    if (signal == 0)
        return;
    // The default action is set first, so the raised signal ends the process instead of reaching
    // MarkStopped again. The unblock covers a caller whose mask still holds the signal.
    std::signal(signal, SIG_DFL);
    const sigset_t stopping = StopSignalSet();
    sigprocmask(SIG_UNBLOCK, &stopping, nullptr);
    std::raise(signal);
}
