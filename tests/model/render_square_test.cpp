/*
 * Checks how RenderSquare draws one packed LED screen into a square thumbnail picture. The fixture
 * maps each picture point to the LEDs whose ring tables land on it and to the pairs in the cell
 * map, paints screens through PackPixels, and renders into a picture prefilled with a sentinel
 * colour so that untouched pixels show. The tests then compare rendered pixels with what those
 * maps predict for overlapping LEDs, points between LEDs, clipping and the choice of screen.
 * BlendSquareColor is also checked on its own.
 */
#include "model/render_square.h"

#include "model/led_palette.h"
#include "model/screen_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kRed = LedPalette[1];
constexpr COLORREF kGreen = LedPalette[2];
constexpr COLORREF kWhite = LedPalette[7];
constexpr COLORREF kBlack = LedPalette[0];
// What BlendSquareColor makes of red laid over black; it is also the expected pixel wherever a red
// LED follows a black one on the same point.
constexpr COLORREF kRedOverBlack = RGB(178, 0, 0);

struct Fixture {
    CCBmpData screens;
    // The LED points of the outer-first walk that land on each picture point, in walking order.
    std::vector<std::vector<std::pair<int, int>>> hits;

    Fixture()
        : hits(kThumbSize * kThumbSize)
    {
        // Two screens, so that index 1 can be drawn and index 2 is one past the end.
        screens.SetCount(2);
        // Ring 0 is walked first, then each ring's columns in order, so every hits list is in
        // drawing order. LEDs whose coordinates fall outside the picture are dropped.
        for (int ring = 0; ring < kScreenRows; ++ring)
            for (int column = 0; column < kScreenColumns; ++column) {
                const int x = screens.m_xRing[ring][column];
                const int y = screens.m_yRing[ring][column];
                if (x >= 0 && x < kThumbSize && y >= 0 && y < kThumbSize)
                    hits[y * kThumbSize + x].emplace_back(ring, column);
            }
    }

    void Paint(int index, const std::function<COLORREF(int ring, int column)>& colourAt)
    {
        std::vector<COLORREF> colours(kScreenPixels);
        for (int ring = 0; ring < kScreenRows; ++ring)
            for (int column = 0; column < kScreenColumns; ++column)
                colours[ring * kScreenColumns + column] = colourAt(ring, column);
        screens.PackPixels(colours.data(), screens.Screen(index));
    }

    // The picture is prefilled with 0x123456, a colour the palette tests never produce, so any
    // pixel RenderSquare leaves alone keeps it.
    SquarePicture Render(int index = 0, SquareClip clip = {})
    {
        SquarePicture picture;
        picture.fill(0x123456);
        EXPECT_TRUE(RenderSquare(screens, index, clip, picture));
        return picture;
    }

    const std::vector<std::pair<int, int>>& PointHits(int x, int y) const { return hits[y * kThumbSize + x]; }

    std::vector<std::pair<int, int>> CellPairs(int x, int y, int limit) const
    {
        std::vector<std::pair<int, int>> pairs;
        // The cell map is indexed x * kThumbSize + y, the other way round from the picture and
        // from hits. A slot with -1 in either its ring or its column is empty and is skipped;
        // limit caps how many slots are read.
        const ThumbCell& cell = screens.m_cellMap[x * kThumbSize + y];
        for (int k = 0; k < limit; ++k)
            if (cell.ring[k] != -1 && cell.column[k] != -1)
                pairs.emplace_back(cell.ring[k], cell.column[k]);
        return pairs;
    }
};

// Compares whole pictures and names the first wrong pixel.
void ExpectPicture(const SquarePicture& actual, const std::function<COLORREF(int x, int y)>& expected)
{
    // Stops at the first mismatch, so a broken render gives one failure and not thousands.
    for (int y = 0; y < kThumbSize; ++y)
        for (int x = 0; x < kThumbSize; ++x)
            if (actual[y * kThumbSize + x] != expected(x, y)) {
                ADD_FAILURE() << "first wrong pixel (" << x << ", " << y << "): " << std::hex
                              << actual[y * kThumbSize + x] << " instead of " << expected(x, y);
                return;
            }
}

// When the second colour is black, the result is seven tenths of the first in each channel;
// otherwise it is the mean of each channel. For example, red and green give (127, 127, 0), while
// black first over green still takes the mean, (0, 127, 0).
TEST(RenderSquare, BlendIsTheMeanOrSevenTenthsOverBlack)
{
    EXPECT_EQ(BlendSquareColor(kRed, kBlack), kRedOverBlack);
    EXPECT_EQ(BlendSquareColor(kWhite, kBlack), RGB(178, 178, 178));
    EXPECT_EQ(BlendSquareColor(kRed, kGreen), RGB(127, 127, 0));
    EXPECT_EQ(BlendSquareColor(kWhite, kRedOverBlack), RGB(216, 127, 127));
    EXPECT_EQ(BlendSquareColor(kBlack, kGreen), RGB(0, 127, 0));
}

TEST(RenderSquare, OneColourScreenFillsExactlyThePointsOfTheDisc)
{
    for (COLORREF colour : {kGreen, kWhite, kBlack}) {
        Fixture f;
        f.Paint(0, [&](int, int) { return colour; });
        const SquarePicture picture = f.Render();
        ExpectPicture(picture, [&](int x, int y) {
            // A point counts as on the disc when an LED lands on it or when one of its first four
            // cell slots holds a pair; every other point must be the background.
            const bool onDisc = !f.PointHits(x, y).empty() || !f.CellPairs(x, y, 4).empty();
            return onDisc ? colour : kSquareBackground;
        });
        EXPECT_EQ(picture[35 * kThumbSize + 35], kSquareBackground) << "the hole";
        EXPECT_EQ(picture[0], kSquareBackground) << "a corner";
    }
}

TEST(RenderSquare, BlackNeverCoversALitPointAndColourOverBlackIsDimmed)
{
    Fixture f;
    // The top of the outer ring: column 128 lands on (35, 0), then black column 129 lands there too.
    f.Paint(0, [](int ring, int column) { return ring == 0 && column == 128 ? kRed : kBlack; });
    // Pins the walk that the check below relies on, so a change to the ring tables fails here
    // first.
    ASSERT_EQ(f.PointHits(35, 0), (std::vector<std::pair<int, int>>{{0, 128}, {0, 129}}));
    // The later black LED does not overwrite the red one.
    EXPECT_EQ(f.Render()[0 * kThumbSize + 35], kRed);

    // A point reached first by a black LED of ring 0, then by a red LED of ring 1.
    f.Paint(0, [](int ring, int) { return ring == 1 ? kRed : kBlack; });
    const SquarePicture picture = f.Render();
    int checked = 0;
    for (int x = 0; x < kThumbSize; ++x)
        for (int y = 0; y < kThumbSize; ++y) {
            const auto& hits = f.PointHits(x, y);
            // Only points hit exactly twice, first by ring 0 and then by ring 1.
            if (hits.size() == 2 && hits[0].first == 0 && hits[1].first == 1) {
                EXPECT_EQ(picture[y * kThumbSize + x], kRedOverBlack) << x << ", " << y;
                ++checked;
            }
        }
    // Keeps the test from passing when no point matches.
    EXPECT_GT(checked, 0);
}

TEST(RenderSquare, PointsBetweenLedsTakeTheLedWhoseCellCoversThem)
{
    Fixture f;
    int checked = 0;
    // The checked < 3 in both loop conditions ends the whole search after three points.
    for (int x = 0; x < kThumbSize && checked < 3; ++x)
        for (int y = 0; y < kThumbSize && checked < 3; ++y) {
            const auto pairs = f.CellPairs(x, y, kCellMapPairs);
            if (!f.PointHits(x, y).empty() || pairs.empty())
                continue;
            // Only the first cell pair is lit, so a green result shows that this pair decides the
            // point.
            const std::pair<int, int> led = pairs[0];
            f.Paint(0, [&](int r, int c) { return std::pair(r, c) == led ? kGreen : kBlack; });
            EXPECT_EQ(f.Render()[y * kThumbSize + x], kGreen) << "point " << x << ", " << y;
            ++checked;
        }
    EXPECT_EQ(checked, 3) << "points between LEDs";
}

TEST(RenderSquare, ClipLimitsDrawingAndLeavesTheRestAlone)
{
    Fixture f;
    f.Paint(0, [](int ring, int column) { return LedPalette[static_cast<std::size_t>((ring + column) % 8)]; });
    const SquarePicture whole = f.Render();
    // The clip starts above the picture (top -5). The expected picture shows that x from 30 to 40
    // inclusive and y up to 20 are drawn as in the whole picture, with rows from 0 down, while
    // every other pixel keeps the sentinel.
    const SquarePicture part = f.Render(0, {30, -5, 40, 20});
    ExpectPicture(part, [&](int x, int y) {
        return x >= 30 && x <= 40 && y <= 20 ? whole[y * kThumbSize + x] : COLORREF{0x123456};
    });
}

TEST(RenderSquare, NegativeIndexMeansTheEditorsScreenAndAMissingScreenDrawsNothing)
{
    Fixture f;
    f.Paint(1, [](int, int) { return kWhite; });
    // m_nCurIndex is the screen that index -1 resolves to.
    f.screens.m_nCurIndex = 1;
    EXPECT_EQ(f.Render(-1), f.Render(1));

    SquarePicture picture;
    picture.fill(0x123456);
    // Index 2 is past the two screens, so nothing is drawn.
    EXPECT_FALSE(RenderSquare(f.screens, 2, {}, picture));
    f.screens.m_nCurIndex = 5;
    // A current index that lies past the set fails in the same way.
    EXPECT_FALSE(RenderSquare(f.screens, -1, {}, picture));
    // A failed render leaves the picture untouched.
    EXPECT_EQ(picture[0], 0x123456u);
}

} // namespace
