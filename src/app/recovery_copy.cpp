/*
 * Ties a claimed slot in the recovery folder to a background writer and a schedule. Changed feeds
 * the schedule, and WriteIfDue hands a snapshot to the writer. The writer's reports arrive on its
 * own thread into a mutex-guarded field. Settle takes them in on the owner's thread before the
 * schedule or the problems are read. m_bCopyMayExist records whether a copy may be on the disk, so
 * saved or discarded work removes it and a failure after that is ignored. Kept, Recover and
 * Discard deal with copies left by other runs.
 */
#include "app/recovery_copy.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>

namespace {

void TellOnErrorOutput(const RecoveryProblem& problem)
{
    // A CopyNotWritten problem gets the retry message, and every other kind gets the folder
    // message.
    const char* what = problem.kind == RecoveryProblem::Kind::CopyNotWritten
                           ? "the recovery copy cannot be written to %s; it is tried again at the next change.\n"
                           : "the recovery folder %s cannot be used; no recovery copies are made in this run.\n";
    std::fprintf(stderr, "Spinvane: ");
    std::fprintf(stderr, what, problem.where.string().c_str());
}

} // namespace

RecoveryCopy::RecoveryCopy(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
    // When the claim fails, no writer is made, so Active() is false and the writer-based methods
    // return at once.
    auto claimed = m_folder.ClaimSlot();
    if (auto* problem = std::get_if<RecoveryProblem>(&claimed)) {
        m_folderProblem = std::move(*problem);
        TellOnErrorOutput(*m_folderProblem);
        return;
    }
    m_slot = std::move(std::get<RecoveryFolder::Slot>(claimed));
    // The callback runs on the writer's thread, which is why Reported takes the mutex.
    m_writer = std::make_unique<RecoveryWriter>(m_slot->file, [this](const FileProblem& problem) { Reported(problem); });
}

RecoveryCopy::~RecoveryCopy()
{
    if (m_writer)
        m_writer->Remove();
    // The writer finishes the removal before the lock goes with the slot.
    m_writer.reset();
}

void RecoveryCopy::SetListener(std::function<void()> listener)
{
    const std::lock_guard lock(m_reportMutex);
    m_listener = std::move(listener);
}

void RecoveryCopy::Reported(const FileProblem& problem)
{
    const std::lock_guard lock(m_reportMutex);
    // Only the latest report is kept. An earlier one not yet settled is overwritten.
    m_report = problem;
    if (m_listener)
        m_listener();
}

void RecoveryCopy::Settle()
{
    std::optional<FileProblem> report;
    {
        const std::lock_guard lock(m_reportMutex);
        // The swap empties the shared field, so each report is settled once and the lock is held
        // only briefly.
        report.swap(m_report);
    }
    if (!report)
        return;
    if (report->Ok()) {
        // A successful copy clears any earlier copy problem.
        m_copyProblem.reset();
        return;
    }
    // A copy that failed after the work was saved or discarded protects nothing that is left.
    if (!m_bCopyMayExist)
        return;
    // Only the first failure in a row is printed. m_copyProblem stays set until a success or saved
    // work clears it.
    if (!m_copyProblem)
        TellOnErrorOutput({RecoveryProblem::Kind::CopyNotWritten, m_slot->file, *report});
    m_copyProblem = RecoveryProblem{RecoveryProblem::Kind::CopyNotWritten, m_slot->file, *report};
    // The schedule is told when the failing copy was asked for, so it can time the retry.
    m_schedule.Failed(m_askedAt);
}

std::optional<RecoveryProblem> RecoveryCopy::Problem()
{
    Settle();
    // A folder problem lasts the whole run, so it takes precedence over a copy problem.
    return m_folderProblem ? m_folderProblem : m_copyProblem;
}

std::vector<KeptWork> RecoveryCopy::Kept(bool withDiscarded)
{
    std::vector<KeptWork> kept;
    if (!m_slot)
        return kept;
    // Previously held orphans are let go before the folder is read again, so their locks can be
    // taken again and they are offered once more.
    Release();
    // Discarded copies past their keep time are deleted first, so they are never offered.
    m_folder.PruneDiscarded(std::chrono::system_clock::now());
    // The orphans stay in m_held, which keeps their locks for as long as they are offered.
    m_held = m_folder.Orphans();
    for (const RecoveryFolder::Orphan& orphan : m_held)
        kept.push_back({orphan.file, orphan.work, false});
    if (withDiscarded)
        for (RecoveryFolder::DiscardedCopy& copy : m_folder.Discarded())
            kept.push_back({std::move(copy.file), std::move(copy.work), true});
    return kept;
}

bool RecoveryCopy::Recover(const KeptWork& kept)
{
    if (!m_slot)
        return false;
    // A copy of the work it replaces, still on its way, would land over it.
    m_writer->Flush();
    // The kept file is renamed onto this program's slot file.
    if (!RecoveryFolder::Adopt(kept.file, *m_slot))
        return false;
    // Dropping the orphan's entry also drops its lock.
    std::erase_if(m_held, [&](const RecoveryFolder::Orphan& orphan) { return orphan.file == kept.file; });
    m_schedule.Copied();
    // The copy now on the disk is the recovered work, so it counts as copied and as existing.
    m_bCopyMayExist = true;
    return true;
}

void RecoveryCopy::Discard(const KeptWork& kept)
{
    // A copy already among the discarded ones stays where it is; only its held entry goes.
    if (!kept.discarded)
        m_folder.Discard(kept.file);
    std::erase_if(m_held, [&](const RecoveryFolder::Orphan& orphan) { return orphan.file == kept.file; });
}

void RecoveryCopy::Release()
{
    m_held.clear();
}

RecoveredWork RecoveryCopy::Snapshot(const WorkState& work) const
{
    // The project bytes and path are copied, because WorkState only views them. The time is in
    // milliseconds since the epoch.
    return {std::vector<std::uint8_t>(work.project.begin(), work.project.end()), work.currentScreen,
            std::u16string(work.projectPath), QDateTime::currentMSecsSinceEpoch()};
}

void RecoveryCopy::DiscardWork(const WorkState& work)
{
    if (!m_slot)
        return;
    // The copy is stored under this program's copy file name in the discarded folder.
    m_folder.WriteDiscarded(m_slot->file.filename(), EncodeRecoveredWork(Snapshot(work)));
    m_schedule.Copied();
    m_writer->Remove();
    // Cleared so that a failure reported after this is ignored by Settle.
    m_bCopyMayExist = false;
}

void RecoveryCopy::Changed(bool unsaved, Clock::time_point now)
{
    if (!m_writer)
        return;
    // Settling first brings the problem state up to date before the schedule changes.
    Settle();
    if (unsaved) {
        m_schedule.Changed(now);
        return;
    }
    // Saved work is protected by its file.
    m_copyProblem.reset();
    m_schedule.Copied();
    // Removal is asked for only when a copy may be on the disk.
    if (m_bCopyMayExist)
        m_writer->Remove();
    m_bCopyMayExist = false;
}

std::optional<RecoveryCopy::Clock::time_point> RecoveryCopy::NextDue()
{
    if (!m_writer)
        return std::nullopt;
    Settle();
    return m_schedule.NextDue();
}

void RecoveryCopy::WriteIfDue(const std::function<WorkState()>& work, Clock::time_point now)
{
    if (!m_writer)
        return;
    Settle();
    if (!m_schedule.Due(now))
        return;
    // work() is called only when a copy is due, so the snapshot is taken only then.
    m_writer->Write(Snapshot(work()));
    m_schedule.Copied();
    // Remembered so that a failure of this copy can be passed to the schedule.
    m_askedAt = now;
    m_bCopyMayExist = true;
}

void RecoveryCopy::Flush()
{
    if (m_writer)
        m_writer->Flush();
}

std::filesystem::path RecoveryCopy::File() const
{
    // An empty path when the folder could not be claimed.
    return m_slot ? m_slot->file : std::filesystem::path();
}
