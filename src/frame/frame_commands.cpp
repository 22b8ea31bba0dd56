/*
 * Lists the frame's commands from the palette table and tells which of them have a pressed state.
 */
#include "frame/frame_commands.h"

#include "editor/editor_menu.h"
#include "frame/palette.h"

std::vector<int> FrameCommands()
{
    std::vector<int> commands;
    for (int command : kPaletteItems)
        if (command != kPaletteSeparator)
            commands.push_back(command);
    for (int command : {kCmdEditUndo, kCmdEditRedo, kCmdEditSelectAll})
        commands.push_back(command);
    return commands;
}

bool IsPressableFrameCommand(int command)
{
    // Asks with a default PaletteState; any command that yields a state at all is counted as one
    // that can show pressed.
    return PaletteButtonStateOf(command, PaletteState{}).has_value();
}
