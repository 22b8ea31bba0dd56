#pragma once

#include "platform/file_problem.h"

#include <QByteArray>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// A file an output of several files is to hold, worked out whole before any is written.
struct PlannedFile {
    std::filesystem::path path;
    QByteArray bytes;
};

// What a run puts in place as one step: the files it writes, and the files of an earlier output
// that go with it (the screens of a longer project exported into the same folder before, the
// previous contents a killed run left).
struct BatchPlan {
    std::vector<PlannedFile> files;
    std::vector<std::filesystem::path> removed;
};

// How the step went: all done; or a file that failed and why; or stopped on request. Either of
// the last two took the run back, and the lines say which files still hold something of it where
// that could not be done whole.
struct BatchOutcome {
    enum class Result { Done, Failed, Stopped };
    Result result = Result::Done;
    // The file that could not be written or removed, and why.
    std::filesystem::path failedFile;
    FileProblem problem;
    // One line for each file that could not be taken back: what it holds now, and where its
    // previous content is.
    std::vector<std::u16string> leftBehind;
};

// Puts the plan in place as one step. A file that is there keeps its previous content beside
// itself under a hidden name (`.screen01.png.previous`) while the run goes on: linked there, so that
// the file stays in place until its new content replaces it whole (renamed there where the file
// system has no links); a file to remove is renamed there. Then every file is written safely, one
// after the other, and after each `stopRequested` is asked. Should a write fail or a stop be asked
// for, the run is taken back, which takes no room on the disk: the files it made are removed and
// the previous contents renamed back. Only when all was written are the previous contents removed.
// A target that is there and is not a file refuses the whole plan before anything is touched.
BatchOutcome PutInPlace(const BatchPlan& plan, const std::function<bool()>& stopRequested);

// The name of the file whose previous content a file of this name holds: "screen01.png" of
// ".screen01.png.previous" or ".screen01.png.previous2" (of a run that was killed before it could
// remove it), through every such layer; the name itself when it is no such name.
std::string OriginalName(std::string name);

// The files (or links) in the folder whose names `wanted` takes, in the order of their names.
std::vector<std::filesystem::path> FilesNamed(const std::filesystem::path& folder,
                                              const std::function<bool(const std::string&)>& wanted);

// Tells on `err` why a run was not done: `stopped` when it was stopped, else "Write file error!"
// with the file and why, and then each file that could not be taken back.
void ReportNotDone(std::ostream& err, const BatchOutcome& outcome, std::u16string_view stopped);
