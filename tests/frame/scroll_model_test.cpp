/*
 * Tests a scroll model that keeps the content size, the line and page steps, which bars a client
 * area shows, and a scroll position clamped to the content. ModelWith builds every model the same
 * way: SetScrollSizes first, then UpdateBars, because bars are judged against the total just set.
 * The cases then check bar visibility, visible extents, scroll requests, clamping and wheel moves.
 * Every case uses a bar thickness of 17, so a shown bar takes 17 off the other axis: 300 becomes
 * 283.
 */
#include "frame/scroll_model.h"

#include <gtest/gtest.h>

namespace {

constexpr ScrollExtent kBar{17, 17};

// Builds a model whose bars are already laid out for the client, with the position at the origin.
ScrollModel ModelWith(ScrollExtent total, ScrollExtent client, ScrollExtent line = {1, 1})
{
    ScrollModel model;
    model.SetScrollSizes(total, line);
    model.UpdateBars(client, kBar);
    return model;
}

TEST(ScrollModel, StepsAreTenthsOfTheContentAndHeightsLoseTheirSign)
{
    ScrollModel model;
    // The height's sign is dropped. With a zero line step the call returns false and both steps
    // are derived: page = total / 10 gives 43 and 70, and line = page / 10 gives 4 and 7.
    EXPECT_FALSE(model.SetScrollSizes({430, -700}, {0, 0}));
    EXPECT_EQ(model.TotalSize(), (ScrollExtent{430, 700}));
    EXPECT_EQ(model.PageStep(), (ScrollExtent{43, 70}));
    EXPECT_EQ(model.LineStep(), (ScrollExtent{4, 7}));
    // With a line step given the call returns true and keeps it as given, less the sign. The page
    // step is still a tenth of the total, 86 / 10 = 8 and 96 / 10 = 9, even though that is smaller
    // than the line step.
    EXPECT_TRUE(model.SetScrollSizes({86, 96}, {86, -96}));
    EXPECT_EQ(model.LineStep(), (ScrollExtent{86, 96}));
    EXPECT_EQ(model.PageStep(), (ScrollExtent{8, 9}));
}

// One layout case: content and client sizes, the bars expected to be shown, and the client extent
// left once they are drawn.
struct BarsCase {
    const char* name;
    ScrollExtent total;
    ScrollExtent client;
    bool horizontal;
    bool vertical;
    ScrollExtent visible;
};

class ScrollBars : public testing::TestWithParam<BarsCase> {};

TEST_P(ScrollBars, AreShownOnlyWhileTheContentDoesNotFit)
{
    const BarsCase& c = GetParam();
    const ScrollModel model = ModelWith(c.total, c.client);
    EXPECT_EQ(model.Horizontal().shown, c.horizontal);
    EXPECT_EQ(model.Vertical().shown, c.vertical);
    EXPECT_EQ(model.Horizontal().visible, c.visible.cx);
    EXPECT_EQ(model.Vertical().visible, c.visible.cy);
    EXPECT_EQ(model.Position(), (ScrollPoint{0, 0}));
}

// The "then" cases show one bar causing the other. A width of 400 shows the horizontal bar, which
// leaves 283 of height, and 290 does not fit in that. Clients narrower or lower than a bar show
// neither bar and keep their full extent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBars,
    testing::Values(BarsCase{"smaller", {100, 100}, {300, 300}, false, false, {300, 300}},
                    BarsCase{"exactly_fitting", {300, 300}, {300, 300}, false, false, {300, 300}},
                    BarsCase{"wider", {400, 200}, {300, 300}, true, false, {300, 283}},
                    BarsCase{"wider_then_too_tall_under_the_bar", {400, 290}, {300, 300}, true, true, {283, 283}},
                    BarsCase{"taller", {200, 400}, {300, 300}, false, true, {283, 300}},
                    BarsCase{"taller_then_too_wide_beside_the_bar", {290, 400}, {300, 300}, true, true, {283, 283}},
                    BarsCase{"both", {900, 900}, {300, 300}, true, true, {283, 283}},
                    BarsCase{"client_narrower_than_a_bar", {900, 900}, {17, 300}, false, false, {17, 300}},
                    BarsCase{"client_lower_than_a_bar", {900, 900}, {300, 10}, false, false, {300, 10}}),
    [](const testing::TestParamInfo<BarsCase>& info) { return std::string(info.param.name); });

// The vertical limit is total minus client: 1000 - 300 = 700, then 500 - 300 = 200. At a height of
// 250 the content fits, so the bar goes and the position falls to 0.
TEST(ScrollModel, ShrinkingContentPullsThePositionBackToTheNewLimit)
{
    ScrollModel model = ModelWith({100, 1000}, {300, 300});
    // A request only computes a target; it must be clamped and then set before Position moves.
    model.SetPosition(model.ClampedPosition(model.RequestedPosition(VerticalScrollCode(kScrollBottom), 0)));
    EXPECT_EQ(model.Position().y, 700);

    model.SetScrollSizes({100, 500}, {1, 1});
    model.UpdateBars({300, 300}, kBar);
    EXPECT_EQ(model.Position().y, 200);

    model.SetScrollSizes({100, 250}, {1, 1});
    model.UpdateBars({300, 300}, kBar);
    EXPECT_FALSE(model.Vertical().shown);
    EXPECT_EQ(model.Position().y, 0);
}

TEST(ScrollModel, RequestsMoveByLinePageThumbAndToTheEnds)
{
    // With a line step of 1, the page step is 700 / 10 = 70 and the vertical limit is 700 - 300 =
    // 400.
    ScrollModel model = ModelWith({100, 700}, {300, 300}, {1, 1});
    model.SetPosition({0, 100});
    // Turns the absolute target of a request into a delta from 100, then lets PositionAfter apply
    // and clamp it.
    const auto after = [&](unsigned request, int thumb = 0) {
        return model.PositionAfter({0, model.RequestedPosition(VerticalScrollCode(request), thumb).y - 100}).y;
    };
    EXPECT_EQ(after(kScrollLineUp), 99);
    EXPECT_EQ(after(kScrollLineDown), 101);
    EXPECT_EQ(after(kScrollPageUp), 30);
    EXPECT_EQ(after(kScrollPageDown), 170);
    // A thumb position request leaves the position where it is, while tracking moves to the thumb
    // value and is clamped at 400.
    EXPECT_EQ(after(kScrollThumbPosition, 250), 100);
    EXPECT_EQ(after(kScrollThumbTrack, 250), 250);
    EXPECT_EQ(after(kScrollThumbTrack, 9999), 400);
    EXPECT_EQ(after(kScrollTop), 0);
    EXPECT_EQ(after(kScrollBottom), 400);
    EXPECT_EQ(after(kScrollNoRequest), 100);
}

TEST(ScrollModel, AnAxisWithoutABarDoesNotMove)
{
    // Content 100 wide in a 300 client shows no horizontal bar.
    const ScrollModel model = ModelWith({100, 700}, {300, 300});
    EXPECT_EQ(model.PositionAfter({50, -50}), (ScrollPoint{0, 0}));
    // The request still computes x from the horizontal page step, 100 / 10 = 10. Only
    // PositionAfter and ClampedPosition hold x at 0.
    EXPECT_EQ(model.RequestedPosition(HorizontalScrollCode(kScrollPageDown), 0), (ScrollPoint{10, 0}));
    EXPECT_EQ(model.ClampedPosition({40, 9999}), (ScrollPoint{0, 400}));
}

TEST(ScrollModel, WheelNotchTowardTheUserScrollsTenLinesButAtMostAPage)
{
    const ScrollModel fine = ModelWith({100, 700}, {300, 300}, {1, 1});
    // A notch of -120 moves ten lines down, 10 * 1 = 10, which is under the 70 page. A notch of
    // +120 moves the same distance up.
    EXPECT_EQ(fine.WheelMove(-120, false), (ScrollExtent{0, 10}));
    EXPECT_EQ(fine.WheelMove(120, false), (ScrollExtent{0, -10}));
    // With the second argument true, the wheel produces no move at all.
    EXPECT_EQ(fine.WheelMove(-120, true), std::nullopt);

    // The page limit holds only towards the end; a small move away is a whole page.
    const ScrollModel rows = ModelWith({86, 700}, {300, 300}, {86, 96});
    // Ten rows of 96 would be 960, which is cut to the page step of 700 / 10 = 70.
    EXPECT_EQ(rows.WheelMove(-120, false), (ScrollExtent{0, 70}));
    EXPECT_EQ(rows.WheelMove(120, false), (ScrollExtent{0, -960}));
    // Twelve and six units, a tenth and a twentieth of a notch, each move by the 70 page step,
    // whichever way they turn.
    EXPECT_EQ(rows.WheelMove(12, false), (ScrollExtent{0, -70}));
    EXPECT_EQ(rows.WheelMove(-6, false), (ScrollExtent{0, 70}));
}

// With only the horizontal bar shown, a notch becomes a sideways move. With no bar at all there is
// nothing to move.
TEST(ScrollModel, WheelScrollsAcrossWhenOnlyTheHorizontalBarIsShown)
{
    const ScrollModel wide = ModelWith({1000, 100}, {300, 300}, {1, 1});
    EXPECT_EQ(wide.WheelMove(-120, false), (ScrollExtent{10, 0}));
    const ScrollModel fits = ModelWith({100, 100}, {300, 300});
    EXPECT_EQ(fits.WheelMove(-120, false), std::nullopt);
}

} // namespace
