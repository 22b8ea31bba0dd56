#pragma once

#include "platform/colorref.h"
#include "platform/drawing_space.h"
#include "platform/rect.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

class Surface;

namespace polygon_fill_detail {

// ceil(numerator / denominator) for a positive denominator.
inline std::int64_t CeilDiv(std::int64_t numerator, std::int64_t denominator)
{
    return numerator >= 0 ? (numerator + denominator - 1) / denominator : -((-numerator) / denominator);
}

} // namespace polygon_fill_detail

// The pixels of a closed polygon by the alternate (even-odd) rule, as a region fill paints them:
// pixel (x, y) is in when the point (x, y) is inside, or on an edge that has the inside to its
// right or below it. Pixels on the right and bottom boundary are thus left out, and polygons that
// share an edge never share a pixel. Calls span(y, x0, x1) for the pixels x0 <= x < x1 of row y
// that lie inside `clip`, rows from the top, spans from the left; nothing for a polygon without
// area.
template <class Span>
void WalkPolygonSpans(std::span<const Point> corners, const Rect& clip, Span&& span)
{
    if (corners.size() < 3)
        return;
    // A cell of the disc has four corners: small polygons are walked without the heap.
    constexpr std::size_t kSmall = 8;
    std::array<Point, kSmall> smallPoints;
    std::array<std::int64_t, kSmall> smallCrossings;
    std::vector<Point> largePoints;
    std::vector<std::int64_t> largeCrossings;
    const bool small = corners.size() <= kSmall;
    if (!small) {
        largePoints.resize(corners.size());
        largeCrossings.resize(corners.size());
    }
    const std::span<Point> points = small ? std::span<Point>(smallPoints.data(), corners.size()) : std::span<Point>(largePoints);
    std::int64_t* const crossings = small ? smallCrossings.data() : largeCrossings.data();
    std::transform(corners.begin(), corners.end(), points.begin(), [](Point p) { return ClampToDrawingSpace(p); });
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](const Point& a, const Point& b) { return a.y < b.y; });
    const int firstRow = std::max(low->y, clip.top);
    const int endRow = std::min(high->y, clip.bottom);
    for (int y = firstRow; y < endRow; ++y) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            Point a = points[i];
            Point b = points[(i + 1) % points.size()];
            if (a.y > b.y)
                std::swap(a, b);
            // An edge covers the rows from its upper end up to, not including, its lower end.
            if (y < a.y || y >= b.y)
                continue;
            // The first pixel on or right of the edge's crossing with this row.
            const std::int64_t height = static_cast<std::int64_t>(b.y) - a.y;
            const std::int64_t numerator = static_cast<std::int64_t>(a.x) * height +
                                           (static_cast<std::int64_t>(y) - a.y) * (static_cast<std::int64_t>(b.x) - a.x);
            crossings[count++] = polygon_fill_detail::CeilDiv(numerator, height);
        }
        if (small) {
            for (std::size_t k = 1; k < count; ++k) {
                const std::int64_t crossing = crossings[k];
                std::size_t j = k;
                for (; j > 0 && crossings[j - 1] > crossing; --j)
                    crossings[j] = crossings[j - 1];
                crossings[j] = crossing;
            }
        } else {
            std::sort(largeCrossings.begin(), largeCrossings.begin() + static_cast<std::ptrdiff_t>(count));
        }
        for (std::size_t k = 0; k + 1 < count; k += 2) {
            const std::int64_t x0 = std::max<std::int64_t>(crossings[k], clip.left);
            const std::int64_t x1 = std::min<std::int64_t>(crossings[k + 1], clip.right);
            if (x0 < x1)
                span(y, static_cast<int>(x0), static_cast<int>(x1));
        }
    }
}

// Fills the polygon's pixels (WalkPolygonSpans) that lie on the surface with the colour.
void FillPolygon(Surface& surface, std::span<const Point> corners, COLORREF colour);
