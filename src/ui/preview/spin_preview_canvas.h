#pragma once

#include "editor/spin_preview_layout.h"
#include "model/screen_format.h"
#include "platform/colorref.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <span>

// The picture of the spinning fan in the spin preview window: the screen it is given, drawn as
// the fan shows it, filling the widget. The layout follows the widget's size.
class SpinPreviewCanvas : public QWidget {
    Q_OBJECT

public:
    explicit SpinPreviewCanvas(QWidget* parent = nullptr);

    // Draws the screen (32 rows of 256 colour values, row 0 first) at once and repaints.
    void ShowScreen(std::span<const COLORREF, kScreenPixels> colours);

    // The picture as last drawn, in device pixels.
    const QImage& Frame() const { return m_frame; }
    const SpinPreviewLayout& Layout() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawFrame();

    SpinPreviewLayout m_layout;
    std::array<COLORREF, kScreenPixels> m_colours{};
    QImage m_frame;
};
