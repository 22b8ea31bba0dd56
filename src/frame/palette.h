#pragma once

#include "editor/edit_tool.h"
#include "editor/tool_table.h"
#include "platform/colorref.h"

#include <optional>
#include <span>
#include <vector>

// The commands of the editor palette's buttons after the tools (toolbar 8003); the tools' are in
// the tool table.
enum PaletteCommand : int {
    kCmdPasteOpaque = 7784,
    kCmdPasteTransparent = 7785,
    kCmdColourBlack = 7788,
    kCmdColourRed = 32771,
    kCmdColourGreen = 32772,
    kCmdColourYellow = 32773,
    kCmdColourBlue = 32774,
    kCmdColourMagenta = 32775,
    kCmdColourCyan = 32776,
    kCmdColourWhite = 7789,
    kCmdBackBlack = 7790,
    kCmdBackRed = 32777,
    kCmdBackGreen = 32778,
    kCmdBackYellow = 32779,
    kCmdBackBlue = 32780,
    kCmdBackMagenta = 32781,
    kCmdBackCyan = 32782,
    kCmdBackWhite = 7791,
    kCmdZoomIn = 32811,
    kCmdZoomOut = 32812,
    kCmdZoomStandard = 32813,
};

constexpr int kPaletteSeparator = 0;

// The palette's items in order, kPaletteSeparator between the groups: the tools in the order of
// the tool table, then the paste modes, the drawing colours, the background colours and the zoom.
extern const std::vector<int> kPaletteItems;

// The picture of a palette button in the palette strip: the tool table names the tools'; the other
// buttons' come first in the strip, in the order of the palette. Nothing for another command.
std::optional<int> PalettePicture(int command);

// Which items end their row, so that the palette is two buttons wide: every separator, and every
// second button of a group unless a separator follows it (a group of odd size ends with a single
// button).
std::vector<bool> PaletteWrapFlags(std::span<const int> items);

// The palette's rows from top to bottom: one or two commands each, or a single separator.
std::vector<std::vector<int>> PaletteRows();

// The tool a palette button chooses, or nothing for another button.
std::optional<int> ToolOfCommand(int command);
// The LED palette index a colour or background button sets.
std::optional<int> ColourOfCommand(int command);
std::optional<int> BackgroundOfCommand(int command);

// What the palette shows of the frame's state.
struct PaletteState {
    int tool = 0;
    int pasteMode = kPasteOpaque;
    COLORREF colour = 0;
    COLORREF background = 0;
};

struct PaletteButtonState {
    bool pressed = false;
    bool enabled = true;
    friend bool operator==(const PaletteButtonState&, const PaletteButtonState&) = default;
};

// How a button shows the state: a tool pressed while it is current; a paste mode pressed while it
// is the mode and usable only with the select and text tools; a colour pressed while it is the
// drawing colour (always usable); a background colour pressed while it is the background colour
// and usable only with the pencil, select and text tools. Nothing for the zoom buttons, which
// keep their look.
std::optional<PaletteButtonState> PaletteButtonStateOf(int command, const PaletteState& state);
