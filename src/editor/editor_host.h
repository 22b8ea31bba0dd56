#pragma once

#include "platform/colorref.h"
#include "platform/rect.h"

// What the disc editor needs of the window that hosts it: the frame's current tool and the two
// drawing colours, read whenever a stroke needs them, and the repaints of the canvas.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    virtual int Tool() const = 0;
    // The current drawing colour and the background colour.
    virtual COLORREF DrawingColour() const = 0;
    virtual COLORREF BackgroundColour() const = 0;

    // The canvas changed inside `region` (canvas pixels): repaint that part at once.
    virtual void CanvasChanged(const Rect& region) = 0;
    // The zoom changed: the canvas is now width × height pixels (scroll sizes, line step 1) and
    // all of it is new.
    virtual void CanvasResized(int width, int height) = 0;
};
