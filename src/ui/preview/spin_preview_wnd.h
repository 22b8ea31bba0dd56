#pragma once

#include "model/project_observer.h"
#include "ui/preview/spin_preview_canvas.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

class Project;
class ScreenList;

// The spin preview: a window beside the main window that plays the screens in their order, round
// and round, drawn as the fan shows them, with play and pause, a step either way and the rate in
// screens per second. The screen shown is marked in the list, and every change of the screens
// (a stroke as it is drawn, screens inserted, deleted or moved) shows at once. While the window is
// hidden it watches nothing and no timer runs. The keys of the playback work wherever the focus is
// in the window: the picture holds it, and the rate box only while the rate is typed, up to Enter.
class CSpinPreviewWnd : public QWidget, private ProjectObserver {
    Q_OBJECT

public:
    // The project's screens, marked in `list` as they are shown.
    CSpinPreviewWnd(Project& project, ScreenList& list, QWidget* parent = nullptr);
    ~CSpinPreviewWnd() override;

    // Opens the window, or brings it to the front, playing from the first screen.
    void Open();
    void Play();
    void Pause();
    void TogglePlay();
    // Shows the screen `steps` on (back for a negative number) and pauses.
    void Step(int steps);
    // The rate, taken into the range the control offers.
    void SetRate(double screensPerSecond);
    double Rate() const { return m_rate.value(); }
    // The direction the fan turns, shown under the picture; the picture is the same either way.
    void SetCounterClockwise(bool counterClockwise);
    // The texts in the current language.
    void Retranslate();

    bool IsPlaying() const { return m_bPlaying; }
    bool IsTimerRunning() const { return m_timer.isActive(); }
    // The screen shown, −1 for none.
    int ShownScreen() const { return m_nShown; }
    const SpinPreviewCanvas& Canvas() const { return m_canvas; }
    QToolButton& PlayButton() { return m_btnPlay; }
    QToolButton& BackButton() { return m_btnBack; }
    QToolButton& ForwardButton() { return m_btnForward; }
    QLabel& DirectionLabel() { return m_direction; }
    QDoubleSpinBox& RateBox() { return m_rate; }

signals:
    void VisibilityChanged(bool visible);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Space plays and pauses, Left and Right step; false for any other key.
    bool OnPlaybackKey(const QKeyEvent& event);
    void ProjectChanged(const ProjectChange& change) override;
    void Show(int screen);
    void ShowPlayState();
    void Advance();

    Project& m_project;
    ScreenList& m_list;
    SpinPreviewCanvas m_canvas;
    QToolButton m_btnBack;
    QToolButton m_btnPlay;
    QToolButton m_btnForward;
    QLabel m_position;
    QLabel m_rateLabel;
    QDoubleSpinBox m_rate;
    QLabel m_direction;
    QTimer m_timer;
    int m_nShown = -1;
    bool m_bPlaying = false;
    bool m_bCounterClockwise = false;
};
