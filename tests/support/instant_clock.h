#pragma once

#include "device/transfer_clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A clock that never waits: a wait only moves its time on, so that the fan's pauses take no time.
// Usable from any thread. While held, the waits of other threads than the one that made it (the
// transfer's worker) stop until it is released, so that a test sees the window while a transfer runs.
class InstantClock : public TransferClock {
public:
    ~InstantClock() override { Release(); }

    TimePoint Now() override
    {
        const std::lock_guard lock(m_mutex);
        ++m_reads;
        return m_now;
    }
    void Wait(std::chrono::milliseconds duration) override
    {
        std::unique_lock lock(m_mutex);
        m_released.wait(lock, [this] { return !m_held || std::this_thread::get_id() == m_owner; });
        m_now += duration;
    }

    void Advance(std::chrono::milliseconds duration)
    {
        const std::lock_guard lock(m_mutex);
        m_now += duration;
    }
    // How often the time was read; the presence polling reads it at each tick.
    int Reads() const
    {
        const std::lock_guard lock(m_mutex);
        return m_reads;
    }

    void Hold()
    {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void Release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_released.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    const std::thread::id m_owner = std::this_thread::get_id();
    TimePoint m_now{};
    int m_reads = 0;
    bool m_held = false;
};
