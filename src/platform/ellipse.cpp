#include "platform/ellipse.h"

#include "platform/drawing_space.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Whether the pixel centre at doubled offsets (u, v) from the centre lies within the ellipse of
// doubled half-axes (w − ½, h − ½) for odd w and h, the ellipse a quarter pixel beyond the
// centres of the box's outermost pixels: (2u)²(2h − 1)² + (2v)²(2w − 1)² <= (2w − 1)²(2h − 1)².
// The quarter pixel keeps a small circle round: a 3 × 3 box gives a ring without corners.
bool Within(std::int64_t u, std::int64_t v, std::int64_t w, std::int64_t h)
{
    const std::int64_t across = 2 * w - 1;
    const std::int64_t down = 2 * h - 1;
    constexpr std::int64_t kExactSide = 1 << 15;  // below this every product fits in 64 bits
    if (across < kExactSide && down < kExactSide)
        return 4 * u * u * down * down + 4 * v * v * across * across <= across * across * down * down;
    const double du = 2.0 * static_cast<double>(u) / static_cast<double>(across);
    const double dv = 2.0 * static_cast<double>(v) / static_cast<double>(down);
    return du * du + dv * dv <= 1.0;
}

// The pixels left <= x <= right of one row; never empty.
struct RowSpan {
    int left = 0;
    int right = 0;
};

// The pixels of row y inside the ellipse. A box of odd width and height has a middle pixel; one
// of even width (height) is drawn as the ellipse one pixel narrower (lower) with its middle column
// (row) doubled, so that the curve reaches every side of the box. The middle pixel (pair) of each
// row is always in, so that the tips of a tall, thin ellipse reach the top and bottom.
RowSpan SpanOfRow(const Rect& box, int y)
{
    const std::int64_t evenWidth = 1 - (box.Width() & 1);
    const std::int64_t evenHeight = 1 - (box.Height() & 1);
    const std::int64_t w = box.Width() - evenWidth;
    const std::int64_t h = box.Height() - evenHeight;
    const std::int64_t centreX2 = static_cast<std::int64_t>(box.left) + box.right - 1;
    const std::int64_t v2 = 2 * static_cast<std::int64_t>(y) - (static_cast<std::int64_t>(box.top) + box.bottom - 1);
    const std::int64_t v = std::max<std::int64_t>((v2 < 0 ? -v2 : v2) - evenHeight, 0);
    const double reach = static_cast<double>(w) * std::sqrt(std::max(0.0, 1.0 - static_cast<double>(v * v) / static_cast<double>(h * h)));
    // Doubled offsets of pixel centres from the (odd) ellipse's centre are even.
    std::int64_t u = std::min(static_cast<std::int64_t>(reach) + 2, w - 1) & ~std::int64_t{1};
    while (u > 0 && !Within(u, v, w, h))
        u -= 2;
    u += evenWidth;
    return {static_cast<int>((centreX2 - u) / 2), static_cast<int>((centreX2 + u) / 2)};
}

} // namespace

void DrawEllipse(Surface& surface, const Rect& box, COLORREF pen, std::optional<COLORREF> brush)
{
    const Rect clamped = ClampToDrawingSpace(box);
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
