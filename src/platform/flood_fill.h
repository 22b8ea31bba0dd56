#pragma once

#include "platform/colorref.h"
#include "platform/rect.h"

class Surface;

// The surface flood fill: every pixel of the region colour that is connected to `start` through
// pixels of that colour, stepping left, right, up or down (never diagonally), takes the fill
// colour. Returns false, changing nothing, when `start` is off the surface or is not of the
// region colour.
bool FloodFillSurface(Surface& surface, Point start, COLORREF regionColour, COLORREF fill);
