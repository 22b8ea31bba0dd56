#pragma once

#include "app/recovery_folder.h"
#include "app/recovery_problem.h"
#include "app/recovery_schedule.h"
#include "app/recovery_writer.h"
#include "device/recovery_file.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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

// Work kept by a recovery copy that this program may open: left by a program that ended without
// closing properly, or discarded by the user within the week.
struct KeptWork {
    std::filesystem::path file;
    RecoveredWork work;
    bool discarded = false;
};

// This program's recovery copy of its unsaved work. It is told of every change of the work; while
// the work differs from the project as last opened or saved, a copy is written a few seconds after
// the last change (sooner while changes go on without a pause, see RecoverySchedule), on a thread
// of its own; nothing is written while nothing changed. A copy that cannot be written is tried
// again at the next change and every 30 seconds meanwhile, and Problem() says why the work is not
// protected until a copy is written again. The copy goes as soon as nothing is unsaved (saved,
// opened over) and when the program closes normally. The work of programs that ended without
// closing is offered through Kept().
class RecoveryCopy {
public:
    using Clock = RecoverySchedule::Clock;

    // Claims this program's copy in the folder. When the folder cannot be used, no copies are made in
    // this run: Problem() says why from the start, and one line on the error output.
    explicit RecoveryCopy(std::filesystem::path folder);
    // The program closes normally: the copy is removed.
    ~RecoveryCopy();

    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Called, on the writer's thread, each time a copy was tried: Problem() may have changed, and
    // NextDue() with it. The listener looks again on its own thread. None (empty) calls nothing.
    void SetListener(std::function<void()> listener);

    // The work of programs that ended without closing, the newest first, each held for this program
    // until it is recovered or discarded, or all are let go (Release); with `withDiscarded`, the
    // copies discarded within the week after them.
    std::vector<KeptWork> Kept(bool withDiscarded);
    // The kept work's copy becomes this program's own copy, which stays until the work is saved.
    // False when it could not be taken over (the work may still be opened; its copy stays as it was).
    bool Recover(const KeptWork& kept);
    // Moves the kept work's copy to the discarded copies, kept for a week.
    void Discard(const KeptWork& kept);
    // Lets go of the kept work not recovered nor discarded, for a later start to offer again.
    void Release();
    // The user chose not to save the work: a copy of it as it is now goes to the discarded copies for
    // a week, and this program's copy goes.
    void DiscardWork(const WorkState& work);

    // The work changed; `unsaved` tells whether it now differs from the project as last opened
    // or saved. Work that is all saved removes the copy, and is no longer unprotected.
    void Changed(bool unsaved, Clock::time_point now = Clock::now());
    // When a copy is due; nothing while nothing unsaved changed since the last one.
    std::optional<Clock::time_point> NextDue();
    // Writes the copy of the work as `work` gives it now, when one is due.
    void WriteIfDue(const std::function<WorkState()>& work, Clock::time_point now = Clock::now());

    // Waits until the copy asked for so far is on the disk (or gone).
    void Flush();
    // This program's copy; empty when no copies are made.
    std::filesystem::path File() const;
    // Whether copies are made: the folder was claimed.
    bool Active() const { return m_writer != nullptr; }
    // Why unsaved work is not protected now; nothing while it is (or nothing is unsaved).
    std::optional<RecoveryProblem> Problem();

private:
    // Called on the writer's thread.
    void Reported(const FileProblem& problem);
    // Takes in what the writer reported since the last look.
    void Settle();
    RecoveredWork Snapshot(const WorkState& work) const;

    RecoveryFolder m_folder;
    std::optional<RecoveryFolder::Slot> m_slot;
    std::optional<RecoveryProblem> m_folderProblem;
    std::optional<RecoveryProblem> m_copyProblem;
    std::unique_ptr<RecoveryWriter> m_writer;
    RecoverySchedule m_schedule;
    bool m_bCopyMayExist = false;
    // When the copy last handed to the writer was asked for.
    Clock::time_point m_askedAt;
    std::vector<RecoveryFolder::Orphan> m_held;

    std::mutex m_reportMutex;
    std::optional<FileProblem> m_report;
    std::function<void()> m_listener;
};
