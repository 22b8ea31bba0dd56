#pragma once

#include "platform/file_problem.h"

#include <QByteArray>

#include <filesystem>
#include <string>
#include <vector>

// A file an output of several files is to hold, worked out whole before any is written.
struct PlannedFile {
    std::filesystem::path path;
    QByteArray bytes;
};

// How writing a batch went: every file written, or the file that failed and why, with the files
// that still hold something of the run when it could not be taken back whole.
struct BatchOutcome {
    // The index of the file that failed; -1 when all were written.
    int failed = -1;
    FileProblem problem;
    // One line for each file that could not be taken back: what it holds now, and where its
    // previous content is.
    std::vector<std::u16string> leftBehind;
};

// Writes every file safely, one after the other. A file that is there is first renamed aside
// beside itself (never copied or read), so that it can be renamed back, which takes no room on the
// disk; a target that is there and is not a file refuses the whole batch before anything is
// written. Should a write fail, the run is taken back: the files it made are removed and the
// renamed ones take their places again. When all were written, the renamed ones are removed.
BatchOutcome WriteAllOrNothing(const std::vector<PlannedFile>& files);
