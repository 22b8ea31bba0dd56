#pragma once

#include "platform/colorref.h"

#include <cstddef>

// What the screen list and the main window ask of the editor beside them. The editor frame
// answers; while none is attached the calls go nowhere.
class EditorLink {
public:
    virtual ~EditorLink() = default;

    // With −1: a floating selection is written into its screen and the text input window is
    // hidden; the tool stays. Called before another screen is loaded or the set changes.
    virtual void SetTool(int nTool) = 0;
    // Before a project is opened, the set is cleared or the language changes: the text tool gives
    // way to the arrow tool and a selection is dropped.
    virtual void EndPendingOperation() = 0;
    // Shows the screen given as 256 × 32 colour values (byteCount bytes of them, row 0 first) and
    // repaints, without handing the screen back to the list.
    virtual void SetScreenPixels(const COLORREF* colours, std::size_t byteCount) = 0;
};
