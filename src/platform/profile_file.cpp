/*
 * Reads a settings file into memory under a size limit and keeps backups beside it.
 * ReadProfileFile checks the path's kind before opening it, reads in pieces until the file ends or
 * one byte beyond the limit arrives, and reports a state along with the bytes. CopyToBackup and
 * MoveToBackup both take the first free name from FreeBackupName: one writes the given bytes
 * through WriteFileSafely, and the other renames the file.
 */
#include "platform/profile_file.h"

#include "platform/safe_file.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

namespace {

constexpr int kMaxBackups = 99;

std::optional<std::filesystem::path> FreeBackupName(const std::filesystem::path& path)
{
    for (int n = 1; n <= kMaxBackups; ++n) {
        std::filesystem::path name = path;
        name += n == 1 ? ".bak" : ".bak" + std::to_string(n);
        std::error_code error;
        // A dangling link is not reported as not found, so its name counts as taken.
        if (std::filesystem::symlink_status(name, error).type() == std::filesystem::file_type::not_found)
            return name;
    }
    return std::nullopt;
}

} // namespace

ProfileFile ReadProfileFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return {ProfileFile::State::Missing, {}};
    // A pipe or a device is never opened: reading it could wait or go on for ever.
    if (error || status.type() != std::filesystem::file_type::regular)
        return {ProfileFile::State::Unreadable, {}};

    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {ProfileFile::State::Unreadable, {}};
    // In pieces, so a small file takes no more memory than its size; one byte past the limit tells
    // a file that is too large.
    constexpr std::size_t kPiece = 64 * 1024;
    std::vector<std::uint8_t> bytes;
    while (file && bytes.size() <= maxBytes) {
        const std::size_t had = bytes.size();
        // With maxBytes at 100 000, pieces of 65 536 and then 34 465 bytes reach 100 001, one past
        // the limit.
        bytes.resize(had + std::min(kPiece, maxBytes + 1 - had));
        file.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(bytes.size() - had));
        bytes.resize(had + static_cast<std::size_t>(file.gcount()));
    }
    // Only bad() fails here: a short last read sets eof and fail, which ends the loop normally.
    if (file.bad())
        return {ProfileFile::State::Unreadable, {}};
    if (bytes.size() > maxBytes)
        return {ProfileFile::State::TooLarge, {}};
    return {ProfileFile::State::Read, std::move(bytes)};
}

bool CopyToBackup(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    const auto backup = FreeBackupName(path);
    return backup && WriteFileSafely(*backup, bytes).Ok();
}

bool MoveToBackup(const std::filesystem::path& path)
{
    const auto backup = FreeBackupName(path);
    std::error_code error;
    if (backup)
        std::filesystem::rename(path, *backup, error);
    return backup && !error;
}
