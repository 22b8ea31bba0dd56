#pragma once

#include "app/recovery_file.h"
#include "app/recovery_folder.h"
#include "app/recovery_schedule.h"
#include "app/recovery_writer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The work as the recovery copy takes it.
struct WorkState {
    // The project's bytes as they would be saved: every screen and the rotation direction.
    std::span<const std::uint8_t> project;
    int currentScreen = -1;
    std::u16string_view projectPath;
};

// This program's recovery copy of its unsaved work. It is told of every change of the work; while
// the work differs from the project as last opened or saved, a copy is written a few seconds after
// the last change (sooner while changes
// go on without a pause, see RecoverySchedule), on a thread of its own; nothing is written while
// nothing changed. The copy goes as soon as nothing is unsaved (saved, opened over) and when the
// program closes normally. At start it offers the copies of programs that ended without closing.
class RecoveryCopy {
public:
    using Clock = RecoverySchedule::Clock;

    // Claims this program's copy in the folder. When the folder cannot be made or its lock taken,
    // no copies are made in this run, which one line on the error output says.
    explicit RecoveryCopy(std::filesystem::path folder);
    // The program closes normally: the copy is removed.
    ~RecoveryCopy();

    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Offers the work of programs that ended without closing, the newest first, until `accept` takes
    // one: its copy becomes this program's own copy and its work is returned. Each one declined goes
    // to the discarded copies, which are kept for a week.
    std::optional<RecoveredWork> OfferOrphans(const std::function<bool(const RecoveredWork&)>& accept);

    // The work changed; `unsaved` tells whether it now differs from the project as last opened
    // or saved. Work that is all saved removes the copy.
    void Changed(bool unsaved, Clock::time_point now = Clock::now());
    // When a copy is due; nothing while nothing unsaved changed since the last one.
    std::optional<Clock::time_point> NextDue() const;
    // Writes the copy of the work as `work` gives it now, when one is due.
    void WriteIfDue(const std::function<WorkState()>& work, Clock::time_point now = Clock::now());

    // Waits until the copy asked for so far is on the disk (or gone).
    void Flush();
    // This program's copy; empty when no copies are made.
    std::filesystem::path File() const;
    // Whether copies are made: the folder was claimed and no copy failed.
    bool Active() const;

private:
    RecoveryFolder m_folder;
    std::optional<RecoveryFolder::Slot> m_slot;
    std::unique_ptr<RecoveryWriter> m_writer;
    RecoverySchedule m_schedule;
    bool m_bCopyMayExist = false;
};
