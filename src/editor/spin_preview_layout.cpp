#include "editor/spin_preview_layout.h"

#include "editor/disc_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// The black border around the disc, in pixels.
constexpr double kMargin = 4;
// A spot's radius as a share of the ring pitch: wide enough to read as a lamp, narrow enough to
// leave black between the rings.
constexpr double kSpotShare = 0.4;

constexpr double kColumnAngle = 2 * std::numbers::pi / kScreenColumns;

// The colour value as the picture's pixel: 0xAARRGGBB without alpha.
constexpr std::uint32_t ToRgb(COLORREF colour)
{
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) | (static_cast<std::uint32_t>(GetGValue(colour)) << 8) |
           GetBValue(colour);
}

// The colour at a strength of 0 … 256 out of 256; 256 gives it unchanged.
constexpr std::uint32_t Dimmed(std::uint32_t rgb, std::uint32_t strength)
{
    return (((rgb & 0xFF00FFu) * strength >> 8) & 0xFF00FFu) | (((rgb & 0x00FF00u) * strength >> 8) & 0x00FF00u);
}

} // namespace

SpinPreviewLayout::SpinPreviewLayout(QSize size)
    : m_size(size.isValid() ? size : QSize(0, 0))
    , m_centre(m_size.width() / 2.0, m_size.height() / 2.0)
{
    m_outerRadius = std::max(0.0, std::min(m_size.width(), m_size.height()) / 2.0 - kMargin);
    m_innerRadius = m_outerRadius * kInnerRadiusUnits / kOuterRadiusUnits;
    m_ringPitch = (m_outerRadius - m_innerRadius) / kScreenRows;
    m_spotRadius = m_ringPitch * kSpotShare;

    m_pixels.assign(static_cast<std::size_t>(m_size.width()) * static_cast<std::size_t>(m_size.height()), 0);
    if (m_ringPitch <= 0)
        return;
    auto pixel = m_pixels.begin();
    for (int y = 0; y < m_size.height(); ++y) {
        const double dy = y + 0.5 - m_centre.y();
        for (int x = 0; x < m_size.width(); ++x, ++pixel) {
            const double dx = x + 0.5 - m_centre.x();
            const double ring = (m_outerRadius - std::hypot(dx, dy)) / m_ringPitch;
            if (ring < 0 || ring >= kScreenRows)
                continue;
            // The angle clockwise from straight down on a picture whose y grows downward.
            double angle = std::atan2(-dx, dy);
            if (angle < 0)
                angle += 2 * std::numbers::pi;
            const int row = static_cast<int>(ring);
            const int column = std::min(static_cast<int>(angle / kColumnAngle), kScreenColumns - 1);
            const QPointF spot = SpotCentre(row, column);
            const double distance = std::hypot(x + 0.5 - spot.x(), y + 0.5 - spot.y());
            const double strength = std::clamp(m_spotRadius + 0.5 - distance, 0.0, 1.0);
            *pixel = static_cast<std::uint32_t>(PixelNumber(row, column)) << 8 |
                     static_cast<std::uint32_t>(std::lround(strength * 255));
        }
    }
}

QPointF SpinPreviewLayout::SpotCentre(int row, int column) const
{
    const double radius = m_outerRadius - (row + 0.5) * m_ringPitch;
    const double angle = (column + 0.5) * kColumnAngle;
    return {m_centre.x() - radius * std::sin(angle), m_centre.y() + radius * std::cos(angle)};
}

void SpinPreviewLayout::Render(std::span<const COLORREF, kScreenPixels> colours, QImage& picture) const
{
    if (picture.size() != m_size || picture.format() != QImage::Format_RGB32)
        picture = QImage(m_size, QImage::Format_RGB32);
    std::array<std::uint32_t, kScreenPixels> leds;
    std::transform(colours.begin(), colours.end(), leds.begin(), ToRgb);
    const std::uint32_t* entry = m_pixels.data();
    for (int y = 0; y < m_size.height(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
        for (int x = 0; x < m_size.width(); ++x, ++entry) {
            const std::uint32_t strength = *entry & 0xFFu;
            line[x] = 0xFF000000u | Dimmed(leds[*entry >> 8], strength + (strength >> 7));
        }
    }
}
