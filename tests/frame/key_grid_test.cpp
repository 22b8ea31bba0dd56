/*
 * Tests the symbol key grid and its pointer feedback: the grid lays out 16 keys a row inside a
 * margin, with a gap between keys and a scroll bar strip on the right, maps points to key indices
 * and scrolls by whole rows, while the feedback object tracks which key looks lit and which one a
 * release sends.
 */
#include "frame/key_feedback.h"
#include "frame/key_grid.h"
#include "frame/scroll_model.h"

#include <gtest/gtest.h>

namespace {

constexpr int kKey = 28;
// The cases below assume a 28-pixel key, a 2-pixel gap and a 2-pixel margin, so kPitch is 30: key
// 0 covers x 2 to 29 and key 1 starts at 32.
constexpr int kPitch = kKey + KeyGrid::kGap;
// Room for all 16 keys of a row, the margins and the bar strip.
constexpr int kClientWidth = 16 * kPitch + 2 * KeyGrid::kMargin + KeyGrid::kBarWidth;

// Builds a grid of 28 by 28 keys holding every symbol key at the full client width, and hands back
// the scroll bar LoadKeys reports when asked.
KeyGrid LoadedGrid(int clientHeight, KeyScrollBar* bar = nullptr)
{
    KeyGrid grid(kKey, kKey);
    const KeyScrollBar shown = grid.LoadKeys(static_cast<int>(SymbolKeys().size()), kClientWidth, clientHeight);
    if (bar)
        *bar = shown;
    return grid;
}

} // namespace

TEST(KeyGrid, SymbolKeysSkipTheTwoGaps)
{
    const std::u16string_view keys = SymbolKeys();
    // U+2600 to U+266F spans 112 code points; dropping 260F to 261C (14) and 2646 (1) leaves 97,
    // as the neighbouring index checks show.
    ASSERT_EQ(keys.size(), 97u);
    EXPECT_EQ(keys.front(), u'\u2600');
    EXPECT_EQ(keys[14], u'\u260E');
    EXPECT_EQ(keys[15], u'\u261D');
    EXPECT_EQ(keys[55], u'\u2645');
    EXPECT_EQ(keys[56], u'\u2647');
    EXPECT_EQ(keys.back(), u'\u266F');
}

TEST(KeyGrid, SevenRowsTheLastWithOneKeyAndFifteenBlankCells)
{
    KeyScrollBar bar;
    const KeyGrid grid = LoadedGrid(7 * kPitch, &bar);
    // 97 keys at 16 a row fill six rows and put key 96 alone on a seventh; a client 7 * kPitch
    // high shows them all, so the bar is disabled.
    EXPECT_EQ(grid.KeyRows(), 7);
    EXPECT_EQ(grid.VisibleRows(), 7);
    EXPECT_FALSE(bar.enabled);
    // The bar takes the 20 pixels at the client's right edge over its full height.
    EXPECT_EQ(bar.bar, (Rect{kClientWidth - 20, 0, kClientWidth, 7 * kPitch}));

    const std::vector<KeyCell> cells = grid.VisibleCells();
    ASSERT_EQ(cells.size(), 7u * 16u);
    EXPECT_EQ(cells[96].key, 96);
    EXPECT_EQ(cells[96].rect, (Rect{2, 2 + 6 * kPitch, 2 + kKey, 2 + 6 * kPitch + kKey}));
    for (std::size_t i = 97; i < cells.size(); ++i)
        EXPECT_EQ(cells[i].key, -1) << i;
    EXPECT_EQ(cells[17].rect, (Rect{2 + kPitch, 2 + kPitch, 2 + kPitch + kKey, 2 + kPitch + kKey}));
}

TEST(KeyGrid, EmptyKeySetShowsNothing)
{
    KeyGrid grid(kKey, kKey);
    grid.Resize(kClientWidth, 200);
    EXPECT_TRUE(grid.VisibleCells().empty());
    EXPECT_EQ(grid.HitTest({5, 5}), -1);
}

TEST(KeyGrid, HitTestLeavesTheGapsAndTheEdgesEmpty)
{
    KeyGrid grid = LoadedGrid(2 * kPitch);
    struct Case {
        Point pt;
        int key;
    } const cases[] = {
        {{2, 2}, 0},
        {{29, 29}, 0},
        {{30, 2}, -1},          // the gap right of the first key
        {{31, 10}, -1},
        {{32, 10}, 1},
        {{10, 30}, -1},         // the gap below it
        {{10, 31}, -1},
        {{10, 32}, 16},
        {{1, 10}, -1},          // the margin
        {{10, 1}, -1},
        {{2 + 15 * kPitch, 2}, 15},
        {{2 + 16 * kPitch, 2}, -1}, // a 17th column
        {{10, 2 + 2 * kPitch}, -1}, // below the shown rows
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.HitTest(c.pt), c.key) << c.pt.x << "," << c.pt.y;

    ASSERT_TRUE(grid.Scroll(kScrollPageDown, 0));
    ASSERT_TRUE(grid.Scroll(kScrollPageDown, 0));
    ASSERT_TRUE(grid.Scroll(kScrollPageDown, 0));
    // With two rows shown out of seven the first row stops at 5, so the third page-down moves it
    // only one row.
    ASSERT_EQ(grid.FirstRow(), 5);
    EXPECT_EQ(grid.HitTest({10, 32}), 96);
    EXPECT_EQ(grid.HitTest({40, 32}), -1); // past the last key
    EXPECT_EQ(grid.KeyRect(96), (Rect{2, 32, 30, 60}));
    EXPECT_TRUE(grid.KeyRect(0).IsEmpty());
}

TEST(KeyGrid, TwoRowsScrollByTheBarsRules)
{
    // 89 is one pixel short of three pitches, so both heights show two rows.
    for (int clientHeight : {60, 89}) {
        KeyScrollBar bar;
        KeyGrid grid = LoadedGrid(clientHeight, &bar);
        EXPECT_EQ(grid.VisibleRows(), 2) << clientHeight;
        EXPECT_TRUE(bar.enabled);
        // A maximum of 6 with a page of 2 matches the first row's limit of 5.
        EXPECT_EQ(bar.maximum, 6);
        EXPECT_EQ(bar.page, 2);
    }
    KeyGrid grid = LoadedGrid(60);
    struct Step {
        unsigned request;
        int thumb;
        int row;
    } const steps[] = {
        {kScrollLineUp, 0, 0},   {kScrollPageUp, 0, 0},   {kScrollPageDown, 0, 2},  {kScrollPageDown, 0, 4},
        {kScrollPageDown, 0, 5}, {kScrollPageDown, 0, 5}, {kScrollLineDown, 0, 5},  {kScrollLineUp, 0, 4},
        {kScrollPageUp, 0, 2},   {kScrollPageUp, 0, 0},   {kScrollLineDown, 0, 1},  {kScrollPageUp, 0, 0},
        {kScrollThumbTrack, 3, 3}, {kScrollThumbPosition, 0, 3}, {kScrollTop, 0, 3}, {kScrollBottom, 0, 3},
        {kScrollThumbTrack, 9, 5}, {kScrollThumbTrack, -1, 0},
    };
    // Scroll returns true exactly when the first row moves; thumb position, top and bottom leave
    // it where it is, and thumb tracks outside 0 to 5 are clamped.
    for (const Step& step : steps) {
        const int before = grid.FirstRow();
        EXPECT_EQ(grid.Scroll(step.request, step.thumb), step.row != before) << step.request;
        EXPECT_EQ(grid.FirstRow(), step.row) << "request " << step.request << " from " << before;
    }
}

TEST(KeyGrid, AnySizeChangeScrollsBackToTheFirstRow)
{
    KeyGrid grid = LoadedGrid(60);
    grid.Scroll(kScrollPageDown, 0);
    // 7 * kPitch + 5 holds all seven rows, so the bar switches off as well.
    const KeyScrollBar bar = grid.Resize(kClientWidth, 7 * kPitch + 5);
    EXPECT_EQ(grid.FirstRow(), 0);
    EXPECT_FALSE(bar.enabled);
}

TEST(KeyFeedback, ReleaseSendsTheHotKeyAndOneKeyAtMostLooksHighlighted)
{
    KeyFeedback feedback;
    feedback.Move(3);
    EXPECT_EQ(feedback.LitKey(), 3);
    feedback.Press(3);
    EXPECT_EQ(feedback.LitKey(), -1);   // pressed keys show their normal face
    feedback.Move(3);
    EXPECT_EQ(feedback.LitKey(), -1);
    EXPECT_EQ(feedback.Release(3), 3);
    EXPECT_EQ(feedback.LitKey(), 3);
    EXPECT_EQ(feedback.HotKey(), -1);

    // Pressed on one key, released on another: the second is sent.
    feedback.Press(5);
    feedback.Move(6);
    EXPECT_EQ(feedback.LitKey(), 6);
    EXPECT_EQ(feedback.Release(6), 6);

    // A release that follows no press or move onto the key sends nothing, and the key released
    // over stops looking highlighted once the pointer reaches another.
    EXPECT_EQ(feedback.Release(6), -1);
    feedback.Move(7);
    EXPECT_EQ(feedback.LitKey(), 7);

    // A release over no key sends nothing but keeps 8 as the hot key until the pointer moves off;
    // after that, releasing over 8 sends nothing.
    feedback.Press(8);
    EXPECT_EQ(feedback.Release(-1), -1);
    EXPECT_EQ(feedback.HotKey(), 8);
    feedback.Move(-1);
    EXPECT_EQ(feedback.HotKey(), -1);
    EXPECT_EQ(feedback.Release(8), -1);

    feedback.Move(2);
    feedback.Leave();
    EXPECT_EQ(feedback.LitKey(), -1);
    EXPECT_EQ(feedback.HotKey(), -1);
}
