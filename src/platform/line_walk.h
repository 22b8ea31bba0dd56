#pragma once

#include "platform/colorref.h"
#include "platform/drawing_space.h"
#include "platform/rect.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

class Surface;

// The digital line walk: calls visit(x, y) for every point of the segment from `from` up to, but
// not including, `to`, in that order, each point once, leaving out points outside `clip`. One
// step is taken along the longer axis per point; the other coordinate is the exact line's value
// rounded to nearest, halves rounding up, measured from the segment's end with the smaller
// coordinate on the longer axis. A segment thus covers the same points whichever way it is
// walked, apart from the end that is left out. A segment from a point to itself visits nothing.
template <class Visit>
void WalkLine(Point from, Point to, const Rect& clip, Visit&& visit)
{
    from = ClampToDrawingSpace(from);
    to = ClampToDrawingSpace(to);
    const std::int64_t dx = static_cast<std::int64_t>(to.x) - from.x;
    const std::int64_t dy = static_cast<std::int64_t>(to.y) - from.y;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const std::int64_t majorDelta = alongX ? dx : dy;
    const std::int64_t steps = std::abs(majorDelta);
    if (steps == 0)
        return;
    const int direction = majorDelta > 0 ? 1 : -1;
    // The end with the smaller coordinate on the longer axis, and the rise towards the other end.
    const Point base = direction > 0 ? from : to;
    const std::int64_t rise = (alongX ? dy : dx) * direction;
    const std::int64_t startMajor = alongX ? from.x : from.y;
    const std::int64_t baseMajor = alongX ? base.x : base.y;
    const std::int64_t baseMinor = alongX ? base.y : base.x;

    // Only the steps whose coordinate on the longer axis lies within the clip are walked.
    const std::int64_t clipLow = alongX ? clip.left : clip.top;
    const std::int64_t clipHigh = alongX ? clip.right : clip.bottom;
    const std::int64_t first = std::max<std::int64_t>(0, direction > 0 ? clipLow - startMajor : startMajor - clipHigh + 1);
    const std::int64_t end = std::min<std::int64_t>(steps, direction > 0 ? clipHigh - startMajor : startMajor - clipLow + 1);
    if (first >= end)
        return;
    // The other coordinate is baseMinor + floor(numerator / denominator), with the numerator
    // 2 · rise · (major − baseMajor) + steps: worked out by division at the first step, then
    // carried from step to step, the numerator changing by at most the denominator each time.
    const std::int64_t denominator = 2 * steps;
    const std::int64_t change = 2 * rise * direction;
    std::int64_t major = startMajor + first * direction;
    const std::int64_t numerator = 2 * rise * (major - baseMajor) + steps;
    std::int64_t quotient = numerator >= 0 ? numerator / denominator : -((-numerator + denominator - 1) / denominator);
    std::int64_t remainder = numerator - quotient * denominator;
    for (std::int64_t k = first; k < end; ++k) {
        const Point p = alongX ? Point{static_cast<int>(major), static_cast<int>(baseMinor + quotient)}
                               : Point{static_cast<int>(baseMinor + quotient), static_cast<int>(major)};
        if (clip.Contains(p))
            visit(p.x, p.y);
        major += direction;
        remainder += change;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++quotient;
        } else if (remainder < 0) {
            remainder += denominator;
            --quotient;
        }
    }
}

// The line walk over every point, however far from any picture.
template <class Visit>
void WalkLine(Point from, Point to, Visit&& visit)
{
    WalkLine(from, to, kWholeDrawingSpace, visit);
}

// A 1-pixel line of the colour over the points of the line walk from `from` to `to`, end point
// excluded, as a drawing context's line-to draws it.
void DrawLine(Surface& surface, Point from, Point to, COLORREF colour);
