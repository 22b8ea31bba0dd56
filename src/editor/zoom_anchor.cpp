#include "editor/zoom_anchor.h"

#include <cmath>

namespace {

int AxisAfterZoom(int first, int anchor, int fromZoom, int toZoom)
{
    // The middle of the pixel under the anchor, so that rounding neither drifts up nor down.
    const double canvas = (first + anchor + 0.5) * toZoom / fromZoom;
    return static_cast<int>(std::floor(canvas)) - anchor;
}

} // namespace

Point ScrollAfterZoom(Point first, Point anchor, int fromZoom, int toZoom)
{
    if (fromZoom <= 0 || toZoom <= 0)
        return first;
    return {AxisAfterZoom(first.x, anchor.x, fromZoom, toZoom), AxisAfterZoom(first.y, anchor.y, fromZoom, toZoom)};
}
