/*
 * Builds the context menu for one of the three popups. Each popup has a fixed list of commands,
 * and each item is greyed or not by the editor's current state. Separators are entries with
 * command 0 and are never greyed.
 */
#include "editor/editor_menu.h"

#include <array>
#include <span>

namespace {

// Zero is none of EditorCommand's values, and it matches what EditorMenuItem::IsSeparator tests
// for.
constexpr EditorCommand kSeparator = static_cast<EditorCommand>(0);

constexpr std::array kDrawingPopup{kCmdEditUndo, kCmdEditRedo, kSeparator, kCmdEditPaste, kSeparator, kCmdEditClearAll};
constexpr std::array kSelectPopup{kCmdEditUndo, kCmdEditRedo,      kSeparator, kCmdEditPaste,
                                  kSeparator,   kCmdEditSelectAll, kSeparator, kCmdEditClearAll};
constexpr std::array kSelectionPopup{kCmdEditUndo,  kCmdEditRedo,   kSeparator, kCmdEditCut,      kCmdEditCopy,
                                     kCmdEditPaste, kCmdEditDelete, kSeparator, kCmdEditSelectAll};

// Any popup value other than the select and selection popups gets the drawing tools' list.
std::span<const EditorCommand> PopupCommands(EditorPopup popup)
{
    switch (popup) {
    case kPopupSelect:
        return kSelectPopup;
    case kPopupSelection:
        return kSelectionPopup;
    case kPopupDrawing:
        break;
    }
    return kDrawingPopup;
}

// Commands not listed here, such as Select All, are always enabled.
bool IsEnabled(int command, const EditorMenuState& state)
{
    switch (command) {
    case kCmdEditUndo:
        return state.canUndo;
    case kCmdEditRedo:
        return state.canRedo;
    case kCmdEditPaste:
        return state.clipboardCanPaste;
    case kCmdEditCopy:
        // A selection pasted from a bitmap lies at canvas scale and cannot be copied, though Cut
        // and Delete stay enabled for it.
        return state.hasSelection && !state.selectionAtCanvasScale;
    case kCmdEditCut:
    case kCmdEditDelete:
        return state.hasSelection;
    case kCmdEditClearAll:
        return state.hasScreen;
    default:
        return true;
    }
}

} // namespace

EditorContextMenu BuildEditorMenu(EditorPopup popup, const EditorMenuState& state)
{
    EditorContextMenu menu{popup, {}};
    // The separator test comes first, so command 0 never reaches IsEnabled.
    for (const int command : PopupCommands(popup))
        menu.items.push_back({command, command == kSeparator || IsEnabled(command, state)});
    return menu;
}
