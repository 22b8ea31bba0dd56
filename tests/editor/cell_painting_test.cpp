#include "editor/cell_painting.h"
#include "editor/disc_geometry.h"
#include "platform/surface.h"

#include "platform/pixel_expect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class CellPaintingAtZoom : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(EveryZoom, CellPaintingAtZoom, ::testing::Range(kMinZoom, kMaxZoom + 1));

bool IsLine(const DiscGeometry& geometry, int row, int column)
{
    const auto& q = geometry.Corners(row, column).q;
    return q[0] == q[3] && q[1] == q[2];
}

// A colour for every cell, none of them the outside colour.
COLORREF CellColour(int row, int column)
{
    return RGB(static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), 100);
}

// Each cell is painted in its own colour, one after the other; then every cell must still show
// as many pixels as it painted: no cell painted over another. Cells collapsed to a line are drawn
// as a line over their neighbours and are left out of the count. Inside the disc no pixel stays
// of the outside colour.
TEST_P(CellPaintingAtZoom, CellsNeitherOverlapNorLeaveGaps)
{
    const DiscGeometry geometry(GetParam());
    const int width = geometry.CanvasWidth();
    Surface disc(width, width, kOutsideColour);
    std::vector<int> painted(kScreenPixels, 0);
    int lines = 0;
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            if (IsLine(geometry, row, column)) {
                ++lines;
                continue;
            }
            PaintCell(disc, geometry, row, column, CellColour(row, column));
            WalkCellSpans(geometry, row, column, disc.Bounds(),
                          [&](int, int x0, int x1) { painted[static_cast<std::size_t>(row * kScreenColumns + column)] += x1 - x0; });
        }
    }
    std::vector<int> shown(kScreenPixels, 0);
    for (const COLORREF colour : disc.Pixels())
        if (colour != kOutsideColour)
            ++shown[GetRValue(colour) + kScreenColumns * GetGValue(colour)];
    for (int cell = 0; cell < kScreenPixels; ++cell)
        ASSERT_EQ(shown[static_cast<std::size_t>(cell)], painted[static_cast<std::size_t>(cell)])
            << "cell (" << cell / kScreenColumns << ", " << cell % kScreenColumns << ") lost pixels to another";

    // Gaps: points well inside the ring between rim and hole are painted.
    const Point c = geometry.Centre();
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            const double r = std::hypot(x - c.x, y - c.y);
            if (r < geometry.OuterRadius() - 2 && r > geometry.InnerRadius() + 2 && disc.Pixel(x, y) == kOutsideColour) {
                // Only a cell collapsed to a line may cover it.
                bool underLine = false;
                for (int row = 0; row < kScreenRows && !underLine; ++row)
                    for (int column = 0; column < kScreenColumns && !underLine; ++column)
                        if (IsLine(geometry, row, column))
                            WalkCellSpans(geometry, row, column, Rect{x, y, x + 1, y + 1}, [&](int, int, int) { underLine = true; });
                ASSERT_TRUE(underLine) << "gap at " << x << ", " << y;
            }
        }
    }
    // Collapsed cells occur only where columns are narrower than a pixel.
    EXPECT_LT(lines, kScreenPixels / 10);
}

TEST(CellPainting, ACellCollapsedToALineIsDrawnAsTheLineWalk)
{
    const DiscGeometry geometry(4);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            if (!IsLine(geometry, row, column))
                continue;
            const auto& q = geometry.Corners(row, column).q;
            Surface painted(geometry.CanvasWidth(), geometry.CanvasWidth());
            PaintCell(painted, geometry, row, column, RGB(255, 0, 0));
            Surface expected(geometry.CanvasWidth(), geometry.CanvasWidth());
            DrawLine(expected, q[0], q[1], RGB(255, 0, 0));
            ASSERT_TRUE(SamePixels(painted, expected)) << row << ", " << column;
            return;
        }
    }
    FAIL() << "zoom 4 has no cell collapsed to a line";
}

TEST(CellPainting, GridOfACellIsItsLeadingEdgeDarkAndItsOuterEdgeLight)
{
    // Cell (0, 0) at zoom 20: its leading edge runs straight down from (700, 1379) to the rim at
    // (700, 1399); its outer edge runs from there to the left.
    const DiscGeometry geometry(20);
    ASSERT_EQ(geometry.Corners(0, 0).q[0], (Point{700, 1379}));
    ASSERT_EQ(geometry.Corners(0, 0).q[1], (Point{700, 1399}));
    Surface grid(geometry.CanvasWidth(), geometry.CanvasWidth());
    DrawCellGrid(grid, geometry, 0, 0);
    EXPECT_EQ(grid.Pixel(700, 1378), RGB(0, 0, 0));
    for (int y = 1379; y < 1399; ++y)
        EXPECT_EQ(grid.Pixel(700, y), kRadialGridColour) << y;
    EXPECT_EQ(grid.Pixel(700, 1399), kRingGridColour);
    EXPECT_EQ(grid.Pixel(690, 1399), kRingGridColour);
    EXPECT_EQ(grid.Pixel(701, 1399), RGB(0, 0, 0));
}

} // namespace
