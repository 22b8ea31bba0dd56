#pragma once

#include "device/project_file.h"

// The language entry of the message for a refusal; 0 when the user is not told (success, and a file
// that could not be opened at all).
int ProjectFileMessage(ProjectFileError error);

// Tells the user, in the current language and with the error icon, why a project file was refused
// or not written. A file that could not be opened at all, and success, show nothing.
void ShowProjectFileError(ProjectFileError error);
