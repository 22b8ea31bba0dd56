/*
 * A worker thread waits on one condition variable for a pending request, takes it out under the
 * mutex, and carries it out with the mutex released, so newer requests can replace the pending one
 * meanwhile. The busy flag and the empty slot together let Flush know when nothing is left.
 */
#include "app/recovery_writer.h"

#include "platform/safe_file.h"

#include <system_error>

RecoveryWriter::RecoveryWriter(std::filesystem::path target, Reporter reported)
    : m_target(std::move(target))
    , m_reported(std::move(reported))
    , m_thread([this] { Run(); })
{
}

RecoveryWriter::~RecoveryWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bEnding = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void RecoveryWriter::Write(RecoveredWork work)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(work);
    }
    m_changed.notify_all();
}

void RecoveryWriter::Remove()
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = Removal{};
    }
    m_changed.notify_all();
}

void RecoveryWriter::Flush()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_pending && !m_bBusy; });
}

void RecoveryWriter::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // When ending, a request still pending is carried out first, and the thread returns only
        // once the slot is empty.
        m_changed.wait(lock, [this] { return m_pending || m_bEnding; });
        if (!m_pending)
            return;
        const Request request = std::move(*m_pending);
        m_pending.reset();
        m_bBusy = true;
        lock.unlock();
        Carry(request);
        lock.lock();
        m_bBusy = false;
        m_changed.notify_all();
    }
}

void RecoveryWriter::Carry(const Request& request)
{
    if (std::holds_alternative<Removal>(request)) {
        std::error_code ignored;
        std::filesystem::remove(m_target, ignored);
        return;
    }
    const std::vector<std::uint8_t> bytes = EncodeRecoveredWork(std::get<RecoveredWork>(request));
    m_reported(WriteFileSafely(m_target, bytes, InPlaceFallback::Never, FileReaders::OwnerOnly));
}
