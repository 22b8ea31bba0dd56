#include "editor/canvas_cell_map.h"
#include "editor/cell_painting.h"
#include "editor/disc_layout.h"
#include "editor/ellipse_stroke.h"
#include "model/led_palette.h"
#include "platform/ellipse.h"
#include "platform/surface.h"

#include "cell_expect.h"

#include <gtest/gtest.h>

#include <random>

namespace {

bool SameHits(const CellHits& a, const CellHits& b)
{
    return a.count == b.count && std::equal(a.begin(), a.end(), b.begin());
}

class CanvasCellMapAtZoom : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(EveryZoom, CanvasCellMapAtZoom, ::testing::Range(kMinZoom, kMaxZoom + 1));

// The runs of every row together name, pixel by pixel, what CellsAtPoint finds there: the map is
// worked out from the cells' shapes, and must agree with the lookup everywhere, edges, slivers and
// narrow inner cells included.
TEST_P(CanvasCellMapAtZoom, EveryPixelFindsTheCellsItsLookupFinds)
{
    const int zoom = GetParam();
    const DiscGeometry geometry(zoom);
    const CanvasCellMap map(geometry, DiscLayout(geometry));
    const int width = geometry.CanvasWidth();
    for (int y = 0; y < width; ++y) {
        std::vector<CellHits> row(static_cast<std::size_t>(width));
        int next = 0;
        map.ForEachRun(y, 0, width, [&](int x0, int x1, const CellHits& hits) {
            ASSERT_GE(x0, next) << "runs in order, without overlap";
            next = x1;
            for (int x = x0; x < x1; ++x)
                row[static_cast<std::size_t>(x)] = hits;
        });
        for (int x = 0; x < width; ++x) {
            ASSERT_TRUE(SameHits(row[static_cast<std::size_t>(x)], CellsAtPoint(geometry, {x, y})))
                << "zoom " << zoom << " pixel (" << x << ", " << y << ")";
        }
    }
}

TEST(CanvasCellMap, RunsAreClippedToTheAskedRange)
{
    const DiscGeometry geometry(kDefaultZoom);
    const CanvasCellMap map(geometry, DiscLayout(geometry));
    const int y = geometry.Centre().y + 100;
    int pixels = 0;
    map.ForEachRun(y, 300, 310, [&](int x0, int x1, const CellHits&) {
        EXPECT_GE(x0, 300);
        EXPECT_LE(x1, 310);
        pixels += x1 - x0;
    });
    EXPECT_EQ(pixels, 10);
    map.ForEachRun(-1, 0, 560, [](int, int, const CellHits&) { FAIL(); });
    map.ForEachRun(560, 0, 560, [](int, int, const CellHits&) { FAIL(); });
}

// The ellipse the slow, obvious way: draw it, then look up the cells under every pixel of its box.
ScreenArray EllipseTheLongWay(const DiscGeometry& geometry, ScreenArray pixels, Point start, Point end, bool filled, COLORREF colour)
{
    const Rect box{std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x) + 1, std::max(start.y, end.y) + 1};
    Surface scratch(geometry.CanvasWidth(), geometry.CanvasWidth());
    scratch.FillRect(box, kOutsideColour);
    DrawEllipse(scratch, box, colour, filled ? std::optional<COLORREF>(colour) : std::nullopt);
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const COLORREF pixel = scratch.Pixel(x, y);
            if (pixel == kOutsideColour || pixel == CLR_INVALID)
                continue;
            for (const CellIndex& cell : CellsAtPoint(geometry, {x, y}))
                pixels[CellAt(cell.row, cell.column)] = pixel;
        }
    }
    return pixels;
}

// The ellipse is drawn on a picture of the size of the part of its box on the canvas; small boxes,
// boxes reaching off the canvas and boxes larger than it find what drawing on the canvas finds.
TEST(EllipseStroke, TheCellsAreThoseUnderTheEllipsesPixels)
{
    for (const int zoom : {4, 11, 20}) {
        const DiscGeometry geometry(zoom);
        const CanvasCellMap map(geometry, DiscLayout(geometry));
        Surface scratch;
        std::mt19937 random(static_cast<unsigned>(zoom));
        const int width = geometry.CanvasWidth();
        for (int round = 0; round < 16; ++round) {
            const int reach = round % 4 == 0 ? width + 400 : width + 40;
            const Point start{static_cast<int>(random() % static_cast<unsigned>(reach)) - 20,
                              static_cast<int>(random() % static_cast<unsigned>(reach)) - 20};
            const Point end = round % 4 == 1 ? Point{start.x + static_cast<int>(random() % 9), start.y + static_cast<int>(random() % 9)}
                                             : Point{static_cast<int>(random() % static_cast<unsigned>(reach)) - 20,
                                                     static_cast<int>(random() % static_cast<unsigned>(reach)) - 20};
            const bool filled = round % 2 == 1;
            ScreenArray pixels = ScreenOf(LedPalette[0]);
            StrokeEllipse(map, scratch, pixels, start, end, filled, LedPalette[3]);
            EXPECT_TRUE(SameCells(pixels, EllipseTheLongWay(geometry, ScreenOf(LedPalette[0]), start, end, filled, LedPalette[3])))
                << "zoom " << zoom << " round " << round;
        }
    }
}

} // namespace
