#pragma once

#include "platform/colorref.h"

class Surface;
struct SquareClip;

// What the editor asks of the document: the undo history (the screen's strokes and the list's
// changes) and taking the screen it shows back after each change. The project answers.
class ScreenLink {
public:
    virtual ~ScreenLink() = default;

    // Records the current screen as the newest undo step, dropping every redo step. Returns the
    // new number of undo steps, or 0 when nothing was recorded (no screen, or the newest step
    // already holds exactly this screen).
    virtual int PushUndo() = 0;
    // Takes back the latest change, the screen's or the list's, reloading the editor.
    virtual bool Undo() = 0;
    // Makes the change undone last again, reloading the editor.
    virtual bool Redo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // Whether the editor's screen is one of the set. While it is not (an empty set), the editor
    // shows a black disc and draws nothing.
    virtual bool HasScreen() const = 0;
    // The editor's screen after a change, 256 × 32 colour values with row 0 first.
    virtual void SetCurrentScreenPixels(const COLORREF* colours) = 0;
    // The current screen as the 70 × 70 square picture the thumbnails show, limited to the clip;
    // that rectangle is copied to (0, 0) of the picture. Nothing while there is no screen.
    virtual void RenderCurrentSquare(const SquareClip& clip, Surface& picture) const = 0;
};
