#pragma once

#include "platform/file_problem.h"

#include <filesystem>

// Why unsaved work is not protected by a recovery copy.
struct RecoveryProblem {
    enum class Kind {
        // The folder of the copies is a symbolic link: its copies could be read or planted elsewhere.
        FolderIsLink,
        // The folder belongs to another user, who could read the copies.
        FolderOfAnotherUser,
        // The folder cannot be made, or made the user's alone: `why` says why.
        FolderUnusable,
        // The copy cannot be written (a full disk, a folder that cannot be written): `why` says why.
        CopyNotWritten,
    };

    Kind kind = Kind::FolderUnusable;
    // The folder, or the copy that could not be written.
    std::filesystem::path where;
    FileProblem why;
};
