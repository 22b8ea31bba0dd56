#include "editor/spin_preview_layout.h"

#include "editor/disc_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The black border around the disc, in pixels.
constexpr double kMargin = 4;
// A spot's radius as a share of the ring pitch: wide enough to read as a lamp, narrow enough to
// leave black between the rings.
constexpr double kSpotShare = 0.4;

constexpr double kColumnAngle = 2 * std::numbers::pi / kScreenColumns;

// The colour value as the picture's pixel: 0xRRGGBB.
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

// Each of red, green and blue the brighter of the two.
constexpr std::uint32_t Brighter(std::uint32_t a, std::uint32_t b)
{
    return std::max(a & 0xFF0000u, b & 0xFF0000u) | std::max(a & 0x00FF00u, b & 0x00FF00u) |
           std::max(a & 0x0000FFu, b & 0x0000FFu);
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

    m_spotStart.reserve(kScreenPixels + 1);
    // The edge of a spot fades over one pixel, half inside and half outside its radius.
    const double reach = m_spotRadius + 0.5;
    for (int led = 0; led < kScreenPixels; ++led) {
        m_spotStart.push_back(m_spotPixels.size());
        if (m_ringPitch <= 0)
            continue;
        const QPointF spot = SpotCentre(PixelRow(led), PixelColumn(led));
        const int top = std::max(0, static_cast<int>(std::floor(spot.y() - reach)));
        const int bottom = std::min(m_size.height() - 1, static_cast<int>(std::ceil(spot.y() + reach)));
        const int left = std::max(0, static_cast<int>(std::floor(spot.x() - reach)));
        const int right = std::min(m_size.width() - 1, static_cast<int>(std::ceil(spot.x() + reach)));
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const double distance = std::hypot(x + 0.5 - spot.x(), y + 0.5 - spot.y());
                const auto strength = std::lround(std::clamp(reach - distance, 0.0, 1.0) * 255);
                if (strength == 0)
                    continue;
                m_spotPixels.push_back(static_cast<std::uint32_t>(y) * static_cast<std::uint32_t>(m_size.width()) +
                                       static_cast<std::uint32_t>(x));
                m_spotStrengths.push_back(static_cast<std::uint8_t>(strength));
            }
    }
    m_spotStart.push_back(m_spotPixels.size());
}

QPointF SpinPreviewLayout::SpotCentre(int row, int column) const
{
    const double radius = m_outerRadius - (row + 0.5) * m_ringPitch;
    // The angle clockwise from straight down, on a picture whose y grows downward.
    const double angle = (column + 0.5) * kColumnAngle;
    return {m_centre.x() - radius * std::sin(angle), m_centre.y() + radius * std::cos(angle)};
}

void SpinPreviewLayout::Render(std::span<const COLORREF, kScreenPixels> colours, QImage& picture) const
{
    if (picture.size() != m_size || picture.format() != QImage::Format_RGB32)
        picture = QImage(m_size, QImage::Format_RGB32);
    if (m_size.isEmpty())
        return;
    picture.fill(0xFF000000u);
    // The lines of a 32-bit picture follow one another without padding.
    auto* pixels = reinterpret_cast<std::uint32_t*>(picture.bits());
    for (std::size_t led = 0; led < kScreenPixels; ++led) {
        const std::uint32_t rgb = ToRgb(colours[led]);
        if (rgb == 0)
            continue;
        for (std::size_t i = m_spotStart[led]; i < m_spotStart[led + 1]; ++i) {
            const std::uint32_t strength = m_spotStrengths[i];
            std::uint32_t& pixel = pixels[m_spotPixels[i]];
            pixel = 0xFF000000u | Brighter(pixel, Dimmed(rgb, strength + (strength >> 7)));
        }
    }
}
