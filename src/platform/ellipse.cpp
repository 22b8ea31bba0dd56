#include "platform/ellipse.h"

#include "platform/drawing_space.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Whether the pixel centre at doubled offsets (u, v) from the box centre lies within the ellipse
// whose doubled half-axes are the box's width and height (the ellipse through the box's outer
// pixel edges at their midpoints): u²h² + v²w² <= w²h².
bool Within(std::int64_t u, std::int64_t v, std::int64_t w, std::int64_t h)
{
    constexpr std::int64_t kExactSide = 1 << 15;  // below this every product fits in 64 bits
    if (w < kExactSide && h < kExactSide)
        return u * u * h * h + v * v * w * w <= w * w * h * h;
    const double du = static_cast<double>(u) / static_cast<double>(w);
    const double dv = static_cast<double>(v) / static_cast<double>(h);
    return du * du + dv * dv <= 1.0;
}

// The pixels left <= x <= right of one row; never empty.
struct RowSpan {
    int left = 0;
    int right = 0;
};

// The pixels of row y inside the ellipse: the centre pixel (or pair) always, so that the curve
// reaches every side of the box, and as far out as the pixel centres lie within the ellipse.
RowSpan SpanOfRow(const Rect& box, int y)
{
    const std::int64_t w = box.Width();
    const std::int64_t h = box.Height();
    const std::int64_t centreX2 = static_cast<std::int64_t>(box.left) + box.right - 1;
    const std::int64_t v = 2 * static_cast<std::int64_t>(y) - (static_cast<std::int64_t>(box.top) + box.bottom - 1);
    const double reach = static_cast<double>(w) * std::sqrt(std::max(0.0, 1.0 - static_cast<double>(v * v) / static_cast<double>(h * h)));
    // u runs over the doubled offsets of pixel centres: the parity of w - 1.
    const std::int64_t parity = (w - 1) & 1;
    std::int64_t u = static_cast<std::int64_t>(reach) + 1;
    if ((u & 1) != parity)
        ++u;
    u = std::min(u, w - 1);
    while (u > parity && !Within(u, v, w, h))
        u -= 2;
    return {static_cast<int>((centreX2 - u) / 2), static_cast<int>((centreX2 + u) / 2)};
}

} // namespace

void DrawEllipse(Surface& surface, const Rect& box, COLORREF pen, std::optional<COLORREF> brush)
{
    const Point topLeft = ClampToDrawingSpace({box.left, box.top});
    const Point bottomRight = ClampToDrawingSpace({box.right, box.bottom});
    const Rect clamped{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    if (clamped.IsEmpty())
        return;
    // Rows on the surface, and one more on each side to tell the outline from the inside.
    const int first = std::max(clamped.top, -1);
    const int end = std::min(clamped.bottom, surface.Height() + 1);
    if (first >= end)
        return;
    std::vector<RowSpan> spans(static_cast<std::size_t>(end - first));
    for (int y = first; y < end; ++y)
        spans[static_cast<std::size_t>(y - first)] = SpanOfRow(clamped, y);
    const auto spanAt = [&](int y) { return spans[static_cast<std::size_t>(y - first)]; };
    for (int y = std::max(first, 0); y < std::min(end, surface.Height()); ++y) {
        const RowSpan row = spanAt(y);
        // Inside: pixels whose four neighbours are all in the ellipse; the rest is the outline.
        // The top and bottom rows of the box are all outline.
        int insideLeft = row.left + 1;
        int insideRight = row.right - 1;
        if (y == clamped.top || y + 1 == clamped.bottom) {
            insideRight = insideLeft - 1;
        } else {
            insideLeft = std::max({insideLeft, spanAt(y - 1).left, spanAt(y + 1).left});
            insideRight = std::min({insideRight, spanAt(y - 1).right, spanAt(y + 1).right});
        }
        if (insideLeft > insideRight) {
            surface.FillSpan(y, row.left, row.right + 1, pen);
            continue;
        }
        surface.FillSpan(y, row.left, insideLeft, pen);
        surface.FillSpan(y, insideRight + 1, row.right + 1, pen);
        if (brush)
            surface.FillSpan(y, insideLeft, insideRight + 1, *brush);
    }
}
