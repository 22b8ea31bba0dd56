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
// editor's disc has them. All spots are as large as the blade's LEDs, so towards the middle, where a
// column is narrower than an LED, the spots of neighbouring columns overlap as they do on the fan.
// The blade shows one column at a time and the eye averages the light a place receives over a
// turn: where spots overlap, the place shows the average of their colours, each weighted by how
// much of the place its spot covers, a dark LED counting as black. No place is ever brighter in
// red, green or blue than the brightest LED that lights it, and a ring of one colour shows that
// colour exactly.
//
// The layout is worked out once for a picture size: for every pixel, the LEDs whose spots cover it
// and the share each has in its colour (a spot's edge is smoothed over one pixel). Painting a
// screen then only adds up those shares.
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
    // The lit pixels in groups of those that the same number of LEDs light (so that painting one
    // group goes through the same steps for every pixel): each group's number of LEDs and of pixels.
    struct LitGroup {
        std::uint32_t ledCount;
        std::uint32_t pixelCount;
    };
    std::vector<LitGroup> m_groups;
    // The lit pixels, group after group: each pixel's number (line after line).
    std::vector<std::uint32_t> m_litPixels;
    // The LEDs that light them, pixel after pixel: each LED's number (row × 256 + column) and its
    // share in the pixel's colour, in one word (see the source).
    std::vector<std::uint32_t> m_pixelLeds;
};
