#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

// When the recovery copy is due: a few seconds after the last change, and while changes go on
// without such a pause, no later than a bound after the first change not yet copied.
class RecoverySchedule {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kQuiet = std::chrono::seconds(2);
    static constexpr Clock::duration kLongest = std::chrono::seconds(25);

    void Changed(Clock::time_point now)
    {
        if (!m_firstUncopied)
            m_firstUncopied = now;
        m_lastChange = now;
    }
    bool Due(Clock::time_point now) const
    {
        return m_firstUncopied && (now - m_lastChange >= kQuiet || now - *m_firstUncopied >= kLongest);
    }
    // When the copy is due; nothing while nothing changed since the last copy.
    std::optional<Clock::time_point> NextDue() const
    {
        if (!m_firstUncopied)
            return std::nullopt;
        return std::min(m_lastChange + kQuiet, *m_firstUncopied + kLongest);
    }
    // The copy was taken: nothing is due until the next change.
    void Copied() { m_firstUncopied.reset(); }

private:
    std::optional<Clock::time_point> m_firstUncopied;
    Clock::time_point m_lastChange;
};
