#pragma once

#include "platform/colorref.h"
#include "platform/rect.h"

class Surface;

// The two effects on the text picture. Both work on the pixels of an inclusive rectangle (right
// and bottom inside) that lie on the surface; the part of the rectangle beyond the surface's edges
// counts as background.

// Swaps text and background: a pixel of the background colour takes the drawing colour, every
// other pixel the background colour.
void ApplyInverse(Surface& surface, const Rect& inclusive, COLORREF background, COLORREF drawing);

// Leaves a one-pixel outline around every shape: each shape pixel colours its eight neighbours
// with its own colour (columns from the left, each from the top, later pixels winning), then the
// shapes themselves become background.
void ApplyHollow(Surface& surface, const Rect& inclusive, COLORREF background);
