#include "ui/preview/spin_preview_button.h"

#include "app/main_layout.h"
#include "editor/spin_preview_placement.h"
#include "res/resources.h"
#include "ui/preview/spin_preview_wnd.h"

#include <QRadioButton>
#include <QScreen>

namespace {

constexpr int kButtonSize = 30;
constexpr int kIconSize = 24;

// A preview beside the main window may open with its picture up to this much smaller (400 of its
// 600 pixels) rather than over the main window.
constexpr int kSmallerBesideBy = 200;

} // namespace

SpinPreviewButton::SpinPreviewButton(QWidget& window, Project& project, ScreenList& list, QRadioButton& counterClockwise)
    : QToolButton(&window)
    , m_window(window)
    , m_project(project)
    , m_list(list)
    , m_counterClockwise(counterClockwise)
{
    setIcon(ResourceIcon(kBmpSpinPreview));
    setIconSize(QSize(kIconSize, kIconSize));
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    connect(&m_counterClockwise, &QRadioButton::toggled, this, [this](bool counterClockwise) {
        if (m_pPreview)
            m_pPreview->SetCounterClockwise(counterClockwise);
    });
}

SpinPreviewButton::~SpinPreviewButton() = default;

void SpinPreviewButton::Toggle()
{
    if (m_pPreview && m_pPreview->isVisible() && !m_pPreview->isMinimized()) {
        m_pPreview->close();
        return;
    }
    if (!m_pPreview) {
        m_pPreview = std::make_unique<CSpinPreviewWnd>(m_project, m_list, &m_window);
        connect(m_pPreview.get(), &CSpinPreviewWnd::VisibilityChanged, this, &QToolButton::setChecked);
        PlacePreview();
    }
    m_pPreview->SetCounterClockwise(m_counterClockwise.isChecked());
    m_pPreview->Open();
    setChecked(true);
}

void SpinPreviewButton::PlacePreview()
{
    const QScreen* screen = m_window.screen();
    if (!screen)
        return;
    // Until it is first shown the preview has no frame: it will have the main window's.
    const QRect frame = m_window.frameGeometry();
    const QRect client = m_window.geometry();
    const QMargins decorations(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom());
    const QSize preferred = m_pPreview->size().grownBy(decorations);
    const QRect placed = PlaceSpinPreview(screen->availableGeometry(), frame,
                                          m_window.mapToGlobal(QPoint(0, BelowTopRow())).y(), preferred,
                                          preferred - QSize(kSmallerBesideBy, kSmallerBesideBy));
    m_pPreview->resize(placed.size().shrunkBy(decorations));
    m_pPreview->move(placed.topLeft());
}

void SpinPreviewButton::Place(const QRect& group)
{
    setGeometry(group.right() + 1 - kButtonSize, group.center().y() - kButtonSize / 2, kButtonSize, kButtonSize);
    // Over the end of the radio buttons' line, where their labels do not reach.
    raise();
}

void SpinPreviewButton::Retranslate()
{
    if (m_pPreview)
        m_pPreview->Retranslate();
}
