/*
 * Fills a cell's pixels on a surface and draws the cell's share of the grid there, using its
 * corners from the disc geometry.
 */
#include "editor/cell_painting.h"

#include "platform/surface.h"

#include <algorithm>

void PaintCell(Surface& picture, const DiscGeometry& geometry, int row, int column, COLORREF colour)
{
    // Spans come already clipped to the picture's bounds, so each fill stays inside row y.
    WalkCellSpans(geometry, row, column, picture.Bounds(), [&](int y, int x0, int x1) {
        std::fill(picture.Row(y) + x0, picture.Row(y) + x1, colour);
    });
}

std::array<GridLine, 2> CellGridLines(const DiscGeometry& geometry, int row, int column)
{
    const auto& [q0, q1, q2, q3] = geometry.Corners(row, column).q;
    return {{{q0, q1, kRadialGridColour}, {q1, q2, kRingGridColour}}};
}

void DrawCellGrid(Surface& picture, const DiscGeometry& geometry, int row, int column)
{
    for (const GridLine& line : CellGridLines(geometry, row, column))
        DrawLine(picture, line.from, line.to, line.colour);
}
