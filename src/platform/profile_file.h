#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// The most bytes of a settings file that are read. The largest real file (sixteen languages of 111
// texts of 40 units, with their keys and the settings) takes about 160 000 bytes; a file beyond
// 1 MiB is no settings file of this program (or is a device that never ends) and is not read.
constexpr std::size_t kMaxProfileBytes = std::size_t{1} << 20;

struct ProfileFile {
    enum class State {
        Missing,
        Read,
        // A regular file larger than the limit.
        TooLarge,
        // Something that is not a regular file (a device, a pipe, a folder) or cannot be read.
        Unreadable,
    };
    State state;
    std::vector<std::uint8_t> bytes; // the whole file when it was read
};

// Reads the file, never more than maxBytes + 1 bytes of it.
ProfileFile ReadProfileFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxProfileBytes);

// A backup is kept beside the file under the first free name of "<name>.bak", "<name>.bak2", ...
// "<name>.bak99"; an earlier backup is never overwritten. Both return false when no backup could
// be made. CopyToBackup writes the bytes (the file as it was read); MoveToBackup renames the file
// itself, for a file too large to be worth a copy.
bool CopyToBackup(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
bool MoveToBackup(const std::filesystem::path& path);
