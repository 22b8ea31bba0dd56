#pragma once

#include "platform/colorref.h"
#include "platform/drawing_space.h"
#include "platform/rect.h"

#include <algorithm>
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
    std::vector<Point> points(corners.begin(), corners.end());
    for (Point& p : points)
        p = ClampToDrawingSpace(p);
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](const Point& a, const Point& b) { return a.y < b.y; });
    const int firstRow = std::max(low->y, clip.top);
    const int endRow = std::min(high->y, clip.bottom);
    std::vector<std::int64_t> crossings;
    crossings.reserve(points.size());
    for (int y = firstRow; y < endRow; ++y) {
        crossings.clear();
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
            crossings.push_back(polygon_fill_detail::CeilDiv(numerator, height));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const std::int64_t x0 = std::max<std::int64_t>(crossings[k], clip.left);
            const std::int64_t x1 = std::min<std::int64_t>(crossings[k + 1], clip.right);
            if (x0 < x1)
                span(y, static_cast<int>(x0), static_cast<int>(x1));
        }
    }
}

// Fills the polygon's pixels (WalkPolygonSpans) that lie on the surface with the colour.
void FillPolygon(Surface& surface, std::span<const Point> corners, COLORREF colour);
