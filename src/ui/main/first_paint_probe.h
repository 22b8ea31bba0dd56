#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QWidget;

// Watches a window for its first paint, for measuring start-up and taking the README's picture:
// with SPINVANE_STARTUP_TIME set, the time from the program's start to the first painted window is
// written to the error output; with SPINVANE_SCREENSHOT set to a file name, the painted window is
// saved there as a picture and closed. Without either variable it does nothing.
class FirstPaintProbe : public QObject {
public:
    // `started` runs from the program's start.
    FirstPaintProbe(QWidget& window, const QElapsedTimer& started);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Report();

    QWidget& m_window;
    const QElapsedTimer& m_started;
    bool m_bReportTime;
    QString m_strScreenshot;
};
