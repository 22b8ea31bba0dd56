#include "editor/disc_flood_fill.h"

#include "editor/cell_lookup.h"
#include "editor/cell_painting.h"
#include "editor/disc_layout.h"
#include "platform/flood_fill.h"
#include "platform/surface.h"

#include <array>

namespace {

bool DiffersInBoth(Point a, Point b)
{
    return a.x != b.x && a.y != b.y;
}

Point SamplePoint(const CellCorners& corners)
{
    return {(corners.q[0].x + corners.q[2].x) / 2, (corners.q[0].y + corners.q[2].y) / 2};
}

} // namespace

void FloodFillAt(const DiscGeometry& geometry, const DiscLayout& layout, Surface& scratch, ScreenColours pixels, Point point,
                 COLORREF colour)
{
    if (!geometry.Canvas().Contains(point) || CellsAtPoint(geometry, point).count == 0)
        return;
    layout.PaintDisc(scratch, pixels);
    const COLORREF target = scratch.Pixel(point.x, point.y);
    if (target == colour)
        return;
    for (int row = kScreenRows - 1; row >= 0; --row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const auto& [q0, q1, q2, q3] = geometry.Corners(row, column).q;
            if (DiffersInBoth(q0, q3) && DiffersInBoth(point, q3))
                scratch.SetPixel(q3.x, q3.y, kBarrierColour);
            if (DiffersInBoth(q1, q2) && DiffersInBoth(point, q2))
                scratch.SetPixel(q2.x, q2.y, kBarrierColour);
        }
    }
    // Which samples showed the region's colour before the fill: a sample the fill turned from
    // that colour to the fill colour was reached. A small cell's sample can lie on its
    // neighbour, so only cells of the region's colour follow their sample.
    std::array<bool, kScreenPixels> inRegionColour{};
    for (int cell = 0; cell < kScreenPixels; ++cell) {
        const Point sample = SamplePoint(geometry.Corners(cell / kScreenColumns, cell % kScreenColumns));
        inRegionColour[static_cast<std::size_t>(cell)] = scratch.Pixel(sample.x, sample.y) == target;
    }
    FloodFillSurface(scratch, point, target, colour);
    for (int cell = 0; cell < kScreenPixels; ++cell) {
        COLORREF& led = pixels[static_cast<std::size_t>(cell)];
        const Point sample = SamplePoint(geometry.Corners(cell / kScreenColumns, cell % kScreenColumns));
        if (inRegionColour[static_cast<std::size_t>(cell)] && led == target && scratch.Pixel(sample.x, sample.y) == colour)
            led = colour;
    }
}
