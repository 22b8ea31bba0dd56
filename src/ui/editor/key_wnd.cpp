/*
 * Draws a scrolling grid of symbol keys and turns a click on a key into a KeyChar signal. m_grid
 * holds the layout, the visible cells and the first row shown, and after each resize or load it
 * hands back the scroll bar's geometry and range. m_feedback tracks the lit key through press,
 * move, release and leave. Each mouse handler records the lit key before calling m_feedback and
 * then repaints only the old and new keys' rectangles. Drawing uses client coordinates, offset
 * from the frame border by ClientRect.
 */
#include "ui/editor/key_wnd.h"

#include "res/resources.h"
#include "ui/common/scroll_wnd.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QRect ToQRect(const Rect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// The key labels' font: a 20-pixel sans-serif face drawn without smoothing, as the labels were
// designed for; symbols the face lacks come from whichever installed font has them.
QFont LabelFont()
{
    QFont font(QString::fromUtf16(u"\u5B8B\u4F53"));
    font.setPixelSize(20);
    font.setWeight(QFont::Normal);
    font.setFixedPitch(false);
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    return font;
}

} // namespace

// The key pixmaps are made at the widget's device pixel ratio, so they stay sharp on scaled
// screens.
CKeyWnd::CKeyWnd(QWidget* parent)
    : QFrame(parent)
    , m_font(LabelFont())
    , m_wndScroll(Qt::Vertical, this)
    , m_bmpKey(ResourcePixmap(kBmpKey, kKeyImageSize, devicePixelRatioF()))
    , m_bmpKeyHot(ResourcePixmap(kBmpKeyHot, kKeyImageSize, devicePixelRatioF()))
    , m_grid(kKeyImageSize, kKeyImageSize)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    m_wndScroll.setFocusPolicy(Qt::NoFocus);
    m_wndScroll.setObjectName(QStringLiteral("bar%1").arg(kScrollBarId));
    connect(&m_wndScroll, &QAbstractSlider::actionTriggered, this, &CKeyWnd::OnVScroll);
    // The grid and bar are laid out once at construction, before any keys are loaded.
    ApplyBar(m_grid.Resize(ClientRect().width(), ClientRect().height()));
}

// Reparents, places and shows the widget, and always reports success.
bool CKeyWnd::Create(QWidget* parent, const QRect& rect, int controlId)
{
    setParent(parent);
    setGeometry(rect);
    m_nControlId = controlId;
    show();
    return true;
}

void CKeyWnd::LoadKeys()
{
    m_keys = SymbolKeys();
    ApplyBar(m_grid.LoadKeys(static_cast<int>(m_keys.size()), ClientRect().width(), ClientRect().height()));
    // Any lit or pressed key is dropped, because the keys it pointed at may have changed.
    m_feedback.Leave();
    Redraw();
}

void CKeyWnd::ApplyBar(const KeyScrollBar& bar)
{
    m_wndScroll.setGeometry(ToQRect(bar.bar).translated(ClientRect().topLeft()));
    // The bar's range is of first rows: the last full page starts at the rows less a page.
    m_wndScroll.setRange(0, std::max(0, bar.maximum - bar.page + 1));
    // A page of at least 1 keeps the page step valid.
    m_wndScroll.setPageStep(std::max(1, bar.page));
    m_wndScroll.setSingleStep(1);
    m_wndScroll.setSliderPosition(m_grid.FirstRow());
    m_wndScroll.setEnabled(bar.enabled);
}

void CKeyWnd::OnVScroll(int action)
{
    const auto request = ScrollRequestOfAction(action);
    // Scroll reports whether the first row changed, and the grid is repainted only then.
    if (request && m_grid.Scroll(*request, m_wndScroll.sliderPosition()))
        Redraw();
    // The bar would go on to its own idea of the step; it ends at the first row shown.
    m_wndScroll.setSliderPosition(m_grid.FirstRow());
}

void CKeyWnd::Redraw()
{
    // The feedback is told of the redraw before the repaint is queued.
    m_feedback.Redrawn();
    update();
}

void CKeyWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ApplyBar(m_grid.Resize(ClientRect().width(), ClientRect().height()));
    Redraw();
}

void CKeyWnd::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The clip keeps the cells off the frame's border.
    painter.setClipRect(ClientRect());
    painter.translate(ClientRect().topLeft());
    painter.fillRect(ToQRect(m_grid.BackgroundRect()), ToQColor(m_crBack));
    for (const KeyCell& cell : m_grid.VisibleCells()) {
        // A cell with no key (negative) is filled with the background.
        if (cell.key < 0)
            painter.fillRect(ToQRect(cell.rect), ToQColor(m_crBack));
        else
            DrawKey(painter, cell.key, cell.rect, cell.key == m_feedback.LitKey());
    }
}

void CKeyWnd::DrawKey(QPainter& painter, int key, const Rect& rect, bool highlighted) const
{
    painter.drawPixmap(rect.left, rect.top, highlighted ? m_bmpKeyHot : m_bmpKey);
    painter.setFont(m_font);
    painter.setPen(ToQColor(kLabelColour));
    painter.drawText(ToQRect(rect), Qt::AlignCenter | Qt::TextSingleLine,
                     QString(QChar(m_keys[static_cast<std::size_t>(key)])));
}

void CKeyWnd::UpdateLook(int previousLit)
{
    // When the lit key has not changed, nothing is repainted.
    if (previousLit == m_feedback.LitKey())
        return;
    for (int key : {previousLit, m_feedback.LitKey()})
        if (const Rect rect = m_grid.KeyRect(key); !rect.IsEmpty())
            update(ToQRect(rect).translated(ClientRect().topLeft()));
}

int CKeyWnd::KeyAt(const QPointF& position) const
{
    // toPoint rounds to the nearest pixel before the border offset is taken off.
    const QPoint client = position.toPoint() - ClientRect().topLeft();
    return m_grid.HitTest({client.x(), client.y()});
}

// The keyboard keeps its mouse messages: a press passed on to the dialog would take the release
// with it.
void CKeyWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int lit = m_feedback.LitKey();
        m_feedback.Press(KeyAt(event->position()));
        UpdateLook(lit);
    }
    event->accept();
}

void CKeyWnd::mouseMoveEvent(QMouseEvent* event)
{
    const int lit = m_feedback.LitKey();
    m_feedback.Move(KeyAt(event->position()));
    UpdateLook(lit);
    event->accept();
}

void CKeyWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int lit = m_feedback.LitKey();
        // Release gives the index of the key to send, or a negative value when the release was not
        // on the pressed key.
        const int sent = m_feedback.Release(KeyAt(event->position()));
        UpdateLook(lit);
        if (sent >= 0)
            emit KeyChar(m_keys[static_cast<std::size_t>(sent)]);
    }
    event->accept();
}

void CKeyWnd::leaveEvent(QEvent* event)
{
    const int lit = m_feedback.LitKey();
    m_feedback.Leave();
    UpdateLook(lit);
    // The base class still gets the leave event after the lit key is cleared.
    QFrame::leaveEvent(event);
}
