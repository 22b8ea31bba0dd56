/*
 * Tests CCBmpData, a set of up to 21 packed screens of 3072 bytes, each paired with its own undo
 * history, along with the thumbnail geometry it precomputes. Mark writes one byte to a screen and
 * to two places in its history, and Marks checks that all three still agree. An insert, delete or
 * move that parted a screen from its history therefore fails there. Other cases cover clamped
 * counts and indices, refused operations, reading pixel colours, and the ring and cell maps of a
 * 70 by 70 thumbnail.
 */
#include "model/ccbmp_data.h"

#include "model/led_palette.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Marks screen i with a byte and its undo history with the same byte, so a test can follow both.
void Mark(CCBmpData& set, int i, std::uint8_t mark)
{
    set.Screen(i)[0] = mark;
    set.Undo(i)->undoCount = mark;
    // Reaches step 9, byte 3071 of the history, so a partial copy of the history would show.
    set.Undo(i)->steps[9][3071] = mark;
}

std::vector<int> Marks(CCBmpData& set)
{
    std::vector<int> marks;
    for (int i = 0; i < set.m_nCount; ++i) {
        EXPECT_EQ(set.Undo(i)->undoCount, set.Screen(i)[0]) << "history left its screen at " << i;
        EXPECT_EQ(set.Undo(i)->steps[9][3071], set.Screen(i)[0]) << "history left its screen at " << i;
        marks.push_back(set.Screen(i)[0]);
    }
    return marks;
}

class ScreenSetTest : public ::testing::Test {
protected:
    std::unique_ptr<CCBmpData> set = std::make_unique<CCBmpData>();

    void SetUpMarked(int n)
    {
        set->SetCount(n);
        for (int i = 0; i < n; ++i)
            Mark(*set, i, static_cast<std::uint8_t>('A' + i));
    }
};

TEST_F(ScreenSetTest, SetCountClampsAndGivesBlackScreensWithEmptyHistories)
{
    // A count of 25 is clamped to 21, and -2 to 0, where no screen exists and Screen(0) is null.
    set->SetCount(25);
    EXPECT_EQ(set->m_nCount, 21);
    set->SetCount(-2);
    EXPECT_EQ(set->m_nCount, 0);
    EXPECT_EQ(set->Screen(0), nullptr);

    set->SetCount(2);
    Mark(*set, 1, 9);
    // Growing from 2 to 3 rebuilds every screen, so the mark on screen 1 is gone as well.
    set->SetCount(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::count(set->Screen(i), set->Screen(i) + 3072, 0), 3072);
        EXPECT_EQ(set->Undo(i)->undoCount, 0);
    }
}

TEST_F(ScreenSetTest, InsertMovesLaterScreensWithTheirHistories)
{
    SetUpMarked(3);
    // InsertScreen returns the index used; 99 becomes an append at 4, and -5 becomes 0. The new
    // screen's history is empty.
    EXPECT_EQ(set->InsertScreen(1), 1);
    Mark(*set, 1, 'N');
    EXPECT_EQ(Marks(*set), (std::vector<int>{'A', 'N', 'B', 'C'}));
    EXPECT_EQ(set->InsertScreen(99), 4);
    EXPECT_EQ(set->InsertScreen(-5), 0);
    EXPECT_EQ(set->Undo(0)->undoCount, 0);
    EXPECT_EQ(set->m_nCount, 6);
}

TEST_F(ScreenSetTest, InsertIntoFullSetChangesNothing)
{
    SetUpMarked(21);
    const auto before = Marks(*set);
    // A full set returns -1 and keeps every screen and history.
    EXPECT_EQ(set->InsertScreen(0), -1);
    EXPECT_EQ(Marks(*set), before);
}

TEST_F(ScreenSetTest, DeleteAndResetKeepTheOthersHistories)
{
    SetUpMarked(4);
    set->DeleteScreen(1);
    EXPECT_EQ(Marks(*set), (std::vector<int>{'A', 'C', 'D'}));
    // Deleting index 3 of three screens, or index -1, is ignored.
    set->DeleteScreen(3);
    set->DeleteScreen(-1);
    EXPECT_EQ(set->m_nCount, 3);

    // Resetting clears one screen and its history only.
    set->ResetScreen(2);
    EXPECT_EQ(set->Screen(2)[0], 0);
    EXPECT_EQ(set->Undo(2)->undoCount, 0);
    EXPECT_EQ(set->Undo(2)->steps[9][3071], 0);
    EXPECT_EQ(set->Screen(0)[0], 'A');

    // A slot freed by deletion comes back clean.
    set->InsertScreen(3);
    EXPECT_EQ(set->Undo(3)->steps[9][3071], 0);
}

TEST_F(ScreenSetTest, MoveCarriesHistories)
{
    struct Case {
        int from, to, result;
        std::vector<int> order;
    };
    // MoveScreen returns the destination, or -1 when from and to are the same or either is out of
    // range. Each case rebuilds four marked screens.
    const Case cases[] = {
        {0, 2, 2, {'B', 'C', 'A', 'D'}},
        {3, 1, 1, {'A', 'D', 'B', 'C'}},
        {2, 2, -1, {'A', 'B', 'C', 'D'}},
        {0, 4, -1, {'A', 'B', 'C', 'D'}},
        {-1, 0, -1, {'A', 'B', 'C', 'D'}},
    };
    for (const Case& c : cases) {
        SetUpMarked(4);
        EXPECT_EQ(set->MoveScreen(c.from, c.to), c.result) << c.from << " to " << c.to;
        EXPECT_EQ(Marks(*set), c.order) << c.from << " to " << c.to;
    }
    set->RemoveAll();
    // On an empty set, even 0 to 0 is refused.
    EXPECT_EQ(set->MoveScreen(0, 0), -1);
}

TEST_F(ScreenSetTest, PixelColourOfPackedScreen)
{
    set->SetCount(1);
    std::vector<COLORREF> colours(kScreenPixels, LedPalette[0]);
    // Index 31 * 256 + 255 = 8191 is pixel (255, 31), the last pixel of the 256 by 32 screen.
    colours[31 * 256 + 255] = LedPalette[6];
    set->PackPixels(colours.data(), set->Screen(0));
    EXPECT_EQ(set->GetPixelColor(255, 31, set->Screen(0)), LedPalette[6]);
    EXPECT_EQ(set->GetPixelColor(0, 0, set->Screen(0)), LedPalette[0]);
    // An x or y out of range, or a null screen, gives an all-ones COLORREF.
    EXPECT_EQ(set->GetPixelColor(256, 0, set->Screen(0)), static_cast<COLORREF>(-1));
    EXPECT_EQ(set->GetPixelColor(0, -1, set->Screen(0)), static_cast<COLORREF>(-1));
    EXPECT_EQ(set->GetPixelColor(0, 0, nullptr), static_cast<COLORREF>(-1));
}

TEST(ThumbnailGeometryTest, RingCornersLieWhereTheDiscIs)
{
    auto set = std::make_unique<CCBmpData>();
    struct Case {
        int ring, column, x, y;
    };
    // Ring 0 lies on the rim, and columns 0, 64, 128 and 192 are quarter turns from the bottom
    // through the left, the top and the right. Ring 32 at column 0 sits at (35, 38), near the
    // centre.
    const Case cases[] = {
        {0, 0, 35, 70}, {0, 64, 0, 34}, {0, 128, 35, 0}, {0, 192, 69, 35}, {32, 0, 35, 38},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set->m_xRing[c.ring][c.column], c.x) << "ring " << c.ring << " column " << c.column;
        EXPECT_EQ(set->m_yRing[c.ring][c.column], c.y) << "ring " << c.ring << " column " << c.column;
    }
}

TEST(ThumbnailGeometryTest, CellMapCoversTheRingsOnly)
{
    auto set = std::make_unique<CCBmpData>();
    auto pairAt = [&](int x, int y) {
        // The cell map is indexed column first, x * 70 + y.
        const ThumbCell& cell = set->m_cellMap[static_cast<std::size_t>(x * 70 + y)];
        return std::pair<int, int>(cell.ring[0], cell.column[0]);
    };
    EXPECT_EQ(pairAt(35, 35), (std::pair<int, int>(-1, -1)));   // the centre is the hole
    EXPECT_EQ(pairAt(0, 0), (std::pair<int, int>(-1, -1)));     // a corner is outside the disc
    // On the axes the single-precision angles fall just short of the axis, into the column before.
    EXPECT_EQ(pairAt(35, 69), (std::pair<int, int>(1, 255)));   // bottom
    EXPECT_EQ(pairAt(0, 35), (std::pair<int, int>(0, 63)));     // left, on the rim
    EXPECT_EQ(pairAt(35, 1), (std::pair<int, int>(1, 127)));    // top
    EXPECT_EQ(pairAt(69, 35), (std::pair<int, int>(1, 191)));   // right
    EXPECT_EQ(pairAt(35, 39).first, 31);                        // the innermost ring, 4 pixels out
    EXPECT_EQ(pairAt(35, 38).first, -1);                        // 3 pixels out is the hole
    int covered = 0;
    for (const ThumbCell& cell : set->m_cellMap) {
        covered += cell.ring[0] >= 0;
        // No cell of this map has a second ring, and more than 3500 of the 4900 cells are covered.
        EXPECT_EQ(cell.ring[1], -1);
    }
    EXPECT_GT(covered, 3500);
}

} // namespace
