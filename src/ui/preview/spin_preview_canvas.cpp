/*
 * Keeps a copy of the last screen's colours and one rendered frame. ShowScreen copies the colours,
 * renders them at once and asks for a repaint. A resize rebuilds the layout for the widget's size
 * in device pixels and renders again. Painting only draws the finished frame at the top left.
 */
#include "ui/preview/spin_preview_canvas.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

SpinPreviewCanvas::SpinPreviewCanvas(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 160);
}

void SpinPreviewCanvas::ShowScreen(std::span<const COLORREF, kScreenPixels> colours)
{
    std::copy(colours.begin(), colours.end(), m_colours.begin());
    DrawFrame();
    update();
}

void SpinPreviewCanvas::DrawFrame()
{
    m_layout.Render(m_colours, m_frame);
    m_frame.setDevicePixelRatio(devicePixelRatioF());
}

void SpinPreviewCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_frame);
}

void SpinPreviewCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // On a screen of several device pixels to a pixel the layout is made for the device pixels.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
    // The frame is rendered again only when the size in device pixels changes. For example, 300 by
    // 300 at a ratio of 2 gives a 600 by 600 layout.
    if (pixels != m_layout.Size()) {
        m_layout = SpinPreviewLayout(pixels);
        DrawFrame();
    }
}
