/*
 * Each Changed restarts the single-shot timer, so write runs once, a moment after the last change.
 */
#include "app/settings_keeper.h"

SettingsKeeper::SettingsKeeper(std::function<void()> write, std::chrono::milliseconds moment)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(moment);
    QObject::connect(&m_timer, &QTimer::timeout, [write = std::move(write)] { write(); });
}

void SettingsKeeper::Changed()
{
    m_timer.start();
}
