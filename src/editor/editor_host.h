#pragma once

#include "platform/colorref.h"
#include "platform/rect.h"

// What the disc editor needs of the window that hosts it: the frame's current tool, paste mode and
// the two drawing colours, read whenever a stroke or a selection needs them, the repaints of the
// canvas, and the switch to the select tool when something is pasted.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    virtual int Tool() const = 0;
    // The current drawing colour and the background colour.
    virtual COLORREF DrawingColour() const = 0;
    virtual COLORREF BackgroundColour() const = 0;
    // How a floating selection is laid over the LEDs (kPasteTransparent or kPasteOpaque).
    virtual int PasteMode() const = 0;
    // Makes the select tool the frame's tool, unless it is already.
    virtual void ChooseSelectTool() = 0;

    // The canvas changed inside `region` (canvas pixels): repaint that part at once.
    virtual void CanvasChanged(const Rect& region) = 0;
    // The zoom changed: the canvas is now width × height pixels (scroll sizes, line step 1) and
    // all of it is new.
    virtual void CanvasResized(int width, int height) = 0;
    // The selection, its frame or its floating content changed: repaint the whole view.
    virtual void SelectionChanged() = 0;
};
