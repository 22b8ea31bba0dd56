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
