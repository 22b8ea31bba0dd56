#pragma once

#include "model/screen_format.h"
#include "platform/colorref.h"

#include <QImage>
#include <QPointF>
#include <QSize>

#include <cstdint>
#include <span>
#include <vector>

// The fan as the eye sees it while the blade turns: every LED lights a round spot on black, halfway
// across its own ring and at the middle of its column's angle (column 0 straight down from the
// centre, the columns going on clockwise), with the hole in the middle and the rings spaced as the
// editor's disc has them. Where the columns of an inner ring are narrower than a spot, the spots of
// neighbouring columns meet and the ring reads as a band, as it does on the fan.
//
// The layout is worked out once for a picture size: which LED's spot covers each pixel, and how
// strongly (its edge is smoothed over one pixel). Painting a screen then takes one look-up a pixel.
class SpinPreviewLayout {
public:
    // The disc fills the smaller side of a picture of `size` pixels, less a narrow black margin,
    // centred in it. An empty size gives an empty picture.
    explicit SpinPreviewLayout(QSize size = {});

    QSize Size() const { return m_size; }
    QPointF Centre() const { return m_centre; }
    double OuterRadius() const { return m_outerRadius; }
    double InnerRadius() const { return m_innerRadius; }
    // The distance from one ring's spots to the next ring's.
    double RingPitch() const { return m_ringPitch; }
    double SpotRadius() const { return m_spotRadius; }

    // The middle of the spot of the LED of that row (0 the outermost ring) and column.
    QPointF SpotCentre(int row, int column) const;

    // Paints a screen (32 rows of 256 colour values, row 0 first) into `picture`, which is made the
    // layout's size (RGB32) when it is not already.
    void Render(std::span<const COLORREF, kScreenPixels> colours, QImage& picture) const;

private:
    QSize m_size;
    QPointF m_centre;
    double m_outerRadius = 0;
    double m_innerRadius = 0;
    double m_ringPitch = 0;
    double m_spotRadius = 0;
    // For every pixel, line after line: the LED number (row × 256 + column) above the low byte,
    // and in the low byte how strongly that LED's spot lights the pixel (0 none … 255 fully).
    std::vector<std::uint32_t> m_pixels;
};
