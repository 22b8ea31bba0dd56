/*
 * A top-level window that plays the project's screens on a SpinPreviewCanvas. A precise timer
 * steps to the next screen at the interval derived from the rate box. The buttons and the Space
 * and arrow keys play, pause and step, and project changes redraw the screen shown. The window
 * observes the project only from showEvent to hideEvent, and hiding also stops the timer and
 * clears the list's mark. Show is where the shown index, the canvas, the list's mark and the
 * position text change together.
 */
#include "ui/preview/spin_preview_wnd.h"

#include "app/vanecraft_app.h"
#include "editor/spin_preview_playback.h"
#include "lang/added_texts.h"
#include "lang/tool_tips.h"
#include "model/project.h"
#include "model/screen_list.h"
#include "platform/qt_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The picture's side when the window first opens.
constexpr int kInitialSide = 600;
constexpr int kBottomMargin = 6;

QString Added(AddedText text)
{
    return ToQString(CVanecraftApp::Instance().Text(text));
}

} // namespace

CSpinPreviewWnd::CSpinPreviewWnd(Project& project, ScreenList& list, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_project(project)
    , m_list(list)
{
    auto* controls = new QHBoxLayout;
    // Each of the three buttons gets a standard media icon from the style and is added to the
    // control row in this order.
    const std::pair<QToolButton*, QStyle::StandardPixmap> buttons[] = {
        {&m_btnBack, QStyle::SP_MediaSkipBackward},
        {&m_btnPlay, QStyle::SP_MediaPlay},
        {&m_btnForward, QStyle::SP_MediaSkipForward},
    };
    for (const auto& [button, icon] : buttons) {
        button->setIcon(style()->standardIcon(icon));
        // The keys belong to the window: Space plays and pauses wherever the last click was.
        button->setFocusPolicy(Qt::NoFocus);
        controls->addWidget(button);
    }
    // Only the play button shows a text, its Play or Pause label set by ShowPlayState.
    m_btnPlay.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_position.setMinimumWidth(60);
    controls->addWidget(&m_position);
    controls->addStretch(1);
    controls->addWidget(&m_direction);
    controls->addSpacing(12);
    controls->addWidget(&m_rateLabel);
    // This range is also what SetRate's value is held to.
    m_rate.setRange(kMinScreensPerSecond, kMaxScreensPerSecond);
    m_rate.setSingleStep(kScreensPerSecondStep);
    m_rate.setDecimals(1);
    m_rate.setValue(kDefaultScreensPerSecond);
    // Space and the arrows stay the playback's while the rate is typed; Enter gives the keys back.
    m_rate.installEventFilter(this);
    // Focus returns to the canvas only while the rate box still has it, so focus that has already
    // moved elsewhere is not pulled back.
    connect(&m_rate, &QDoubleSpinBox::editingFinished, this, [this] {
        if (m_rate.hasFocus())
            m_canvas.setFocus();
    });
    controls->addWidget(&m_rate);
    m_canvas.setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, kBottomMargin);
    layout->addWidget(&m_canvas, 1);
    auto* controlRow = new QWidget(this);
    controls->setContentsMargins(6, 0, 6, 0);
    controlRow->setLayout(controls);
    layout->addWidget(controlRow);
    // The window is sized so the canvas gets about kInitialSide in each direction: 600 high, plus
    // the layout's spacing, the control row's height and the bottom margin.
    resize(kInitialSide, kInitialSide + layout->spacing() + controlRow->sizeHint().height() + kBottomMargin);

    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CSpinPreviewWnd::Advance);
    connect(&m_btnPlay, &QToolButton::clicked, this, &CSpinPreviewWnd::TogglePlay);
    connect(&m_btnBack, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(&m_btnForward, &QToolButton::clicked, this, [this] { Step(1); });
    // Every rate change resets the timer's interval at once, also while it runs.
    connect(&m_rate, &QDoubleSpinBox::valueChanged, this, [this](double rate) {
        m_timer.setInterval(ScreenIntervalMs(rate));
    });
    m_timer.setInterval(ScreenIntervalMs(m_rate.value()));
    Retranslate();
}

// The window adds itself as an observer in showEvent, so it removes itself here as well as on
// hide.
CSpinPreviewWnd::~CSpinPreviewWnd()
{
    m_project.RemoveObserver(this);
}

void CSpinPreviewWnd::Open()
{
    // Each Open starts from the first screen, or from -1 when the project has no screens.
    m_nShown = m_project.Count() > 0 ? 0 : -1;
    // showNormal brings a minimized window back; show alone would leave it minimized.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    m_canvas.setFocus();
    // The first screen is drawn before Play starts the timer, so it shows for a full interval.
    Show(m_nShown);
    Play();
}

void CSpinPreviewWnd::Play()
{
    m_bPlaying = true;
    // Played while hidden, only the flag is set; showEvent starts the timer when the window
    // appears.
    if (isVisible())
        m_timer.start();
    ShowPlayState();
}

void CSpinPreviewWnd::Pause()
{
    m_bPlaying = false;
    m_timer.stop();
    ShowPlayState();
}

void CSpinPreviewWnd::TogglePlay()
{
    if (m_bPlaying)
        Pause();
    else
        Play();
}

void CSpinPreviewWnd::Step(int steps)
{
    Pause();
    // Stepping always pauses first, so the screen stepped to stays shown.
    Show(ScreenSteppedBy(m_nShown, steps, m_project.Count()));
}

void CSpinPreviewWnd::SetRate(double screensPerSecond)
{
    m_rate.setValue(screensPerSecond);
}

void CSpinPreviewWnd::SetCounterClockwise(bool counterClockwise)
{
    m_bCounterClockwise = counterClockwise;
    const ToolTipTexts& tips = CVanecraftApp::Instance().m_languages.CurrentTips();
    // An arrow glyph for the direction comes before the tool-tip text for that direction.
    m_direction.setText((counterClockwise ? QStringLiteral("\u21BA ") : QStringLiteral("\u21BB ")) +
                        ToQString(tips.Text(counterClockwise ? kTipCounterClockwise : kTipClockwise)));
}

void CSpinPreviewWnd::Retranslate()
{
    setWindowTitle(Added(AddedText::SpinPreviewTitle));
    m_btnBack.setToolTip(Added(AddedText::SpinPreviewStepBack) + QStringLiteral(" (\u2190)"));
    m_btnForward.setToolTip(Added(AddedText::SpinPreviewStepForward) + QStringLiteral(" (\u2192)"));
    m_rateLabel.setText(Added(AddedText::SpinPreviewRate));
    // The direction text is set again from the stored direction, because its words come from the
    // current language.
    SetCounterClockwise(m_bCounterClockwise);
    ShowPlayState();
}

void CSpinPreviewWnd::ShowPlayState()
{
    m_btnPlay.setIcon(style()->standardIcon(m_bPlaying ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    const QString text = Added(m_bPlaying ? AddedText::SpinPreviewPause : AddedText::SpinPreviewPlay);
    m_btnPlay.setText(text);
    m_btnPlay.setToolTip(text + QStringLiteral(" (Space)"));
}

void CSpinPreviewWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_project.AddObserver(this);
    const int count = m_project.Count();
    // The screens may have changed while the window was hidden and not observing. A shown index of
    // 7 with only 5 screens left is clamped to 4.
    Show(count > 0 ? std::clamp(m_nShown, 0, count - 1) : -1);
    if (m_bPlaying)
        m_timer.start();
    emit VisibilityChanged(true);
}

void CSpinPreviewWnd::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
    m_project.RemoveObserver(this);
    // -1 clears the list's mark of the previewed screen.
    m_list.SetPreviewedItem(-1);
    emit VisibilityChanged(false);
}

bool CSpinPreviewWnd::OnPlaybackKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Space:
        TogglePlay();
        return true;
    case Qt::Key_Left:
        Step(-1);
        return true;
    case Qt::Key_Right:
        Step(1);
        return true;
    default:
        return false;
    }
}

bool CSpinPreviewWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Only the playback keys are taken from the rate box. Digits and other keys still reach it for
    // typing the rate.
    if (watched == &m_rate && event->type() == QEvent::KeyPress && OnPlaybackKey(static_cast<QKeyEvent&>(*event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void CSpinPreviewWnd::keyPressEvent(QKeyEvent* event)
{
    if (OnPlaybackKey(*event))
        return;
    // Escape and F5 close the window; hideEvent then stops the timer and the observing.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F5:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CSpinPreviewWnd::ProjectChanged(const ProjectChange& change)
{
    if (!change.TouchesScreens())
        return;
    // The index to show is worked out from the change and the new screen count before deciding
    // whether to redraw.
    const int next = ShownAfterChange(m_nShown, change, m_project.Count());
    // A stroke on another screen changes nothing here.
    if (change.kind == ProjectChange::Kind::Content && change.index != next)
        return;
    // Any other change that touches the screens redraws at the index ShownAfterChange gave.
    Show(next);
}

void CSpinPreviewWnd::Advance()
{
    // Each timer tick shows the screen one step on, by the same rule as the forward button.
    Show(ScreenSteppedBy(m_nShown, 1, m_project.Count()));
}

void CSpinPreviewWnd::Show(int screen)
{
    m_nShown = screen;
    // The colours start zero-filled; when Screen gives no data (as for -1), the canvas is drawn
    // from these zeros.
    std::array<COLORREF, kScreenPixels> colours{};
    if (const std::uint8_t* packed = m_project.Screens().Screen(screen))
        m_project.Screens().UnpackPixels(packed, colours.data());
    m_canvas.ShowScreen(colours);
    m_list.SetPreviewedItem(screen);
    // The position is 1-based: screen 2 of 10 reads "<3> / 10". With no screen it is empty.
    m_position.setText(screen >= 0 ? QStringLiteral("<%1> / %2").arg(screen + 1).arg(m_project.Count()) : QString());
}
