#pragma once

#include "device/transfer_clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A clock that never waits: a wait only moves its time on, so that the fan's pauses take no time.
// Usable from any thread. While held, the waits of other threads than the one that made it (the
// transfer's worker) stop until it is released, so that a test sees the window while a transfer
// runs, or stops it at the chunk it chooses.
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
        if (m_held && std::this_thread::get_id() != m_owner) {
            if (m_passing > 0) {
                --m_passing;
            } else {
                m_bHolding = true;
                m_released.notify_all();
                m_released.wait(lock, [this] { return !m_held; });
                m_bHolding = false;
            }
        }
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

    // The waits of other threads stop, once `passing` more of them have passed.
    void Hold(int passing = 0)
    {
        const std::lock_guard lock(m_mutex);
        m_held = true;
        m_passing = passing;
    }
    // Whether another thread is stopped in a wait now.
    bool Holding() const
    {
        const std::lock_guard lock(m_mutex);
        return m_bHolding;
    }
    // Returns when another thread has stopped in a wait; false when none has within the limit.
    bool AwaitHolding(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::unique_lock lock(m_mutex);
        return m_released.wait_for(lock, limit, [this] { return m_bHolding; });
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
    int m_passing = 0;
    bool m_bHolding = false;
};
