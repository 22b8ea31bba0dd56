#pragma once

#include "editor/disc_geometry.h"
#include "model/screen_format.h"
#include "platform/colorref.h"
#include "platform/line_walk.h"
#include "platform/polygon_fill.h"

#include <array>

class Surface;

// The colour of the canvas outside the disc's cells, unlike any LED colour.
constexpr COLORREF kOutsideColour = RGB(3, 3, 3);
// The grid: dark lines between the columns, lighter ones between the rings.
constexpr COLORREF kRadialGridColour = RGB(100, 100, 100);
constexpr COLORREF kRingGridColour = RGB(160, 160, 160);

// The pixels of one cell as PaintCell paints them, as spans span(y, x0, x1) of the pixels
// x0 <= x < x1 inside `clip`: the cell's quadrilateral by the alternate rule without its right and
// bottom boundary, or, for a cell narrower than a pixel (both pairs of corners equal), the line
// walk from its inner to its outer corner.
template <class Span>
void WalkCellSpans(const DiscGeometry& geometry, int row, int column, const Rect& clip, Span&& span)
{
    const CellCorners corners = geometry.Corners(row, column);
    const auto& [q0, q1, q2, q3] = corners.q;
    if (q0 == q3 && q1 == q2) {
        WalkLine(q0, q1, clip, [&](int x, int y) { span(y, x, x + 1); });
        return;
    }
    WalkPolygonSpans(corners.q, clip, span);
}

// Paints cell (row, column) in the colour.
void PaintCell(Surface& picture, const DiscGeometry& geometry, int row, int column, COLORREF colour);

// One line of the grid, drawn from `from` up to, not including, `to`.
struct GridLine {
    Point from;
    Point to;
    COLORREF colour;
};

// The cell's share of the grid, in drawing order: its leading radial edge from the inner to the
// outer corner, then its outer edge to the trailing corner.
std::array<GridLine, 2> CellGridLines(const DiscGeometry& geometry, int row, int column);

// Draws the cell's share of the grid.
void DrawCellGrid(Surface& picture, const DiscGeometry& geometry, int row, int column);
