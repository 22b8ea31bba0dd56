#include "app/spin_preview_button.h"

#include "app/spin_preview_wnd.h"
#include "res/resources.h"

#include <QRadioButton>

namespace {

constexpr int kButtonSize = 30;
constexpr int kIconSize = 24;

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
    connect(&m_counterClockwise, &QRadioButton::toggled, this, [this](bool counterClockwise) {
        if (m_pPreview)
            m_pPreview->SetCounterClockwise(counterClockwise);
    });
}

SpinPreviewButton::~SpinPreviewButton() = default;

void SpinPreviewButton::Toggle()
{
    if (m_pPreview && m_pPreview->isVisible()) {
        m_pPreview->close();
        return;
    }
    if (!m_pPreview) {
        m_pPreview = std::make_unique<CSpinPreviewWnd>(m_list, &m_window);
        connect(m_pPreview.get(), &CSpinPreviewWnd::VisibilityChanged, this, &QToolButton::setChecked);
    }
    m_pPreview->SetCounterClockwise(m_counterClockwise.isChecked());
    m_pPreview->Open();
    setChecked(true);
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
