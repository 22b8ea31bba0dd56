#pragma once

#include "editor/disc_geometry.h"
#include "editor/disc_mapping.h"
#include "platform/colorref.h"

class Surface;
struct SquareClip;

// What a selection needs of the editor that holds it: the screen it lifts content off and lays it
// back onto, the project that keeps it, the select tool, and the window's repaint.
class SelectionSite {
public:
    virtual ~SelectionSite() = default;

    virtual const DiscGeometry& Geometry() const = 0;
    // The screen being edited.
    virtual ScreenColours Pixels() = 0;
    // Records the screen as an undo step.
    virtual void PushUndo() = 0;
    // Brings the canvas in line with the screen; with `notify` the project gets the screen.
    virtual void Render(bool notify) = 0;
    // The project's square picture of the edited screen within the clip, copied to (0, 0) of the
    // picture.
    virtual void RenderSquare(const SquareClip& clip, Surface& picture) = 0;
    // Hands the project a screen to keep, which the list then shows (the screen with the floating
    // content on it).
    virtual void KeepScreen(const COLORREF* colours) = 0;
    // Makes the select tool the frame's tool, unless it is already.
    virtual void ChooseSelectTool() = 0;
    // The floating content or the selection's frame changed: repaint the window.
    virtual void Repaint() = 0;
};
