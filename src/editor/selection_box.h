#pragma once

#include "editor/edit_tool.h"
#include "platform/rect.h"

#include <optional>

// The selection grid lies over the canvas: 70 × 70 cells of `scale` canvas pixels each (the zoom),
// or single canvas pixels for a picture pasted from outside.
constexpr int kSelectionGrid = 70;

// A rectangle of selection cells, or of canvas pixels, with its right and bottom included.
struct InclusiveRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left + 1; }
    constexpr int Height() const { return bottom - top + 1; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    // The same rectangle moved by (dx, dy).
    constexpr InclusiveRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // With left <= right and top <= bottom.
    InclusiveRect Ordered() const;

    friend constexpr bool operator==(const InclusiveRect&, const InclusiveRect&) = default;
};

// The canvas pixels a rectangle of cells covers at `scale` pixels a cell.
InclusiveRect PixelRectOf(const InclusiveRect& cells, int scale);
// The cells under a pixel rectangle: its corners ordered, each divided by the scale (truncating
// toward zero).
InclusiveRect CellsOf(const InclusiveRect& pixels, int scale);

// The eight handles around a selection, in the order they are tested.
enum SelectionHandle : int {
    kHandleTopLeft = 0,
    kHandleBottomLeft = 1,
    kHandleBottomRight = 2,
    kHandleTopRight = 3,
    kHandleTop = 4,
    kHandleLeft = 5,
    kHandleBottom = 6,
    kHandleRight = 7,
};

// The handle whose hit box holds the point, around the selection's pixel rectangle; the boxes reach
// two pixels before a corner or edge and three past the right and bottom ones, and the first in
// handle order wins.
std::optional<SelectionHandle> HandleAt(const InclusiveRect& pixels, Point point);
// The pixel rectangle with the grabbed handle's corner or edge moved to the point.
InclusiveRect MoveHandle(InclusiveRect pixels, SelectionHandle handle, Point point);
// A moving selection's pixel rectangle once it has left the canvas (`canvasWidth` pixels each way):
// a left edge beyond the canvas's right edge becomes that edge plus one zoom unit, a right edge
// before the canvas's left edge becomes that edge minus one zoom unit, and likewise up and down; the
// whole rectangle moves, its size unchanged.
InclusiveRect KeepNearCanvas(InclusiveRect pixels, int canvasWidth, int zoom);

// The cursors of the selection: the sizing arrows of each handle and the four-way move cursor over
// its interior.
constexpr CursorSlot HandleCursor(SelectionHandle handle)
{
    return static_cast<CursorSlot>(handle);
}
constexpr CursorSlot kCursorMoveSelection = static_cast<CursorSlot>(21);
