#include "ui/editor/edit_cbmp_wnd.h"

#include <QResizeEvent>

CEditCBmpWnd::CEditCBmpWnd(CMakeCBmpWnd* frame, EditorSettings& settings, QWidget* parent)
    : QWidget(parent)
    , m_wndView(frame, settings)
{
    m_wndView.Create(this, QRect(), kEditViewId);
    setFocusProxy(&m_wndView);
}

void CEditCBmpWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Two pixels larger than the host, so that the view's right and bottom edges stay out of sight.
    m_wndView.setGeometry(0, 0, event->size().width() + 2, event->size().height() + 2);
}
