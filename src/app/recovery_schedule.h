#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

// When the recovery copy is due: a few seconds after the last change, and while changes go on
// without such a pause, no later than a bound after the first change not yet copied. A copy that
// could not be written leaves the work waiting: it is tried again a few seconds after the next
// change, and a while after the failure when nothing changes.
class RecoverySchedule {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kQuiet = std::chrono::seconds(2);
    static constexpr Clock::duration kLongest = std::chrono::seconds(25);
    static constexpr Clock::duration kRetry = std::chrono::seconds(30);

    void Changed(Clock::time_point now)
    {
        if (!m_latest)
            m_latest = now + kLongest;
        m_quiet = now + kQuiet;
    }
    // The copy asked for at `asked` could not be written.
    void Failed(Clock::time_point asked)
    {
        m_latest = m_latest ? std::min(*m_latest, asked + kRetry) : asked + kRetry;
    }
    bool Due(Clock::time_point now) const
    {
        const auto due = NextDue();
        return due && now >= *due;
    }
    // When the copy is due; nothing while nothing changed since the last copy.
    std::optional<Clock::time_point> NextDue() const
    {
        if (!m_latest)
            return std::nullopt;
        return m_quiet ? std::min(*m_quiet, *m_latest) : *m_latest;
    }
    // The copy was taken: nothing is due until the next change.
    void Copied()
    {
        m_latest.reset();
        m_quiet.reset();
    }

private:
    // No later than this.
    std::optional<Clock::time_point> m_latest;
    // A pause after the last change.
    std::optional<Clock::time_point> m_quiet;
};
