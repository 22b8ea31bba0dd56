/*
 * Adapts a ScrollModel to a Qt scroll area. Bar actions, the wheel and ScrollToPosition are each
 * turned into a target position by the model, stored in the model first and then pushed to the Qt
 * bars. The bars' value change makes QAbstractScrollArea call scrollContentsBy, which moves the
 * viewport's pixels. Painting goes through an image of the viewport in device pixels, with the
 * origin shifted by the position.
 */
#include "ui/common/scroll_wnd.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

std::optional<unsigned> ScrollRequestOfAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return kScrollLineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return kScrollLineDown;
    case QAbstractSlider::SliderPageStepSub:
        return kScrollPageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return kScrollPageDown;
    case QAbstractSlider::SliderMove:
        return kScrollThumbTrack;
    case QAbstractSlider::SliderToMinimum:
        return kScrollTop;
    case QAbstractSlider::SliderToMaximum:
        return kScrollBottom;
    default:
        return std::nullopt;
    }
}

namespace {

void ShowAxis(QScrollBar* bar, const ScrollAxis& axis, int line)
{
    // The page step and single step are kept at least 1, so an empty window or a zero line size
    // still steps.
    bar->setRange(0, axis.Limit());
    bar->setPageStep(std::max(1, axis.visible));
    bar->setSingleStep(std::max(1, line));
    bar->setValue(axis.position);
}

} // namespace

CScrollWnd::CScrollWnd(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The buffer is filled white and drawn whole, so the system never needs to erase.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // Bar actions are sent through the model instead of letting the slider step by itself.
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnBarAction(Qt::Horizontal, action); });
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnBarAction(Qt::Vertical, action); });
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

bool CScrollWnd::Create(QWidget* parent, const QRect& rect, int controlId)
{
    setParent(parent);
    setGeometry(rect);
    m_nControlId = controlId;
    m_bCreated = true;
    // OnInitialUpdate runs after the geometry is set and m_bCreated is true, so a SetScrollSizes
    // call inside it already updates the bars.
    OnInitialUpdate();
    show();
    return true;
}

void CScrollWnd::SetScrollSizes(ScrollExtent sizeTotal, ScrollExtent sizeLine)
{
    const bool wasSet = m_scroll.SetScrollSizes(sizeTotal, sizeLine);
    // Before Create only the model takes the sizes; the bars follow on a later UpdateBars, such as
    // a resize.
    if (!m_bCreated)
        return;
    UpdateBars();
    if (!wasSet)
        viewport()->update();
}

void CScrollWnd::UpdateBars()
{
    // Showing or hiding a bar resizes the client area, which would bring us back here.
    if (m_bInsideUpdate)
        return;
    m_bInsideUpdate = true;
    const QSize client = contentsRect().size();
    m_scroll.UpdateBars({client.width(), client.height()}, BarThickness());
    ApplyBars();
    m_bInsideUpdate = false;
}

void CScrollWnd::ScrollToPosition(ScrollPoint pt)
{
    // The point is clamped to the model's range before it is stored, then pushed to the bars,
    // whose value change scrolls the pixels.
    m_scroll.SetPosition(m_scroll.ClampedPosition(pt));
    ApplyPosition();
}

void CScrollWnd::DoPaint()
{
    viewport()->repaint();
}

void CScrollWnd::OnPrepareDC(QPainter& painter)
{
    const ScrollPoint pos = GetScrollPosition();
    painter.translate(-pos.x, -pos.y);
}

bool CScrollWnd::OnScroll(unsigned code, int pos, bool bDoScroll)
{
    const ScrollPoint current = GetScrollPosition();
    // The model turns the request and the bar position into an absolute target. The difference
    // from the current position goes through OnScrollBy, so an override of OnScrollBy sees every
    // bar scroll.
    const ScrollPoint target = m_scroll.RequestedPosition(code, pos);
    const bool scrolled = OnScrollBy({target.x - current.x, target.y - current.y}, bDoScroll);
    if (scrolled && bDoScroll)
        DoPaint();
    return scrolled;
}

bool CScrollWnd::OnScrollBy(ScrollExtent sizeScroll, bool bDoScroll)
{
    const ScrollPoint target = m_scroll.PositionAfter(sizeScroll);
    // No movement reports false, so callers skip the repaint and a wheel event is ignored.
    if (target == GetScrollPosition())
        return false;
    if (bDoScroll) {
        m_scroll.SetPosition(target);
        ApplyPosition();
    }
    return true;
}

void CScrollWnd::OnHScroll(unsigned request, int pos)
{
    setFocus(Qt::OtherFocusReason);
    OnScroll(HorizontalScrollCode(request), pos, true);
}

void CScrollWnd::OnVScroll(unsigned request, int pos)
{
    setFocus(Qt::OtherFocusReason);
    OnScroll(VerticalScrollCode(request), pos, true);
}

void CScrollWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void CScrollWnd::paintEvent(QPaintEvent* event)
{
    // The buffer has the screen's own pixels, so that labels stay sharp on a high-density screen.
    const qreal ratio = viewport()->devicePixelRatioF();
    // A zero-sized viewport still gets a 1×1 buffer; at ratio 1.5, a 100×40 viewport gives a
    // 150×60 buffer.
    const QSize size = (QSizeF(viewport()->size().expandedTo(QSize(1, 1))) * ratio).toSize();
    if (m_bmpBuffer.size() != size || m_bmpBuffer.devicePixelRatio() != ratio) {
        m_bmpBuffer = QImage(size, QImage::Format_RGB32);
        m_bmpBuffer.setDevicePixelRatio(ratio);
    }
    // Only the part asked for is drawn again, so that a small change costs a small repaint.
    const QRect dirty = event->rect();
    {
        QPainter buffer(&m_bmpBuffer);
        buffer.setClipRect(dirty);
        buffer.fillRect(dirty, Qt::white);
        buffer.save();
        OnPrepareDC(buffer);
        OnDraw(buffer);
        buffer.restore();
    }
    QPainter screen(viewport());
    // The source rectangle is scaled by the ratio because the image is addressed in device pixels,
    // while dirty is in logical ones.
    screen.drawImage(QRectF(dirty), m_bmpBuffer, QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
}

void CScrollWnd::resizeEvent(QResizeEvent*)
{
    UpdateBars();
}

void CScrollWnd::wheelEvent(QWheelEvent* event)
{
    OnMouseWheel(event);
}

bool CScrollWnd::eventFilter(QObject* watched, QEvent* event)
{
    const bool overOwnBar = watched == horizontalScrollBar() || watched == verticalScrollBar();
    if (overOwnBar && event->type() == QEvent::Wheel) {
        // The bar's own wheel would step by its own idea of a line, and with Ctrl by pages.
        OnMouseWheel(static_cast<QWheelEvent*>(event));
        // Returning true keeps the bar from handling the wheel itself.
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void CScrollWnd::OnMouseWheel(QWheelEvent* event)
{
    const bool shiftOrCtrl = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const auto move = m_scroll.WheelMove(event->angleDelta().y(), shiftOrCtrl);
    // An ignored wheel event goes on to the parent widget.
    if (!move || !OnScrollBy(*move, true)) {
        event->ignore();
        return;
    }
    DoPaint();
    event->accept();
}

void CScrollWnd::scrollContentsBy(int dx, int dy)
{
    // Qt moves the existing pixels and repaints only the uncovered strip, so paintEvent redraws
    // just that part.
    viewport()->scroll(dx, dy);
}

void CScrollWnd::OnBarAction(Qt::Orientation orientation, int action)
{
    const auto request = ScrollRequestOfAction(action);
    if (!request)
        return;
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    if (orientation == Qt::Horizontal)
        OnHScroll(*request, bar->sliderPosition());
    else
        OnVScroll(*request, bar->sliderPosition());
    // The bar would go on to its own idea of the step; it ends where the model put it.
    const ScrollPoint pos = GetScrollPosition();
    bar->setSliderPosition(orientation == Qt::Horizontal ? pos.x : pos.y);
}

void CScrollWnd::ApplyBars()
{
    // Setting the policy, not the visibility, lets QAbstractScrollArea lay the viewport out around
    // the shown bars.
    setHorizontalScrollBarPolicy(m_scroll.Horizontal().shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(m_scroll.Vertical().shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ShowAxis(horizontalScrollBar(), m_scroll.Horizontal(), m_scroll.LineStep().cx);
    ShowAxis(verticalScrollBar(), m_scroll.Vertical(), m_scroll.LineStep().cy);
}

void CScrollWnd::ApplyPosition()
{
    horizontalScrollBar()->setValue(m_scroll.Horizontal().position);
    verticalScrollBar()->setValue(m_scroll.Vertical().position);
}

ScrollExtent CScrollWnd::BarThickness() const
{
    return {verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height()};
}
