#pragma once

#include "platform/rect.h"

class Surface;

// What the editor frame and its view ask of the text tool's dialog: showing and hiding it, its
// place on the screen, the keyboard focus for its character input window, composing the text again
// after a change of colours or paste mode, its language texts, and the text picture it composed
// last.
class TextDialogLink {
public:
    virtual ~TextDialogLink() = default;

    virtual bool IsShown() const = 0;
    virtual void Show(bool show) = 0;
    // Moves the dialog, keeping its size, so that its top left corner is at `screenPoint`.
    virtual void MoveTo(Point screenPoint) = 0;
    // Gives the keyboard focus to the character input window.
    virtual void FocusInput() = 0;
    // Takes over the values of the dialog's fields and, when the line holds a character, composes
    // the text picture again with the current colours and hands it to the editor.
    virtual void RefreshText() = 0;
    // Applies the current language's texts again.
    virtual void LoadLabels() = 0;
    // The text picture composed last: the text mode's picture at its top left.
    virtual const Surface& TextPicture() const = 0;
};
