#pragma once

#include <optional>
#include <string>

// What a file dialog is asked for. The filter is written as the Windows common dialogs take it:
// "Description(*.ext)|*.ext||", pairs of a description and its patterns.
struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    std::u16string title;
    std::u16string filter;
    // Added to a typed name without an extension.
    std::u16string defaultExtension;
    // The name the dialog starts with; a name with a wildcard only narrows the listing.
    std::u16string initialName;
};

// Where the program's file dialogs go. The windowed program shows Qt's (UseQtDialogs); a program
// without windows has none to show and every request is cancelled; a test installs its own to read
// the requests and choose the files. An Open dialog only returns a file that exists; a Save
// dialog asks before an existing file is replaced.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<std::u16string> Ask(const FileDialogRequest& request) = 0;
};

// The file dialogs in use; the standard ones unless others are installed.
FileDialogs& CurrentFileDialogs();

// Installs the given file dialogs (null puts the standard ones back) and returns the ones that were
// in use.
FileDialogs* InstallFileDialogs(FileDialogs* dialogs);

// Makes the given file dialogs the standard ones, in use unless others are installed.
void SetStandardFileDialogs(FileDialogs& dialogs);

// The filter in Qt's form: one "Description(patterns)" per pair, separated by ";;". The
// description is the text the dialog shows (it hides the patterns, as the Windows dialogs do);
// the patterns follow it, each also in lower and upper case.
std::u16string QtNameFilters(std::u16string_view windowsFilter);

// The entry of QtNameFilters whose patterns take the name of the file `fileName` (case aside), the
// first such; empty when none does. A dialog that starts at a file shows its kind.
std::u16string QtNameFilterFor(std::u16string_view windowsFilter, std::u16string_view fileName);
