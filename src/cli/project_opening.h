#pragma once

#include "cli/exit_status.h"
#include "device/project_file.h"
#include "device/project_images.h"
#include "model/project.h"

#include <QString>

#include <ostream>
#include <string_view>

// A project file opened as the editor's Open opens it, into the same document: its screens, its
// rotation direction, and the image read (whose length is the file's: a file may be longer than
// its screens need).
struct OpenedProject {
    Project project;
    ProjectImages images;
};

// The status of an Open refusal. A file that cannot be opened at all, which the editor passes
// over in silence, is refused here too, with a status of its own.
ExitStatus StatusOf(ProjectFileError error);

// Opens the project file named `path`. A refusal is told on `err` with the editor's message for it
// ("The file length is not right!", ...), "Open file error!" for a file that cannot be opened.
ExitStatus OpenProject(const QString& path, std::ostream& err, OpenedProject& opened);

// Opens the project file as OpenProject does, and refuses one without screens too, telling
// `noScreens` on `err` (the editor's "No Data!" or "No Data Send!").
ExitStatus OpenProjectWithScreens(const QString& path, std::ostream& err, std::u16string_view noScreens,
                                  OpenedProject& opened);
