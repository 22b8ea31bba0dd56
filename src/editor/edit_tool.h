#pragma once

// How the frame's paste mode lays a picture over the LEDs.
enum PasteMode : int {
    kPasteTransparent = 1,  // pixels of the background colour leave the LED below as it is
    kPasteOpaque = 2,
};

// The frame's current tool, as the editor reads it at every mouse event. 2 and 9 are not used.
enum EditTool : int {
    kToolArrow = 0,
    kToolPencil = 1,
    kToolLine = 3,
    kToolRectangle = 4,
    kToolFilledRectangle = 5,
    kToolEllipse = 6,
    kToolFilledEllipse = 7,
    kToolSelect = 8,
    kToolFill = 10,
    kToolText = 11,
    kToolRing = 12,
    kToolSector = 13,
    kToolRadialLine = 14,
    kToolRotateRings = 15,
};

enum class MouseButton { Left, Right };

// The mouse buttons held while the pointer moves.
struct HeldButtons {
    bool left = false;
    bool right = false;

    constexpr bool Holds(MouseButton button) const { return button == MouseButton::Left ? left : right; }
};

// Slots of the application's cursor table that the editor shows.
enum CursorSlot : int {
    kCursorArrow = 15,
    kCursorPencil = 17,
    kCursorCrossHair = 18,
    kCursorSelect = 19,
    kCursorBucket = 22,
};

// The tools that draw a shape from the press point to the pointer, redrawn from the picture as it
// was at the press on every move.
constexpr bool IsShapeTool(int tool)
{
    return (tool >= kToolLine && tool <= kToolFilledEllipse) || (tool >= kToolRing && tool <= kToolRotateRings);
}

// The tools that put colour on the LEDs, with which Ctrl or Alt and a click takes a colour instead.
constexpr bool DrawsColour(int tool)
{
    return tool == kToolPencil || tool == kToolFill || IsShapeTool(tool);
}

// The cursor of a tool over the canvas (the arrow over the rest of the view).
constexpr CursorSlot ToolCursor(int tool)
{
    if (tool == kToolPencil)
        return kCursorPencil;
    if (tool == kToolSelect)
        return kCursorSelect;
    if (tool == kToolFill)
        return kCursorBucket;
    return IsShapeTool(tool) ? kCursorCrossHair : kCursorArrow;
}
