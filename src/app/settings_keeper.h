#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

// Writes the settings a moment after they changed, so that a crash loses none of them: changes
// that come in a burst (a colour chosen after another, a project opened and added to the recent
// ones) are written once, when the burst is over.
class SettingsKeeper {
public:
    static constexpr std::chrono::milliseconds kMoment{500};

    explicit SettingsKeeper(std::function<void()> write, std::chrono::milliseconds moment = kMoment);

    // A setting changed: the settings are written a moment from now.
    void Changed();
    // Whether a write waits.
    bool Pending() const { return m_timer.isActive(); }
    // Nothing waits any more: the settings are written at exit anyway.
    void Cancel() { m_timer.stop(); }

private:
    QTimer m_timer;
};
