#include "editor/cell_lookup.h"
#include "editor/cell_painting.h"
#include "editor/disc_flood_fill.h"
#include "editor/disc_layout.h"
#include "model/led_palette.h"
#include "platform/flood_fill.h"
#include "platform/surface.h"

#include "cell_expect.h"
#include "disc_long_way.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The fill the long way, on a picture: paint the disc, set the barrier marks, flood the picture
// from the point, and give the colour to every cell of the region's colour whose sample pixel
// showed that colour before the flood and shows the new one after it.
void FillTheLongWay(const DiscGeometry& geometry, ScreenArray& pixels, Point point, COLORREF colour)
{
    if (!geometry.Canvas().Contains(point) || CellsAtPoint(geometry, point).count == 0)
        return;
    Surface picture(geometry.CanvasWidth(), geometry.CanvasWidth());
    PaintDisc(picture, geometry, pixels);
    const COLORREF target = picture.Pixel(point.x, point.y);
    if (target == colour)
        return;
    const auto differsInBoth = [](Point a, Point b) { return a.x != b.x && a.y != b.y; };
    for (int row = kScreenRows - 1; row >= 0; --row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const auto& [q0, q1, q2, q3] = geometry.Corners(row, column).q;
            if (differsInBoth(q0, q3) && differsInBoth(point, q3))
                picture.SetPixel(q3.x, q3.y, kBarrierColour);
            if (differsInBoth(q1, q2) && differsInBoth(point, q2))
                picture.SetPixel(q2.x, q2.y, kBarrierColour);
        }
    }
    const auto sampleOf = [&](int cell) {
        const auto& q = geometry.Corners(cell / kScreenColumns, cell % kScreenColumns).q;
        return Point{(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2};
    };
    std::vector<bool> before(kScreenPixels);
    for (int cell = 0; cell < kScreenPixels; ++cell)
        before[static_cast<std::size_t>(cell)] = picture.Pixel(sampleOf(cell).x, sampleOf(cell).y) == target;
    FloodFillSurface(picture, point, target, colour);
    for (int cell = 0; cell < kScreenPixels; ++cell) {
        COLORREF& led = pixels[static_cast<std::size_t>(cell)];
        if (before[static_cast<std::size_t>(cell)] && led == target && picture.Pixel(sampleOf(cell).x, sampleOf(cell).y) == colour)
            led = colour;
    }
}

class DiscFloodFillAtZoom : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(EveryZoom, DiscFloodFillAtZoom, ::testing::Range(kMinZoom, kMaxZoom + 1));

// Worked out on the layout's runs, the fill reaches what flooding the painted picture reaches:
// on screens of large patches in a few colours, with cells of the outside colour among them, from
// points all over the canvas, narrow inner cells and pixels several cells paint included.
TEST_P(DiscFloodFillAtZoom, FillsWhatFloodingThePaintedDiscFills)
{
    const DiscGeometry geometry(GetParam());
    const DiscLayout layout(geometry);
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    const COLORREF colours[] = {LedPalette[0], LedPalette[1], LedPalette[4], kOutsideColour};
    int filled = 0;
    for (int round = 0; round < 6; ++round) {
        ScreenArray screen;
        for (int cell = 0; cell < kScreenPixels; ++cell) {
            const int patch = (cell / kScreenColumns / (1 + round)) * 7 + (cell % kScreenColumns) / (8 + 8 * round);
            screen[static_cast<std::size_t>(cell)] = random() % 9 == 0 ? colours[random() % 4] : colours[(patch * 2654435761u >> 7) % 3];
        }
        for (int fill = 0; fill < 4; ++fill) {
            const Point point{static_cast<int>(random() % static_cast<unsigned>(geometry.CanvasWidth())),
                              static_cast<int>(random() % static_cast<unsigned>(geometry.CanvasWidth()))};
            const COLORREF colour = LedPalette[2 + random() % 6];
            ScreenArray expected = screen;
            FillTheLongWay(geometry, expected, point, colour);
            for (std::size_t cell = 0; cell < screen.size(); ++cell)
                filled += expected[cell] != screen[cell];
            FloodFillAt(geometry, layout, screen, point, colour);
            ASSERT_TRUE(SameCells(screen, expected)) << "round " << round << " point (" << point.x << ", " << point.y << ")";
        }
    }
    EXPECT_GT(filled, 1000) << "the fills reach large regions";
}

} // namespace
