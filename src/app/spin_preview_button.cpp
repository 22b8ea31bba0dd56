/*
 * A checkable tool button on the main window that opens and closes a spin preview of the screens.
 * The preview is created on the first click, parented to the main window and placed beside it.
 * After that, the button's checked state follows the preview's VisibilityChanged signal. The
 * preview's direction tracks the counter-clockwise radio button: it is set on every opening and
 * updated live while a preview exists. Place puts the button over the right end of the radio
 * buttons' group, and Retranslate passes a language change on to an existing preview.
 */
#include "app/spin_preview_button.h"

#include "app/spin_preview_wnd.h"
#include "res/resources.h"

#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kButtonSize = 30;
constexpr int kIconSize = 24;
constexpr int kGap = 8;

// Beside the main window on its right, where the preview leaves the editor in sight, as far as
// the screen has room for it there.
QPoint BesideWindow(const QWidget& window, const QWidget& preview)
{
    const QRect frame = window.frameGeometry();
    QPoint at(frame.right() + kGap, frame.top());
    // Without a screen the position stays unclamped, right of the frame and level with its top.
    if (const QScreen* screen = window.screen()) {
        const QRect room = screen->availableGeometry();
        // The right edge is kept on the screen, but the left edge wins when the preview is wider
        // than the screen, because max is applied last. Example: the screen spans 0 to 1919, the
        // preview is 400 wide and the frame's right is 1700: x = min(1708, 1520) = 1520.
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - preview.frameGeometry().width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - preview.frameGeometry().height())));
    }
    return at;
}

} // namespace

SpinPreviewButton::SpinPreviewButton(QWidget& window, ScreenList& list, QRadioButton& counterClockwise)
    : QToolButton(&window)
    , m_window(window)
    , m_list(list)
    , m_counterClockwise(counterClockwise)
{
    setIcon(ResourceIcon(kBmpSpinPreview));
    setIconSize(QSize(kIconSize, kIconSize));
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, &SpinPreviewButton::Toggle);
    // Only an existing preview is updated; a preview created later takes the radio's state in
    // Toggle.
    connect(&m_counterClockwise, &QRadioButton::toggled, this, [this](bool counterClockwise) {
        if (m_pPreview)
            m_pPreview->SetCounterClockwise(counterClockwise);
    });
}

SpinPreviewButton::~SpinPreviewButton() = default;

void SpinPreviewButton::Toggle()
{
    // A hidden or minimized preview is opened again rather than closed, so a click on a minimized
    // preview brings it back.
    if (m_pPreview && m_pPreview->isVisible() && !m_pPreview->isMinimized()) {
        m_pPreview->close();
        return;
    }
    if (!m_pPreview) {
        // The preview is kept after it closes and moved only here, so later openings do not place
        // it beside the window again.
        m_pPreview = std::make_unique<CSpinPreviewWnd>(m_list, &m_window);
        connect(m_pPreview.get(), &CSpinPreviewWnd::VisibilityChanged, this, &QToolButton::setChecked);
        m_pPreview->move(BesideWindow(m_window, *m_pPreview));
    }
    m_pPreview->SetCounterClockwise(m_counterClockwise.isChecked());
    m_pPreview->Open();
    setChecked(true);
}

void SpinPreviewButton::Place(const QRect& group)
{
    // Example: group right 299, centre y 50: the 30×30 button goes to (270, 35), its right edge on
    // the group's right edge.
    setGeometry(group.right() + 1 - kButtonSize, group.center().y() - kButtonSize / 2, kButtonSize, kButtonSize);
    // Over the end of the radio buttons' line, where their labels do not reach.
    raise();
}

void SpinPreviewButton::Retranslate()
{
    if (m_pPreview)
        m_pPreview->Retranslate();
}
