#pragma once

#include <optional>
#include <vector>

// The editor's commands (menu 169 and its keys).
enum EditorCommand : int {
    kCmdEditCopy = 8024,
    kCmdEditPaste = 8025,
    kCmdEditCut = 8026,
    kCmdEditDelete = 8027,
    kCmdEditUndo = 8028,
    kCmdEditRedo = 8029,
    kCmdEditClearAll = 8037,
    kCmdEditSelectAll = 8040,
};

// The popups of menu 169: POP1 for the drawing tools, POP2 for the select tool, POP3 for the
// select tool clicked inside its selection.
enum EditorPopup : int {
    kPopupDrawing = 0,
    kPopupSelect = 1,
    kPopupSelection = 2,
};

// One entry of a popup: a command, or a separator (command 0).
struct EditorMenuItem {
    int command = 0;
    bool enabled = true;

    bool IsSeparator() const { return command == 0; }
    friend bool operator==(const EditorMenuItem&, const EditorMenuItem&) = default;
};

// The context menu to show: which popup of menu 169 and its items in order, greyed or not.
struct EditorContextMenu {
    EditorPopup popup = kPopupDrawing;
    std::vector<EditorMenuItem> items;
};

// What decides which items are greyed.
struct EditorMenuState {
    bool canUndo = false;
    bool canRedo = false;
    bool clipboardCanPaste = false;  // the clipboard offers the selection format or a picture
    bool hasSelection = false;
    bool selectionAtCanvasScale = false;  // pasted from a bitmap: one canvas pixel a cell
    bool hasScreen = true;  // the editor shows a screen of the set, so Clear All has one to clear
};

// The items of the popup, in the menu's order, with their enabled states.
EditorContextMenu BuildEditorMenu(EditorPopup popup, const EditorMenuState& state);
