/*
 * Builds the input line's context menu as a fixed run of ten entries (undo, redo, a separator,
 * cut, copy, both pastes, delete, a separator, select all), each enabled from the line's undo
 * store, its selection, or what the caller says the clipboard holds. Separators are entries with
 * command 0 and keep the default enabled state.
 */
#include "text/input_line_menu.h"

#include "text/input_line.h"

#include <array>

namespace {

constexpr int kSeparator = 0;

constexpr std::array<int, 10> kMenuCommands{kCmdInputUndo,      kCmdInputRedo,   kSeparator,
                                            kCmdInputCut,       kCmdInputCopy,   kCmdInputPasteGraphics,
                                            kCmdInputPasteText, kCmdInputDelete, kSeparator,
                                            kCmdInputSelectAll};

} // namespace

std::vector<InputMenuItem> InputLineMenu(const InputLine& line, bool clipboardHasRecords, bool clipboardHasText)
{
    // True only when the selection runs exactly from 0 to the end; with no selection the anchor is
    // −1, so this is false then, and an empty line is greyed by the count test anyway.
    const bool allSelected = line.SelectionAnchor() == 0 && line.SelectionEnd() == line.CharCount();
    std::vector<InputMenuItem> items;
    for (const int command : kMenuCommands) {
        bool enabled = true;
        switch (command) {
        case kCmdInputUndo:
            enabled = line.UndoStore().UndoCount() > 0;
            break;
        case kCmdInputRedo:
            enabled = line.UndoStore().RedoCount() > 0;
            break;
        case kCmdInputCut:
        case kCmdInputCopy:
        case kCmdInputDelete:
            enabled = line.HasSelection();
            break;
        case kCmdInputSelectAll:
            enabled = line.CharCount() > 0 && !allSelected;
            break;
        case kCmdInputPasteGraphics:
            enabled = clipboardHasRecords;
            break;
        case kCmdInputPasteText:
            enabled = clipboardHasText;
            break;
        default:
            break;
        }
        items.push_back({command, enabled});
    }
    return items;
}
