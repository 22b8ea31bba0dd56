#pragma once

#include <chrono>

// The fan's timings.
namespace FanTiming {
using std::chrono::milliseconds;
// Presence polling: period, and the time after the window opened during which it does nothing.
constexpr milliseconds kPollPeriod{1000};
constexpr milliseconds kPollStartGuard{3000};
// Before the handshake is written, between it and the read of its answer, and after a good one.
constexpr milliseconds kBeforeHandshake{100};
constexpr milliseconds kHandshakeAnswer{20};
constexpr milliseconds kAfterHandshake{300};
// Between each chunk's write and the read of its echo.
constexpr milliseconds kChunkAnswer{25};
} // namespace FanTiming

// The time and the waits of the transfer, so that tests can run it without waiting.
class TransferClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~TransferClock() = default;
    virtual TimePoint Now() = 0;
    virtual void Wait(std::chrono::milliseconds duration) = 0;
};

// The steady clock and real sleeps; usable from any thread.
TransferClock& SystemTransferClock();
