/*
 * Turns strokes on the canvas into cell colours: each point a line walk visits is looked up with
 * CellsAtPoint, every cell found takes the colour, and rectangles are built from such segments.
 */
#include "editor/cell_strokes.h"

#include "editor/cell_lookup.h"
#include "platform/line_walk.h"

#include <algorithm>

namespace {

void PaintCellsAt(const DiscGeometry& geometry, ScreenColours pixels, Point point, COLORREF colour)
{
    // A point on several cells colours all of them; a point off the disc finds none and changes
    // nothing.
    for (const CellIndex& cell : CellsAtPoint(geometry, point))
        pixels[static_cast<std::size_t>(PixelNumber(cell.row, cell.column))] = colour;
}

} // namespace

Rect CellReach(const DiscGeometry& geometry)
{
    // One past the canvas width on both axes, so walks also reach the column and row just beyond
    // the right and bottom edges.
    return {0, 0, geometry.CanvasWidth() + 1, geometry.CanvasWidth() + 1};
}

void DrawSegment(const DiscGeometry& geometry, ScreenColours pixels, Point from, Point to, COLORREF colour)
{
    const Rect canvas = geometry.Canvas();
    if (!canvas.Contains(from) && !canvas.Contains(to))
        return;
    // The line walk leaves out `to`, so a zero-length segment would otherwise paint nothing.
    if (from == to) {
        PaintCellsAt(geometry, pixels, to, colour);
        return;
    }
    WalkLine(from, to, CellReach(geometry), [&](int x, int y) { PaintCellsAt(geometry, pixels, {x, y}, colour); });
}

void StrokeRect(const DiscGeometry& geometry, ScreenColours pixels, Point start, Point end, bool filled, COLORREF colour)
{
    if (!filled) {
        DrawSegment(geometry, pixels, {start.x, start.y}, {start.x, end.y}, colour);
        DrawSegment(geometry, pixels, {start.x, start.y}, {end.x, start.y}, colour);
        DrawSegment(geometry, pixels, {start.x, end.y}, {end.x, end.y}, colour);
        DrawSegment(geometry, pixels, {end.x, start.y}, {end.x, end.y}, colour);
        return;
    }
    const int top = std::min(start.y, end.y);
    const int bottom = std::max(start.y, end.y);
    // A column off the canvas has neither end on it and draws nothing; walking only the canvas's
    // columns keeps a drag far beyond it cheap.
    const Rect canvas = geometry.Canvas();
    // Example: with canvas left 0 and right 200, a drag from x -50 to 300 walks columns 0 to 199.
    const int left = std::max(std::min(start.x, end.x), canvas.left);
    const int right = std::min(std::max(start.x, end.x), canvas.right - 1);
    for (int x = left; x <= right; ++x)
        DrawSegment(geometry, pixels, {x, top}, {x, bottom}, colour);
}
