#pragma once

#include "platform/file_problem.h"

#include <cstdint>
#include <filesystem>
#include <span>

// What a safe write may do when no temporary file can be made beside the target (a read-only
// folder holding a writable file).
enum class InPlaceFallback {
    Never,
    // Write the file in place; should that fail, its previous bytes are written back.
    WhenNoTemporaryFile,
};

// Who may read a file written safely: whoever the umask lets (as the system makes a new file), or
// its owner alone (0600) whatever the umask, for a file that holds the user's private work.
enum class FileReaders {
    AsUmaskAllows,
    OwnerOnly,
};

// Writes the bytes to a temporary file beside the target, each write checked and the file synced to
// the disk, and puts it in the target's place only when all of that succeeded, so a failed write
// never destroys the previous file. A target that is there and is not a file (a folder, a device,
// a pipe, a socket; a link is followed) is refused before anything is written: renaming over it
// would replace it with a file. Returns why the write failed, or no problem.
FileProblem WriteFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                            InPlaceFallback fallback = InPlaceFallback::Never,
                            FileReaders readers = FileReaders::AsUmaskAllows);

// Whether the target may be written: missing, or a file (through links). A folder, a device, a
// pipe or a socket gives the problem that names it.
FileProblem WritableTarget(const std::filesystem::path& target);
