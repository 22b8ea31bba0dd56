#pragma once

// The tools, one row each: what the editor makes of a stroke with them, their cursor, and how the
// palette, the keys and the tooltips offer them. A new drawing tool is its stroke (a StrokeTool,
// or a shape's draw function for ShapeTool), one row of the table in tool_table.cpp, the texts of
// its tooltip under the name its row gives (lang/tool_tips.cpp) and its picture at the end of the
// palette strip (res/palette.svg). Nothing else names the tools one by one.

#include "editor/edit_tool.h"

#include <QKeyCombination>

#include <memory>
#include <span>
#include <string_view>

class StrokeTool;

// The commands of the palette buttons that choose the tools.
enum ToolCommand : int {
    kCmdToolArrow = 32791,
    kCmdToolSelect = 7779,
    kCmdToolPencil = 7772,
    kCmdToolLine = 7774,
    kCmdToolRectangle = 7775,
    kCmdToolFilledRectangle = 7776,
    kCmdToolEllipse = 7777,
    kCmdToolFilledEllipse = 7778,
    kCmdToolFill = 7787,
    kCmdToolRadialLine = 32789,
    kCmdToolRing = 32787,
    kCmdToolSector = 32788,
    kCmdToolRotateRings = 32790,
    kCmdToolText = 32810,
};

using StrokeFactory = std::unique_ptr<StrokeTool> (*)();

struct ToolRow {
    // The number the frame keeps as its current tool (EditTool).
    int tool;
    // The command of its palette button.
    int command;
    // Its button's picture in the palette strip.
    int picture;
    // The key that chooses it wherever the keyboard focus is in the main window.
    QKeyCombination key;
    // The name of its tooltip among the texts of every language (TipPencil).
    std::u16string_view tip;
    // The cursor over the canvas.
    CursorSlot cursor;
    // What a stroke of the mouse over the canvas does with it; null for the tools that draw
    // nothing with the mouse: the arrow, the select tool (the selection answers the mouse) and the
    // text tool (the text dialog draws).
    StrokeFactory stroke = nullptr;
    // Whether its right button draws too, in the background colour; with the other tools the right
    // button opens the context menu.
    bool rightButtonDraws = false;
};

// Every tool, in the order of the palette's buttons.
std::span<const ToolRow> ToolTable();

// The row of a tool number, or of a palette button's command; null for none.
const ToolRow* ToolRowOf(int tool);
const ToolRow* ToolRowOfCommand(int command);

// The tools that put colour on the LEDs, with which Ctrl or Alt and a click takes a colour instead.
bool DrawsColour(int tool);

// Whether the right button draws with the tool (rather than open the context menu).
bool RightButtonDraws(int tool);

// The cursor of a tool over the canvas (the arrow over the rest of the view).
CursorSlot ToolCursor(int tool);
