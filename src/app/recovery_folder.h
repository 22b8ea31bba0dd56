#pragma once

#include "app/recovery_problem.h"
#include "device/recovery_file.h"

#include <QLockFile>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

// The folder of recovery copies, one file for each running program, each beside a lock that its
// program holds while it runs. A copy whose lock can be taken belongs to a program that ended
// without closing properly. The folder is the user's alone: made with mode 0700 (or brought to it),
// and refused when it is a symbolic link or belongs to another user.
class RecoveryFolder {
public:
    explicit RecoveryFolder(std::filesystem::path folder);

    // A copy left by a program that no longer runs, its lock held by this one until it is taken,
    // discarded or let go.
    struct Orphan {
        std::filesystem::path file;
        RecoveredWork work;
        std::unique_ptr<QLockFile> lock;
    };
    // A copy the user discarded, kept for a week.
    struct DiscardedCopy {
        std::filesystem::path file;
        RecoveredWork work;
    };

    const std::filesystem::path& Path() const { return m_folder; }
    std::filesystem::path DiscardedPath() const { return m_folder / "discarded"; }
    // The folder made or checked, and the lock of a new copy's name taken; or why the folder
    // cannot be used.
    struct Slot {
        std::filesystem::path file;
        std::unique_ptr<QLockFile> lock;
    };
    std::variant<Slot, RecoveryProblem> ClaimSlot() const;

    // The copies of programs that no longer run, the newest first. Files that are not whole copies,
    // and copies whose programs still run, are left as they are. Locks left behind without a copy are
    // cleared.
    std::vector<Orphan> Orphans() const;
    // The discarded copies, the newest first.
    std::vector<DiscardedCopy> Discarded() const;
    // Moves a copy into the `discarded` folder beside the copies, kept for a week from now; false
    // when it could not be moved (it then stays where it is).
    bool Discard(const std::filesystem::path& file) const;
    // Writes a copy of the given bytes into the `discarded` folder under the given name.
    bool WriteDiscarded(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) const;
    // Removes discarded copies older than a week.
    void PruneDiscarded(std::chrono::system_clock::time_point now) const;
    // The file (an orphan, or a discarded copy) becomes the given slot's copy.
    static bool Adopt(const std::filesystem::path& file, const Slot& slot);

    static constexpr auto kDiscardedKeptFor = std::chrono::hours(24 * 7);
    // A lock that names another computer cannot be checked; after a day its program is taken to
    // have ended.
    static constexpr auto kForeignLockKeptFor = std::chrono::hours(24);

private:
    // The discarded copies' folder is there and the user's alone.
    bool UsableDiscardedFolder() const;

    std::filesystem::path m_folder;
};

// Makes the folder (its parents as the system makes them) for the user alone, or brings an
// existing one to mode 0700; nothing, or why it cannot be used: a symbolic link, another user's
// folder, or a folder that cannot be made or changed.
std::optional<RecoveryProblem> MakePrivateFolder(const std::filesystem::path& folder);

// The user's folder of recovery copies: $XDG_STATE_HOME/spinvane/recovery (~/.local/state when it is
// not set) where the XDG folders are the rule, the application's local data folder elsewhere.
std::filesystem::path DefaultRecoveryFolder();
