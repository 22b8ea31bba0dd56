#pragma once

#include "platform/colorref.h"

class Surface;
struct SquareClip;

// What the editor asks of the document: the undo history of the screen it shows and taking that
// screen back after each change. The project answers.
class ScreenLink {
public:
    virtual ~ScreenLink() = default;

    // Records the current screen as the newest undo step, dropping every redo step. Returns the
    // new number of undo steps, or 0 when nothing was recorded (no screen, or the newest step
    // already holds exactly this screen).
    virtual int PushUndo() = 0;
    // Takes the newest undo step off; with `apply` the screen goes back to it (and the step keeps
    // the screen as it was, for Redo), and the editor is reloaded.
    virtual bool UndoStep(bool apply) = 0;
    // Brings back the screen of the last undone step, reloading the editor.
    virtual bool Redo() = 0;
    // Whether the newest undo step holds exactly the current screen.
    virtual bool TopEqualsCurrent() const = 0;
    virtual int UndoCount() const = 0;
    virtual int RedoCount() const = 0;
    // Whether the editor's screen is one of the set. While it is not (an empty set), the editor
    // shows a black disc and draws nothing.
    virtual bool HasScreen() const = 0;
    // The editor's screen after a change, 256 × 32 colour values with row 0 first.
    virtual void SetCurrentScreenPixels(const COLORREF* colours) = 0;
    // The current screen as the 70 × 70 square picture the thumbnails show, limited to the clip;
    // that rectangle is copied to (0, 0) of the picture. Nothing while there is no screen.
    virtual void RenderCurrentSquare(const SquareClip& clip, Surface& picture) const = 0;
};
