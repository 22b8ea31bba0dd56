#pragma once

#include "frame/scroll_model.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <optional>

class QPainter;

// The request of a scroll bar's action (QAbstractSlider::SliderAction); nothing for an action
// that is not a request.
std::optional<unsigned> ScrollRequestOfAction(int action);

// The base of the two scrolling views: a content size larger or smaller than the window, the
// window's own bars shown only while the content does not fit, scrolling that moves the pixels on
// screen, and painting through an off-screen buffer in content coordinates.
class CScrollWnd : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CScrollWnd(QWidget* parent = nullptr);

    // Makes the window a child of `parent` at `rect` (client pixels of the parent) with the control
    // id, then lets the view set itself up (OnInitialUpdate) and shows it.
    bool Create(QWidget* parent, const QRect& rect, int controlId);
    bool IsCreated() const { return m_bCreated; }
    int ControlId() const { return m_nControlId; }

    void SetScrollSizes(ScrollExtent sizeTotal, ScrollExtent sizeLine);
    ScrollPoint GetScrollPosition() const { return m_scroll.Position(); }
    void ScrollToPosition(ScrollPoint pt);
    // Paints the window at once, without waiting for a paint message.
    void DoPaint();
    void UpdateBars();

    const ScrollModel& Scroll() const { return m_scroll; }

protected:
    // Shifts the drawing origin by the scroll position, so that views draw in content coordinates.
    virtual void OnPrepareDC(QPainter& painter);
    virtual void OnDraw(QPainter& painter) = 0;
    virtual void OnInitialUpdate() = 0;
    virtual bool OnScroll(unsigned code, int pos, bool bDoScroll);
    virtual bool OnScrollBy(ScrollExtent sizeScroll, bool bDoScroll);
    // The bars' notifications: the view takes the keyboard focus, then scrolls.
    void OnHScroll(unsigned request, int pos);
    void OnVScroll(unsigned request, int pos);

    // A quick second press arrives as a double-click; a view without a double-click of its own
    // takes it as the press it is.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The wheel over the window's own bars goes by the same rule as over the view.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Scrolls as one wheel message asks and accepts it, or ignores it when the rule leaves it to
    // the windows around.
    void OnMouseWheel(QWheelEvent* event);
    void OnBarAction(Qt::Orientation orientation, int action);
    // Shows the model's bars and positions on the window's own bars; the pixels follow.
    void ApplyBars();
    void ApplyPosition();
    ScrollExtent BarThickness() const;

    ScrollModel m_scroll;
    QImage m_bmpBuffer;
    bool m_bInsideUpdate = false;
    bool m_bCreated = false;
    int m_nControlId = 0;
};
