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

// A share of a pixel's colour in fixed point: kWholeShare is the whole colour. An LED's entry
// holds its share in the low bits (a whole share needs one bit more than kShareBits) and its
// number above them.
constexpr int kShareBits = 12;
constexpr std::uint32_t kWholeShare = 1u << kShareBits;
constexpr int kLedShift = kShareBits + 1;
constexpr std::uint32_t kShareMask = (1u << kLedShift) - 1;

// Red, green and blue of a colour apart, each in a lane of 21 bits, so that the shares of all the
// LEDs of a pixel add up at once without one colour running into the next: a lane holds at most
// 255 × kWholeShare and the rounding.
constexpr int kLaneBits = 21;

constexpr std::uint64_t InLanes(std::uint64_t red, std::uint64_t green, std::uint64_t blue)
{
    return (red << (2 * kLaneBits)) | (green << kLaneBits) | blue;
}

// Just under half a share in every lane: each colour is rounded to the nearest level and a half
// down, so that two colours in equal shares never both show above half.
constexpr std::uint64_t kRounding = InLanes(kWholeShare / 2 - 1, kWholeShare / 2 - 1, kWholeShare / 2 - 1);

// The picture's pixel of the sum of LED colours' lanes times shares that add up to at most a
// whole share.
constexpr std::uint32_t PixelOfLanes(std::uint64_t sum)
{
    sum += kRounding;
    const auto lane = [sum](int n) { return static_cast<std::uint32_t>((sum >> (n * kLaneBits + kShareBits)) & 0xFFu); };
    return 0xFF000000u | (lane(2) << 16) | (lane(1) << 8) | lane(0);
}

// The shares of the spots that cover one pixel, `total` between them: their covers as they are
// where together they cover at most the whole pixel (the rest of it is black), else scaled to
// add up to the whole colour. A share rounded away is made up on the largest, so that a pixel
// covered by spots of one colour shows it exactly.
void ShareOut(std::span<const float> covers, std::span<std::uint32_t> shares)
{
    double total = 0;
    for (const float cover : covers)
        total += cover;
    const double scale = kWholeShare / std::max(1.0, total);
    const auto wanted = static_cast<std::int64_t>(std::min<double>(kWholeShare, std::round(total * scale)));
    std::int64_t given = 0;
    std::size_t largest = 0;
    for (std::size_t i = 0; i < covers.size(); ++i) {
        shares[i] = static_cast<std::uint32_t>(std::lround(covers[i] * scale));
        given += shares[i];
        if (shares[i] > shares[largest])
            largest = i;
    }
    shares[largest] = static_cast<std::uint32_t>(static_cast<std::int64_t>(shares[largest]) + wanted - given);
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

    if (m_size.isEmpty())
        return;
    // Every pixel a spot covers, with how much of it (0 … 1) the spot covers, spot after spot.
    const double reach = m_spotRadius + 0.5;  // the edge fades over one pixel, half inside the radius
    const auto forEachCover = [&](auto&& take) {
        for (int led = 0; led < kScreenPixels && m_ringPitch > 0; ++led) {
            const QPointF spot = SpotCentre(PixelRow(led), PixelColumn(led));
            const int top = std::max(0, static_cast<int>(std::floor(spot.y() - reach)));
            const int bottom = std::min(m_size.height() - 1, static_cast<int>(std::ceil(spot.y() + reach)));
            const int left = std::max(0, static_cast<int>(std::floor(spot.x() - reach)));
            const int right = std::min(m_size.width() - 1, static_cast<int>(std::ceil(spot.x() + reach)));
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) {
                    const double dx = x + 0.5 - spot.x();
                    const double dy = y + 0.5 - spot.y();
                    const double cover = std::clamp(reach - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
                    if (cover * kWholeShare >= 0.5)
                        take(static_cast<std::uint32_t>(y) * static_cast<std::uint32_t>(m_size.width()) +
                                 static_cast<std::uint32_t>(x),
                             static_cast<std::uint32_t>(led), static_cast<float>(cover));
                }
        }
    };
    // Counted first, then laid out in pixel order.
    const auto pixelCount = static_cast<std::size_t>(m_size.width()) * static_cast<std::size_t>(m_size.height());
    std::vector<std::uint32_t> start(pixelCount + 1, 0);
    forEachCover([&](std::uint32_t pixel, std::uint32_t, float) { ++start[pixel + 1]; });
    // How many LEDs light each pixel, and how many pixels each number of LEDs lights.
    std::vector<std::uint32_t> pixelsLitBy;
    for (std::size_t pixel = 0; pixel < pixelCount; ++pixel) {
        const std::uint32_t count = start[pixel + 1];
        if (count >= pixelsLitBy.size())
            pixelsLitBy.resize(count + 1);
        ++pixelsLitBy[count];
        start[pixel + 1] += start[pixel];
    }
    for (std::uint32_t count = 1; count < pixelsLitBy.size(); ++count)
        if (pixelsLitBy[count] > 0)
            m_groups.push_back({count, pixelsLitBy[count]});

    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    std::vector<float> pixelCovers(start.back());
    std::vector<std::uint32_t> pixelLeds(start.back());
    forEachCover([&](std::uint32_t pixel, std::uint32_t led, float cover) {
        const std::uint32_t at = next[pixel]++;
        pixelCovers[at] = cover;
        pixelLeds[at] = led;
    });
    // The pixels group after group, each group in pixel order.
    std::vector<std::uint32_t> groupStart(pixelsLitBy.size(), 0);
    for (std::size_t count = 2; count < pixelsLitBy.size(); ++count)
        groupStart[count] = groupStart[count - 1] + pixelsLitBy[count - 1];
    m_litPixels.resize(pixelCount - pixelsLitBy[0]);
    for (std::uint32_t pixel = 0; pixel < pixelCount; ++pixel)
        if (const std::uint32_t count = start[pixel + 1] - start[pixel]; count > 0)
            m_litPixels[groupStart[count]++] = pixel;

    m_pixelLeds.reserve(pixelLeds.size());
    std::vector<std::uint32_t> shares;
    for (const std::uint32_t pixel : m_litPixels) {
        const std::size_t first = start[pixel];
        const std::size_t count = start[pixel + 1] - first;
        shares.resize(count);
        ShareOut(std::span(pixelCovers).subspan(first, count), shares);
        for (std::size_t i = 0; i < count; ++i)
            m_pixelLeds.push_back((pixelLeds[first + i] << kLedShift) | shares[i]);
    }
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
    std::array<std::uint64_t, kScreenPixels> lanes;
    for (std::size_t led = 0; led < kScreenPixels; ++led)
        lanes[led] = InLanes(GetRValue(colours[led]), GetGValue(colours[led]), GetBValue(colours[led]));
    picture.fill(0xFF000000u);
    // The lines of a 32-bit picture follow one another without padding.
    auto* pixels = reinterpret_cast<std::uint32_t*>(picture.bits());
    const std::uint32_t* entry = m_pixelLeds.data();
    const std::uint32_t* lit = m_litPixels.data();
    for (const LitGroup& group : m_groups)
        for (std::uint32_t i = 0; i < group.pixelCount; ++i) {
            std::uint64_t sum = 0;
            for (const std::uint32_t* end = entry + group.ledCount; entry != end; ++entry)
                sum += lanes[*entry >> kLedShift] * (*entry & kShareMask);
            pixels[*lit++] = PixelOfLanes(sum);
        }
}
