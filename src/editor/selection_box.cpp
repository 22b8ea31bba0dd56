/*
 * Converts selection rectangles between grid cells and canvas pixels, finds which of the eight
 * handles a point grabs, moves that handle's sides, and shifts a selection that has wandered off
 * the canvas back to just past its edge. Every rectangle is inclusive, so the pixel conversions
 * add or drop one at the right and bottom.
 */
#include "editor/selection_box.h"

#include <algorithm>
#include <array>

InclusiveRect InclusiveRect::Ordered() const
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

InclusiveRect PixelRectOf(const InclusiveRect& cells, int scale)
{
    // At scale 3, cells 2 … 4 become pixels 6 … 14, because cell 4 ends at 3 × 5 − 1.
    return {scale * cells.left, scale * cells.top, scale * (cells.right + 1) - 1, scale * (cells.bottom + 1) - 1};
}

InclusiveRect CellsOf(const InclusiveRect& pixels, int scale)
{
    const InclusiveRect ordered = pixels.Ordered();
    // CellsOf undoes PixelRectOf: pixels 6 … 14 at scale 3 give 6 / 3 = 2 and 14 / 3 = 4.
    return {ordered.left / scale, ordered.top / scale, ordered.right / scale, ordered.bottom / scale};
}

std::optional<SelectionHandle> HandleAt(const InclusiveRect& pixels, Point point)
{
    const int x0 = pixels.left;
    const int y0 = pixels.top;
    const int x1 = pixels.right;
    const int y1 = pixels.bottom;
    // The midpoint rounds up, so pixels 6 … 14 give (6 + 14 + 1) / 2 = 10.
    const int mx = (x0 + x1 + 1) / 2;
    const int my = (y0 + y1 + 1) / 2;
    // Boxes before or on an edge reach x − 2 … x + 2, those on the right or bottom x − 1 … x + 3.
    const auto nearStart = [](int at) { return InclusiveRect{at - 2, 0, at + 2, 0}; };
    const auto nearEnd = [](int at) { return InclusiveRect{at - 1, 0, at + 3, 0}; };
    // Only the left and right of each helper rectangle are used: the first rectangle's become the
    // box's x span, and the second's become its y span.
    const auto box = [](InclusiveRect xs, InclusiveRect ys) { return InclusiveRect{xs.left, ys.left, xs.right, ys.right}; };
    // The boxes follow the SelectionHandle order, so index k converts straight to the handle. On a
    // small selection where boxes overlap, the lower index wins.
    const std::array boxes{
        box(nearStart(x0), nearStart(y0)), box(nearStart(x0), nearEnd(y1)), box(nearEnd(x1), nearEnd(y1)),
        box(nearEnd(x1), nearStart(y0)),   box(nearStart(mx), nearStart(y0)), box(nearStart(x0), nearStart(my)),
        box(nearStart(mx), nearEnd(y1)),   box(nearEnd(x1), nearStart(my)),
    };
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        if (boxes[k].Contains(point))
            return static_cast<SelectionHandle>(k);
    }
    return std::nullopt;
}

InclusiveRect MoveHandle(InclusiveRect pixels, SelectionHandle handle, Point point)
{
    // A corner handle sets two of the flags and a side handle only one, so a side handle moves a
    // single coordinate.
    const bool left = handle == kHandleTopLeft || handle == kHandleBottomLeft || handle == kHandleLeft;
    const bool right = handle == kHandleBottomRight || handle == kHandleTopRight || handle == kHandleRight;
    const bool top = handle == kHandleTopLeft || handle == kHandleTopRight || handle == kHandleTop;
    const bool bottom = handle == kHandleBottomLeft || handle == kHandleBottomRight || handle == kHandleBottom;
    if (left)
        pixels.left = point.x;
    if (right)
        pixels.right = point.x;
    if (top)
        pixels.top = point.y;
    if (bottom)
        pixels.bottom = point.y;
    return pixels;
}

InclusiveRect KeepNearCanvas(InclusiveRect pixels, int canvasWidth, int zoom)
{
    int dx = 0;
    int dy = 0;
    // The canvas is square, so canvasWidth bounds both axes. For example, with width 280 and zoom
    // 4, a left edge of 300 gives dx = 284 − 300 = −16, and a right edge of −10 gives dx = −4 + 10
    // = 6.
    if (pixels.left > canvasWidth)
        dx = canvasWidth + zoom - pixels.left;
    else if (pixels.right < 0)
        dx = -zoom - pixels.right;
    if (pixels.top > canvasWidth)
        dy = canvasWidth + zoom - pixels.top;
    else if (pixels.bottom < 0)
        dy = -zoom - pixels.bottom;
    return pixels.Offset(dx, dy);
}
