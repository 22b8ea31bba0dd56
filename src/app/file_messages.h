#pragma once

#include "device/project_file.h"

// Tells the user, in the current language and with the error icon, why a project file was refused
// or not written. A file that could not be opened at all, and success, show nothing.
void ShowProjectFileError(ProjectFileError error);
