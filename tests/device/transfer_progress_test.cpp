#include "device/transfer_progress.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The time left follows the pace of the chunks echoed so far, whatever the fan's own pause; before
// the first echo the fan's pause is all there is to go by. Always rounded up, never below zero.
TEST(TransferPace, TheTimeLeftFollowsThePaceSoFarRoundedUp)
{
    const TransferClock::TimePoint start = TransferClock::TimePoint{} + 1h;
    const TransferPace pace(100, start);
    const struct {
        int echoed;
        std::chrono::milliseconds elapsed;
        std::chrono::seconds left;
        int percent;
    } cases[] = {
        {0, 0ms, 3s, 0},        // 100 chunks at 25 ms
        {10, 1000ms, 9s, 10},   // a slow fan: 100 ms a chunk
        {10, 1001ms, 10s, 10},  // 9.009 s
        {50, 500ms, 1s, 50},    // a fast one
        {99, 4950ms, 1s, 99},   // the last chunk's 50 ms
        {100, 9000ms, 0s, 100}, // done
        {120, 9000ms, 0s, 100}, // never more than all
    };
    for (const auto& c : cases) {
        const TransferProgress progress = pace.At(c.echoed, start + c.elapsed);
        EXPECT_EQ(progress.timeLeft, c.left) << c.echoed << " after " << c.elapsed.count() << " ms";
        EXPECT_EQ(progress.Percent(), c.percent) << c.echoed;
        EXPECT_EQ(progress.chunks, 100);
    }
    EXPECT_EQ(TransferProgress{}.Percent(), 0) << "the empty bar";
}

} // namespace
