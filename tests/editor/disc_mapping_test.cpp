/*
 * Tests the three ways a picture becomes the screen's LED colours: SquareToDisc through a square
 * map of per-cell pixel shares, BitmapToDisc by sampling a canvas-sized picture around each cell's
 * diagonal midpoint, and StripToDisc reading one pixel per LED. Each test fills the screen with
 * one colour first and checks which cells differ afterwards, so a cell left alone shows by keeping
 * that colour. The cases cover the clip rectangle, the paste rule's background colour, and pixel
 * colours outside the LED palette, which leave a cell unchanged.
 */
#include "editor/cell_painting.h"
#include "editor/disc_mapping.h"
#include "model/led_palette.h"
#include "platform/surface.h"

#include "cell_expect.h"
#include "disc_long_way.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kNoLed = RGB(9, 9, 9);  // a colour no LED shows
constexpr PasteRule kOpaque{kPasteOpaque, kBlack};
constexpr PasteRule kTransparentOnBlue{kPasteTransparent, kBlue};

// One slot of a cell's entry: a square pixel and its count.
struct Share {
    int x, y, count;
};

// A square map in which only cell (2, 7) covers square pixels, with the given counts.
std::unique_ptr<SquareMap> MapWithOneCell(const std::vector<Share>& shares)
{
    // Zeroing the whole map leaves every other cell with count 0, which, as the split-square test
    // relies on, means it covers no square pixel.
    auto map = std::make_unique<SquareMap>();
    *map = {};
    SquareMapEntry& entry = (*map)[CellAt(2, 7)];
    // Shares fill the slots from 0 in order; later slots stay zero.
    for (std::size_t k = 0; k < shares.size(); ++k) {
        entry.x[k] = static_cast<std::uint8_t>(shares[k].x);
        entry.y[k] = static_cast<std::uint8_t>(shares[k].y);
        entry.count[k] = static_cast<std::uint16_t>(shares[k].count);
    }
    return map;
}

// A 70 × 70 square whose pixel (x, y) shows palette colour x % 8, so the chosen pixel is known by
// its colour.
Surface NumberedSquare()
{
    Surface square(kSquareSize, kSquareSize);
    for (int y = 0; y < kSquareSize; ++y)
        for (int x = 0; x < kSquareSize; ++x)
            square.SetPixel(x, y, LedPalette[static_cast<std::size_t>(x % 8)]);
    return square;
}

// By these cases a share of 61 of 100 wins outright while 60 does not, and then the share farthest
// from the square's centre (35, 35) wins among those of at least 20; in the 45, 36, 19 case, (33,
// 35) lies 2 from the centre and (34, 35) only 1, so the 45 share is chosen.
TEST(SquareToDisc, ACellTakesTheDominantPixelOrTheFarthestOfTheLargeShares)
{
    struct Case {
        const char* name;
        std::vector<Share> shares;
        // Since each pixel's colour is LedPalette[x % 8], the cases' x values 33, 3, 34, 30 and 12
        // give distinct colours.
        int chosenX;  // −1: the cell is left as it was
    };
    const Case cases[] = {
        {"shares 70, 30: the first", {{33, 35, 70}, {3, 35, 30}}, 33},
        {"shares 61, 39: the first", {{33, 35, 61}, {3, 35, 39}}, 33},
        {"shares 50, 30, 20: the farthest from the centre", {{33, 35, 50}, {36, 30, 30}, {3, 35, 20}}, 3},
        {"shares 60, 40: no dominant one, the farthest", {{33, 35, 60}, {34, 20, 40}}, 34},
        {"share 19 is dropped, however far out", {{33, 35, 45}, {34, 35, 36}, {1, 1, 19}}, 33},
        {"entry 3 is never looked at", {{33, 35, 25}, {34, 35, 25}, {35, 36, 25}, {1, 1, 25}}, 33},
        {"equal distances: the first of them", {{30, 35, 40}, {40, 35, 40}, {35, 36, 20}}, 30},
        {"a single pixel", {{12, 50, 3}}, 12},
    };
    const Surface square = NumberedSquare();
    for (const Case& c : cases) {
        const auto map = MapWithOneCell(c.shares);
        // Starting from kNoLed, any change outside cell (2, 7) would break SameCells.
        ScreenArray screen = ScreenOf(kNoLed);
        SquareToDisc(*map, square, std::nullopt, kOpaque, screen);
        ScreenArray expected = ScreenOf(kNoLed);
        expected[CellAt(2, 7)] = LedPalette[static_cast<std::size_t>(c.chosenX % 8)];
        EXPECT_TRUE(SameCells(screen, expected)) << c.name;
    }
}

// The clip's right and bottom edges are exclusive: pixel x = 10 lies outside a clip whose right is
// 10.
TEST(SquareToDisc, ClipPasteModeAndForeignColoursLeaveTheCellAlone)
{
    const auto map = MapWithOneCell({{10, 20, 8}});
    struct Case {
        const char* name;
        std::optional<Rect> clip;
        PasteRule rule;
        COLORREF pixel;
        bool changes;
    };
    const Case cases[] = {
        {"inside the clip", Rect{10, 20, 11, 21}, kOpaque, kRed, true},
        {"right of the clip", Rect{5, 15, 10, 25}, kOpaque, kRed, false},
        {"below the clip", Rect{5, 15, 15, 20}, kOpaque, kRed, false},
        {"a clip without width is no clip", Rect{50, 50, 50, 60}, kOpaque, kRed, true},
        {"background left out when transparent", std::nullopt, kTransparentOnBlue, kBlue, false},
        {"other colours pasted when transparent", std::nullopt, kTransparentOnBlue, kRed, true},
        {"background pasted when opaque", std::nullopt, PasteRule{kPasteOpaque, kBlue}, kBlue, true},
        {"not an LED colour", std::nullopt, kOpaque, RGB(200, 0, 0), false},
    };
    for (const Case& c : cases) {
        // Green everywhere but the one pixel the cell samples.
        Surface square(kSquareSize, kSquareSize, kGreen);
        square.SetPixel(10, 20, c.pixel);
        ScreenArray screen = ScreenOf(kBlack);
        SquareToDisc(*map, square, c.clip, c.rule, screen);
        EXPECT_EQ(screen[CellAt(2, 7)], c.changes ? c.pixel : kBlack) << c.name;
    }
}

// Uses the full map built from the disc layout rather than a single hand-made entry.
TEST(SquareToDisc, ASquareSplitDownTheMiddleColoursTheDiscsHalves)
{
    auto map = std::make_unique<SquareMap>();
    BuildSquareMap(*map);
    Surface square(kSquareSize, kSquareSize, kRed);
    square.FillRect({35, 0, 70, 70}, kBlue);
    ScreenArray screen = ScreenOf(kNoLed);
    SquareToDisc(*map, square, std::nullopt, kOpaque, screen);
    // Columns advance clockwise from straight down: 0 … 127 are the left half, 128 … 255 the
    // right. Leave out the two columns beside the vertical diameter, and the few cells near the
    // hole that are drawn as a straight line along a pixel edge and so cover no square pixel.
    int coverNothing = 0;
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const SquareMapEntry& entry = (*map)[CellAt(row, column)];
            if (entry.count[0] == 0) {
                ++coverNothing;
                EXPECT_EQ(screen[CellAt(row, column)], kNoLed);
            } else if (column >= 2 && column < 126) {
                EXPECT_EQ(screen[CellAt(row, column)], kRed) << row << ", " << column;
            } else if (column >= 130 && column < 254) {
                EXPECT_EQ(screen[CellAt(row, column)], kBlue) << row << ", " << column;
            }
        }
    }
    // Only a handful of cells near the hole may cover nothing; 32 or more would point to a broken
    // map.
    EXPECT_LT(coverNothing, 32);
}

// A cell at zoom 20 large enough to vote, and the midpoint of its diagonal.
struct VotingCell {
    CellIndex cell;
    Point middle;
};

// Scans the outer ring for a cell whose diagonal spans at least 4 pixels in both directions; with
// none found it returns {0, 0}, which the caller asserts against.
VotingCell FindVotingCell(const DiscGeometry& geometry)
{
    for (int column = 0; column < kScreenColumns; ++column) {
        const auto& q = geometry.Corners(0, column).q;
        if (std::abs(q[0].x - q[2].x) >= 4 && std::abs(q[0].y - q[2].y) >= 4)
            return {{0, column}, {(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2}};
    }
    return {};
}

// Only LED colours vote, so in the third case black wins alone against eight foreign pixels, and
// with no LED colour the cell keeps its colour; a 4 to 4 tie of red and green goes to green.
TEST(BitmapToDisc, NinePixelsVoteAndATieGoesToTheHigherPaletteIndex)
{
    const DiscGeometry geometry(20);
    const VotingCell voting = FindVotingCell(geometry);
    ASSERT_NE(voting.middle, (Point{0, 0}));
    struct Case {
        const char* name;
        const char* neighbourhood;  // the 3 × 3 pixels row by row: r, g, k (black), . (no LED colour)
        COLORREF expected;          // kNoLed: the cell is left alone
    };
    const Case cases[] = {
        {"four red, four green, one black", "rgrgkgrgr", kGreen},
        {"five red, four green", "rgrgrgrgr", kRed},
        {"one black among foreign colours", "....k....", kBlack},
        {"no LED colour at all", ".........", kNoLed},
        {"the middle alone does not decide", "ggggrgggg", kGreen},
    };
    for (const Case& c : cases) {
        Surface picture(geometry.CanvasWidth(), geometry.CanvasWidth(), kNoLed);
        for (int k = 0; k < 9; ++k) {
            const char code = c.neighbourhood[k];
            const COLORREF colour = code == 'r' ? kRed : code == 'g' ? kGreen : code == 'k' ? kBlack : kNoLed;
            // k runs row by row over the 3 × 3 block: k % 3 − 1 and k / 3 − 1 give offsets −1 … 1,
            // and k = 4 is the middle pixel.
            picture.SetPixel(voting.middle.x + k % 3 - 1, voting.middle.y + k / 3 - 1, colour);
        }
        ScreenArray screen = ScreenOf(kNoLed);
        BitmapToDisc(geometry, picture, geometry.Canvas(), kOpaque, screen);
        ScreenArray expected = ScreenOf(kNoLed);
        expected[CellAt(voting.cell.row, voting.cell.column)] = c.expected;
        EXPECT_TRUE(SameCells(screen, expected)) << c.name;
    }
}

// Cells narrower than 4 pixels in either direction read just the midpoint, so the clip and paste
// rule are tested on that one pixel.
TEST(BitmapToDisc, SmallCellsTakeTheMiddlePixelAndTheClipAndPasteModeApply)
{
    const DiscGeometry geometry(4);
    // At zoom 4 the outer radius is 140 and the innermost ring lies just outside radius 12, so its
    // cells are a few pixels across.
    const auto& q = geometry.Corners(31, 10).q;  // innermost ring at zoom 4: a small cell
    ASSERT_TRUE(std::abs(q[0].x - q[2].x) < 4 || std::abs(q[0].y - q[2].y) < 4);
    const Point middle{(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2};
    struct Case {
        const char* name;
        Rect clip;
        PasteRule rule;
        COLORREF pixel;
        bool changes;
    };
    const Case cases[] = {
        {"inside the clip", {middle.x, middle.y, middle.x + 1, middle.y + 1}, kOpaque, kRed, true},
        {"middle on the clip's right edge", {0, 0, middle.x, 1000}, kOpaque, kRed, false},
        {"background left out when transparent", geometry.Canvas(), kTransparentOnBlue, kBlue, false},
        {"background pasted when opaque", geometry.Canvas(), PasteRule{kPasteOpaque, kBlue}, kBlue, true},
        {"not an LED colour", geometry.Canvas(), kOpaque, RGB(1, 2, 3), false},
    };
    for (const Case& c : cases) {
        Surface picture(geometry.CanvasWidth(), geometry.CanvasWidth(), kNoLed);
        picture.SetPixel(middle.x, middle.y, c.pixel);
        ScreenArray screen = ScreenOf(kGreen);
        BitmapToDisc(geometry, picture, c.clip, c.rule, screen);
        EXPECT_EQ(screen[CellAt(31, 10)], c.changes ? c.pixel : kGreen) << c.name;
    }
}

// Runs every zoom through the whole disc, so the painting and reading paths must agree on every
// cell they both handle.
TEST(BitmapToDisc, APictureOfTheDiscReadsBackAsTheScreenAtEveryZoom)
{
    // Every cell painted in its colour and read back gives its colour again wherever a column is
    // at least 2 pixels wide; closer to the hole the pixel at a thin cell's diagonal midpoint may
    // be its neighbour's.
    ScreenArray colours;
    // Adjacent columns differ by 7 mod 8 and adjacent rows by 1, so no cell shares its colour with
    // a neighbour and a sample from the wrong cell shows.
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = LedPalette[(i * 7 + i / 256) % 8];
    for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) {
        const DiscGeometry geometry(zoom);
        Surface picture(geometry.CanvasWidth(), geometry.CanvasWidth());
        PaintDisc(picture, geometry, colours);
        ScreenArray screen = ScreenOf(kNoLed);
        BitmapToDisc(geometry, picture, geometry.Canvas(), kOpaque, screen);
        for (int row = 0; row < kScreenRows; ++row) {
            // Worked at zoom 4: row 13's inner radius is 140 − 56 = 84, giving a column 2.06
            // pixels wide, while row 14's 80 gives 1.96, so rows 0 … 13 are checked.
            const double innerRadius = geometry.OuterRadius() - (row + 1) * zoom;
            if (innerRadius * 2 * 3.14159265 / kScreenColumns < 2)
                break;
            for (int column = 0; column < kScreenColumns; ++column)
                ASSERT_EQ(screen[CellAt(row, column)], colours[CellAt(row, column)]) << "zoom " << zoom << ", cell " << row << ", " << column;
        }
    }
}

// Pixel (x, y) of a 256 × 32 strip sets the LED in row y, column x.
TEST(StripToDisc, EachPixelIsOneLed)
{
    Surface strip(kScreenColumns, kScreenRows, kRed);
    strip.SetPixel(5, 0, kBlue);
    strip.SetPixel(255, 31, kGreen);
    ScreenArray opaque = ScreenOf(kBlack);
    StripToDisc(strip, kOpaque, opaque);
    ScreenArray expected = ScreenOf(kRed);
    expected[CellAt(0, 5)] = kBlue;
    expected[CellAt(31, 255)] = kGreen;
    EXPECT_TRUE(SameCells(opaque, expected));

    ScreenArray transparent = ScreenOf(kBlack);
    // Under the transparent rule the blue pixel is skipped, so LED (0, 5) keeps its black.
    StripToDisc(strip, kTransparentOnBlue, transparent);
    expected[CellAt(0, 5)] = kBlack;
    EXPECT_TRUE(SameCells(transparent, expected));
}

// A 10 × 2 picture sets only rows 0 and 1, columns 0 … 9.
TEST(StripToDisc, LedsBeyondASmallerPictureStayAsTheyAre)
{
    ScreenArray screen = ScreenOf(kBlack);
    StripToDisc(Surface(10, 2, kRed), kOpaque, screen);
    ScreenArray expected = ScreenOf(kBlack);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 10; ++column)
            expected[CellAt(row, column)] = kRed;
    EXPECT_TRUE(SameCells(screen, expected));
}

} // namespace
