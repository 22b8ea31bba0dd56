#include "editor/cell_painting.h"
#include "editor/disc_canvas.h"
#include "model/led_palette.h"
#include "platform/surface_copy.h"

#include "cell_expect.h"
#include "disc_long_way.h"
#include "platform/pixel_expect.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

class DiscCanvasAtZoom : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(EveryZoom, DiscCanvasAtZoom, ::testing::Range(kMinZoom, kMaxZoom + 1));

// Mostly LED colours, some cells of the outside colour (not painted) and some foreign colours.
ScreenArray RandomScreen(unsigned seed)
{
    std::mt19937 random(seed);
    ScreenArray screen;
    for (COLORREF& colour : screen) {
        const unsigned pick = random() % 20;
        colour = pick < 16 ? LedPalette[pick % 8] : pick < 18 ? kOutsideColour : RGB(random() % 256, random() % 256, random() % 256);
    }
    return screen;
}

// The render, done the long way with the drawing surface: paint every cell, copy the canvas to a
// scratch picture, copy the grid over it with black left out, blend the scratch over the canvas.
Surface RenderTheLongWay(const DiscGeometry& geometry, const ScreenArray& screen)
{
    const int width = geometry.CanvasWidth();
    Surface canvas(width, width);
    PaintDisc(canvas, geometry, screen);
    Surface grid(width, width);
    DrawGridLayer(grid, geometry);
    Surface scratch(width, width);
    BlockCopy(scratch, {0, 0}, canvas, canvas.Bounds());
    TransparentCopy(scratch, scratch.Bounds(), grid, grid.Bounds(), RGB(0, 0, 0));
    BlendConstant(canvas, canvas.Bounds(), scratch, scratch.Bounds(), kGridOpacity);
    return canvas;
}

TEST_P(DiscCanvasAtZoom, RenderMatchesPaintingCopyingAndBlendingPixelByPixel)
{
    const DiscGeometry geometry(GetParam());
    DiscCanvas disc(geometry);
    const ScreenArray screen = RandomScreen(static_cast<unsigned>(GetParam()));

    disc.Render(screen, true);
    EXPECT_TRUE(SamePixels(disc.Canvas(), RenderTheLongWay(geometry, screen)));

    Surface cellsOnly(geometry.CanvasWidth(), geometry.CanvasWidth());
    PaintDisc(cellsOnly, geometry, screen);
    disc.Render(screen, false);
    EXPECT_TRUE(SamePixels(disc.Canvas(), cellsOnly));
    Surface laidOut(geometry.CanvasWidth(), geometry.CanvasWidth(), RGB(1, 2, 3));
    disc.Layout().PaintDisc(laidOut, screen);
    EXPECT_TRUE(SamePixels(laidOut, cellsOnly));
}

// The layout's grid pixels are those of the grid drawn line by line, in their colours.
TEST_P(DiscCanvasAtZoom, TheGridPixelsAreThoseOfEveryCellsGridLines)
{
    const DiscGeometry geometry(GetParam());
    const DiscLayout layout(geometry);
    Surface grid(geometry.CanvasWidth(), geometry.CanvasWidth());
    DrawGridLayer(grid, geometry);
    Surface fromLayout(geometry.CanvasWidth(), geometry.CanvasWidth());
    for (int y = 0; y < geometry.CanvasWidth(); ++y)
        for (const DiscLayout::GridPixel& pixel : layout.RowGrid(y))
            fromLayout.Pixels()[pixel.offset] = pixel.Colour();
    EXPECT_TRUE(SamePixels(fromLayout, grid));
}

TEST(DiscCanvas, ANewDiscIsBlackCellsWithTheGridOnTheOutsideColour)
{
    const DiscGeometry geometry(kDefaultZoom);
    DiscCanvas disc(geometry);
    disc.Render(ScreenOf(RGB(0, 0, 0)), true);
    const Surface& canvas = disc.Canvas();
    ASSERT_EQ(canvas.Width(), 560);
    EXPECT_EQ(canvas.Pixel(0, 0), kOutsideColour);
    EXPECT_EQ(canvas.Pixel(280, 280), kOutsideColour);  // the hole
    // A cell's inside stays black; the grid shows at 160/255 of its grey over black.
    const Point c = geometry.Centre();
    EXPECT_EQ(canvas.Pixel(c.x + 3, c.y + 100), RGB(0, 0, 0));
    EXPECT_EQ(canvas.Pixel(c.x, c.y + 100), BlendColour(kRadialGridColour, RGB(0, 0, 0), kGridOpacity));
    EXPECT_EQ(BlendColour(kRadialGridColour, RGB(0, 0, 0), kGridOpacity), RGB(63, 63, 63));
}

// Changing a few cells at a time, scattered or side by side, and rendering only them always
// gives the canvas a full render would.
TEST_P(DiscCanvasAtZoom, RenderingTheChangedCellsEqualsAFullRender)
{
    const DiscGeometry geometry(GetParam());
    DiscCanvas disc(geometry);
    DiscCanvas full(geometry);
    ScreenArray screen = RandomScreen(static_cast<unsigned>(GetParam()) + 100);
    disc.Render(screen, true);
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    for (int round = 0; round < 7; ++round) {
        std::vector<std::uint16_t> changed;
        const int first = static_cast<int>(random() % kScreenPixels);
        // The last round changes much of the disc at once.
        const int count = round < 6 ? 40 : 3000;
        for (int k = 0; k < count; ++k) {
            // Half the rounds a run of neighbours (along a ring and across rings), half scattered.
            const int cell = round % 2 ? static_cast<int>(random() % kScreenPixels)
                                       : (first + k % 8 + (k / 8) * kScreenColumns) % kScreenPixels;
            changed.push_back(static_cast<std::uint16_t>(cell));
            screen[static_cast<std::size_t>(cell)] = random() % 10 == 0 ? kOutsideColour : LedPalette[random() % 8];
        }
        const Rect region = disc.RenderCells(screen, changed);
        full.Render(screen, true);
        ASSERT_TRUE(SamePixels(disc.Canvas(), full.Canvas())) << "round " << round;
        EXPECT_FALSE(region.IsEmpty());
    }
    EXPECT_TRUE(disc.RenderCells(screen, {}).IsEmpty());
}

} // namespace
