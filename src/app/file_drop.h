#pragma once

#include "lang/added_texts.h"
#include "platform/file_problem.h"

#include <QList>
#include <QUrl>

#include <string>
#include <variant>

// What a file dropped onto the main window is taken for, by its name's extension (case aside).
enum class DroppedKind {
    Project,      // .Bin, or a .recovery copy: opened as Open opens it
    PictureFile,  // .PIC: loaded as Load PIC loads it
    Picture,      // any picture the decoders read: imported as Import imports it
};

struct DroppedFile {
    DroppedKind kind;
    std::u16string path;
};

// The one local file a drop brings, or the message that says why the drop is refused: several
// files, a folder, a file that is not on this computer, or a kind the program cannot open.
std::variant<DroppedFile, AddedText> ReadDrop(const QList<QUrl>& urls);

// A file named when the program is started, taken as a dropped one is; a name of any other kind is
// imported, so that the decoders judge it by its content. A file that cannot be read (missing, not
// a file, not this user's to read) is refused with the problem, where Open would say nothing.
std::variant<DroppedFile, FileProblem> ReadNamedFile(const std::u16string& path);
