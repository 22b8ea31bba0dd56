/*
 * Checks the pure helpers behind preview playback: stepping round the screen set with wrap-around,
 * turning a screens-per-second rate into a timer interval, and keeping the shown index on the same
 * screen when the project's screen list changes.
 */
#include "editor/spin_preview_playback.h"

#include <gtest/gtest.h>

namespace {

using Kind = ProjectChange::Kind;

TEST(SpinPreviewPlayback, StepsGoRoundTheSetEitherWay)
{
    EXPECT_EQ(ScreenSteppedBy(0, 1, 3), 1);
    EXPECT_EQ(ScreenSteppedBy(2, 1, 3), 0);
    EXPECT_EQ(ScreenSteppedBy(0, -1, 3), 2);
    // 1 - 7 = -6 wraps to 0 in a set of three, so a step larger than the set still lands inside
    // it.
    EXPECT_EQ(ScreenSteppedBy(1, -7, 3), 0);
    EXPECT_EQ(ScreenSteppedBy(0, 1, 1), 0);
    EXPECT_EQ(ScreenSteppedBy(-1, 1, 4), 1) << "from no screen, as from the first";
    // An empty set has no screen to step to, so the result is -1.
    EXPECT_EQ(ScreenSteppedBy(0, 1, 0), -1);
}

TEST(SpinPreviewPlayback, TheIntervalFollowsTheRateWithinItsRange)
{
    EXPECT_EQ(ScreenIntervalMs(kDefaultScreensPerSecond), 200);
    EXPECT_EQ(ScreenIntervalMs(0.5), 2000);
    // 1000 / 60 is 16.67, rounded to 17; rates above 60 and below 0.5 are held to those ends, as
    // the last two cases show.
    EXPECT_EQ(ScreenIntervalMs(60), 17);
    EXPECT_EQ(ScreenIntervalMs(0), 2000);
    EXPECT_EQ(ScreenIntervalMs(1000), 17);
}

TEST(SpinPreviewPlayback, TheShownScreenStaysTheSameScreenWhenTheSetChanges)
{
    struct Case {
        int shown;
        ProjectChange change;
        int countAfter;
        int expected;
    };
    // A move takes the screen out at index and puts it back at to, so only the screens between the
    // two shift by one.
    const Case cases[] = {
        {2, {Kind::Content, 2}, 5, 2},
        {2, {Kind::Content, 4}, 5, 2},
        {2, {Kind::Inserted, 0}, 6, 3},
        {2, {Kind::Inserted, 2}, 6, 3},
        {2, {Kind::Inserted, 3}, 6, 2},
        {-1, {Kind::Inserted, 0}, 1, 0},
        {2, {Kind::Deleted, 0}, 4, 1},
        {2, {Kind::Deleted, 3}, 4, 2},
        {2, {Kind::Deleted, 2}, 4, 2},  // the next screen takes the deleted one's place
        {4, {Kind::Deleted, 4}, 4, 3},  // the last deleted: the one before it
        {2, {Kind::Moved, 2, 0}, 5, 0},
        {2, {Kind::Moved, 2, 4}, 5, 4},
        {2, {Kind::Moved, 0, 3}, 5, 1},
        {2, {Kind::Moved, 4, 1}, 5, 3},
        {2, {Kind::Moved, 4, 3}, 5, 2},
        {2, {Kind::Moved, 0, 1}, 5, 2},
        {3, {Kind::Replaced}, 7, 0},
        {3, {Kind::Replaced}, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownAfterChange(c.shown, c.change, c.countAfter), c.expected)
            << "shown " << c.shown << ", change " << static_cast<int>(c.change.kind) << " " << c.change.index << "→"
            << c.change.to;
}

} // namespace
