#pragma once

#include "app/main_layout.h"

#include <vector>

// The main window's commands, numbered as the buttons that run them.
enum class MainCommand : int {
    Open = kIdOpen,
    Save = kIdSave,
    LoadPicture = kIdLoadPic,
    SavePicture = kIdSavePic,
    Import = kIdImport,
    Send = kIdSend,
    CancelSend = kIdCancelSend,
    Clear = kIdClear,
    Exit = kIdExit,
    SpinPreview = kIdSpinPreview,
};

// The main window's commands in the order of their buttons: across the top, Clear and Exit at the
// left, then the spin preview; Cancel of a send sits by the progress bar.
std::vector<int> MainCommands();
