#pragma once

#include "cli/exit_status.h"
#include "device/project_file.h"

#include <QString>

#include <memory>
#include <ostream>
#include <string_view>

class CCBmpData;

// A project file read and checked as the editor's Open reads it, its screens loaded.
struct ReadProject {
    ExitStatus status = ExitStatus::Ok;
    // The screens and the file's rotation direction; only when the file was accepted.
    std::unique_ptr<CCBmpData> screens;
    bool counterClockwise = false;
    // The file's length in bytes (a file may be longer than its screens need).
    int length = 0;
};

// The status of an Open refusal. A file that cannot be opened at all, which the editor passes
// over in silence, is refused here too, with a status of its own.
ExitStatus StatusOf(ProjectFileError error);

// Reads the project file named `path`. A refusal is told on `err` with the editor's message for it
// ("The file length is not right!", ...), "Open file error!" for a file that cannot be opened.
ReadProject ReadProjectFile(const QString& path, std::ostream& err);

// Reads the project file as ReadProjectFile does, and refuses one without screens too, telling
// `noScreens` on `err` (the editor's "No Data!" or "No Data Send!").
ReadProject ReadProjectWithScreens(const QString& path, std::ostream& err, std::u16string_view noScreens);
