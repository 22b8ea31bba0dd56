/*
 * Draws the ellipse on a scratch picture the size of its part on the canvas. Each cell run with at
 * least one drawn pixel then has all of its cells painted.
 */
#include "editor/ellipse_stroke.h"

#include "editor/canvas_cell_map.h"
#include "editor/cell_painting.h"
#include "platform/ellipse.h"
#include "platform/surface.h"

#include <algorithm>

void StrokeEllipse(const CanvasCellMap& cells, Surface& scratch, ScreenColours pixels, Point start, Point end, bool filled,
                   COLORREF colour)
{
    // One is added to right and bottom so both corners lie inside the box: start (2,3) and end
    // (5,1) give left 2, top 1, right 6, bottom 4.
    const Rect box{std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x) + 1, std::max(start.y, end.y) + 1};
    // Only the part of the box on the canvas is drawn, on a picture of that part's size.
    const Rect area = box.Intersect({0, 0, cells.Width(), cells.Width()});
    if (area.IsEmpty())
        return;
    // Every pixel starts as kOutsideColour, so any other value after drawing marks a pixel of the
    // ellipse.
    scratch.Reset(area.Width(), area.Height(), kOutsideColour);
    // The box is shifted by the area's top left, so any part off the canvas falls at negative
    // scratch coordinates and is cut off.
    const Rect shifted{box.left - area.left, box.top - area.top, box.right - area.left, box.bottom - area.top};
    DrawEllipse(scratch, shifted, colour, filled ? std::optional<COLORREF>(colour) : std::nullopt);
    for (int y = area.top; y < area.bottom; ++y) {
        // The row pointer is offset by -area.left so it can be indexed by canvas x.
        const COLORREF* row = scratch.Row(y - area.top) - area.left;
        // Each run is a span of canvas x in this row over the same cells; one ellipse pixel
        // anywhere in the run colours all of those cells.
        cells.ForEachRun(y, area.left, area.right, [&](int x0, int x1, const CellHits& hits) {
            if (std::all_of(row + x0, row + x1, [](COLORREF pixel) { return pixel == kOutsideColour; }))
                return;
            for (const CellIndex& cell : hits)
                pixels[static_cast<std::size_t>(PixelNumber(cell.row, cell.column))] = colour;
        });
    }
}
