/*
 * Installs itself as an event filter on the window only when one of its two environment variables
 * is set. At the window's first Paint it removes itself and schedules Report, which writes the
 * elapsed time and/or saves a grab of the window to the file and then closes the window.
 */
#include "ui/main/first_paint_probe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

FirstPaintProbe::FirstPaintProbe(QWidget& window, const QElapsedTimer& started)
    : m_window(window)
    , m_started(started)
    , m_bReportTime(!qEnvironmentVariableIsEmpty("SPINVANE_STARTUP_TIME"))
    , m_strScreenshot(qEnvironmentVariable("SPINVANE_SCREENSHOT"))
{
    if (m_bReportTime || !m_strScreenshot.isEmpty())
        m_window.installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Paint) {
        // Removing the filter at once means only the first paint is acted on; returning false lets
        // the paint go ahead.
        m_window.removeEventFilter(this);
        // The children paint in the same pass; the window is complete once it has returned.
        QTimer::singleShot(0, this, &FirstPaintProbe::Report);
    }
    return false;
}

void FirstPaintProbe::Report()
{
    if (m_bReportTime)
        std::fprintf(stderr, "first paint after %lld ms\n", static_cast<long long>(m_started.elapsed()));
    if (m_strScreenshot.isEmpty())
        return;
    // A failed save is reported, but the window is closed either way.
    if (!m_window.grab().save(m_strScreenshot))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(m_strScreenshot));
    m_window.close();
}
