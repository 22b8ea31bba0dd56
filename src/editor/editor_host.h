#pragma once

#include "platform/rect.h"

// What the disc editor needs of the window that hosts it: the repaints of the canvas, and the
// switch to the select tool when something is pasted. The tool, the colours and the paste mode it
// reads from the editor's settings.
class EditorHost {
public:
    virtual ~EditorHost() = default;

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
