#pragma once

#include "platform/rect.h"

#include <algorithm>
#include <limits>

// Drawing coordinates are limited to ±2^27, as on the platform the drawing calls were written
// for; coordinates beyond are taken as the limit. This keeps every exact integer computation of
// the shape walks within 64 bits, whatever coordinates a caller passes.
constexpr int kDrawingLimit = 1 << 27;

constexpr Point ClampToDrawingSpace(Point p)
{
    return {std::clamp(p.x, -kDrawingLimit, kDrawingLimit), std::clamp(p.y, -kDrawingLimit, kDrawingLimit)};
}

constexpr Rect ClampToDrawingSpace(const Rect& r)
{
    const Point topLeft = ClampToDrawingSpace(Point{r.left, r.top});
    const Point bottomRight = ClampToDrawingSpace(Point{r.right, r.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// A clip rectangle that lets every drawing coordinate through.
constexpr Rect kWholeDrawingSpace{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
