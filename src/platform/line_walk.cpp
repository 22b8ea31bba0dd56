/*
 * Draws a line by setting each walked point inside the surface's bounds to the colour.
 */
#include "platform/line_walk.h"

#include "platform/surface.h"

void DrawLine(Surface& surface, Point from, Point to, COLORREF colour)
{
    WalkLine(from, to, surface.Bounds(), [&](int x, int y) { surface.SetPixel(x, y, colour); });
}
