#include "app/recovery_copy.h"

#include <QDateTime>

#include <cstdio>

RecoveryCopy::RecoveryCopy(std::filesystem::path folder)
    : m_folder(std::move(folder))
    , m_slot(m_folder.ClaimSlot())
{
    if (m_slot)
        m_writer = std::make_unique<RecoveryWriter>(m_slot->file);
    else
        std::fprintf(stderr, "Spinvane: the recovery folder %s cannot be used; no recovery copies are made in this run.\n",
                     m_folder.Path().string().c_str());
}

RecoveryCopy::~RecoveryCopy()
{
    if (m_writer)
        m_writer->Remove();
    // The writer finishes the removal before the lock goes with the slot.
    m_writer.reset();
}

std::optional<RecoveredWork> RecoveryCopy::OfferOrphans(const std::function<bool(const RecoveredWork&)>& accept)
{
    m_folder.PruneDiscarded(std::chrono::system_clock::now());
    for (RecoveryFolder::Orphan& orphan : m_folder.Orphans()) {
        if (!accept(orphan.work)) {
            m_folder.Discard(orphan);
            continue;
        }
        // The copy stays on the disk, now as this program's own, until the work is saved.
        if (m_slot && RecoveryFolder::Adopt(orphan, *m_slot))
            m_bCopyMayExist = true;
        return std::move(orphan.work);
    }
    return std::nullopt;
}

void RecoveryCopy::Changed(bool unsaved, Clock::time_point now)
{
    if (!m_writer)
        return;
    if (unsaved) {
        m_schedule.Changed(now);
        return;
    }
    m_schedule.Copied();
    if (m_bCopyMayExist)
        m_writer->Remove();
    m_bCopyMayExist = false;
}

std::optional<RecoveryCopy::Clock::time_point> RecoveryCopy::NextDue() const
{
    return m_writer ? m_schedule.NextDue() : std::nullopt;
}

void RecoveryCopy::WriteIfDue(const std::function<WorkState()>& work, Clock::time_point now)
{
    if (!m_writer || !m_schedule.Due(now))
        return;
    const WorkState state = work();
    m_writer->Write({std::vector<std::uint8_t>(state.project.begin(), state.project.end()), state.currentScreen,
                     std::u16string(state.projectPath), QDateTime::currentMSecsSinceEpoch()});
    m_schedule.Copied();
    m_bCopyMayExist = true;
}

void RecoveryCopy::Flush()
{
    if (m_writer)
        m_writer->Flush();
}

std::filesystem::path RecoveryCopy::File() const
{
    return m_slot ? m_slot->file : std::filesystem::path();
}

bool RecoveryCopy::Active() const
{
    return m_writer && !m_writer->Stopped();
}
