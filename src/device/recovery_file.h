#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The work of a running program as its recovery copy holds it: the project's bytes as a project
// file holds them (every screen and the rotation direction), the screen being edited, the project's
// path (empty while the work was never saved) and the time the copy was taken.
struct RecoveredWork {
    std::vector<std::uint8_t> project;
    // The screen being edited, −1 when there is none.
    int currentScreen = -1;
    std::u16string projectPath;
    // Milliseconds since 1970 (UTC).
    std::int64_t takenAtMs = 0;

    bool operator==(const RecoveredWork&) const = default;
};

// The longest path a recovery copy holds, in UTF-16 units.
constexpr std::size_t kMaxRecoveredPathUnits = 4096;
// No recovery copy is longer: the header, the longest path, the largest project and the checksum.
constexpr std::size_t kMaxRecoveryFileBytes = 34 + 2 * kMaxRecoveredPathUnits + 65535 + 32;

// The bytes of a recovery copy: a small header of its own ("SpinvaneRecovery", a version, the
// screen being edited, the time, the lengths of the path and of the project), the path in UTF-16,
// the project file's bytes, and a SHA-256 checksum of everything before it, all little-endian.
std::vector<std::uint8_t> EncodeRecoveredWork(const RecoveredWork& work);

// The work in a recovery copy; nothing for bytes that are not one whole: another kind of file, a
// copy cut short or damaged, a project that would not open as a project file, or a screen being
// edited that the project does not have.
std::optional<RecoveredWork> DecodeRecoveredWork(std::span<const std::uint8_t> bytes);

// Whether a file's first bytes are those of a recovery copy rather than of a project file.
bool StartsAsRecoveryCopy(std::span<const std::uint8_t> head);
// How many first bytes tell a recovery copy from a project file.
constexpr std::size_t kRecoveryCopyMarkBytes = 16;

// The work in a recovery copy read from a stream of `length` bytes; nothing for a file longer than
// any copy or one that is not a whole copy.
std::optional<RecoveredWork> ReadRecoveredWork(std::istream& file, std::uintmax_t length);
// The work in the recovery copy at `path`; nothing for a name that is no regular file, or a file
// that cannot be read or is not a whole copy.
std::optional<RecoveredWork> ReadRecoveredWork(const std::filesystem::path& path);
