#pragma once

#include <vector>

// The editor frame's commands: the palette's buttons in their order (tools, paste modes, drawing
// and background colours, zoom), then the editor's Undo, Redo and Select All, which have keys but
// no button.
std::vector<int> FrameCommands();

// Whether a command of the frame shows pressed while its tool, mode or colour is the current one.
bool IsPressableFrameCommand(int command);
