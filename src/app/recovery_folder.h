#pragma once

#include "app/recovery_file.h"

#include <QLockFile>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

// The folder of recovery copies, one file for each running program, each beside a lock that its
// program holds while it runs. A copy whose lock can be taken belongs to a program that ended
// without closing properly.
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

    const std::filesystem::path& Path() const { return m_folder; }
    // The folder made (for the user alone) and the lock of a new copy's name taken; nothing when
    // either fails.
    struct Slot {
        std::filesystem::path file;
        std::unique_ptr<QLockFile> lock;
    };
    std::optional<Slot> ClaimSlot() const;

    // The copies of programs that no longer run, the newest first. Files that are not whole copies,
    // and copies whose programs still run, are left as they are. Locks left behind without a copy are
    // cleared.
    std::vector<Orphan> Orphans() const;
    // Puts the copy into the `discarded` folder beside the copies.
    void Discard(Orphan& orphan) const;
    // Removes discarded copies older than a week.
    void PruneDiscarded(std::chrono::system_clock::time_point now) const;
    // The orphan's file becomes the given slot's copy.
    static bool Adopt(Orphan& orphan, const Slot& slot);

    static constexpr auto kDiscardedKeptFor = std::chrono::hours(24 * 7);

private:
    std::filesystem::path m_folder;
};

// The user's folder of recovery copies: $XDG_STATE_HOME/spinvane/recovery (~/.local/state when it is
// not set) where the XDG folders are the rule, the application's local data folder elsewhere.
std::filesystem::path DefaultRecoveryFolder();
