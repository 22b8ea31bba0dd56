#pragma once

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

// Writes the bytes to a temporary file beside the target, each write checked and the file synced to
// the disk, and puts it in the target's place only when all of that succeeded, so a failed write
// never destroys the previous file.
bool WriteFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                     InPlaceFallback fallback = InPlaceFallback::Never);
