#include "platform/polygon_fill.h"

#include "platform/surface.h"

void FillPolygon(Surface& surface, std::span<const Point> corners, COLORREF colour)
{
    WalkPolygonSpans(corners, surface.Bounds(), [&](int y, int x0, int x1) {
        std::fill(surface.Row(y) + x0, surface.Row(y) + x1, colour);
    });
}
