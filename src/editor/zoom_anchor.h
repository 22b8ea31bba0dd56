#pragma once

#include "platform/rect.h"

// Where to scroll after a change of zoom so that the disc point under `anchor` (a point of the
// view's client area) stays under it: the canvas grows from its top-left corner, so the canvas
// point under the anchor moves by the ratio of the zooms. The result is not clamped: the view's
// scrolling clamps it to what its bars reach, and a canvas smaller than the view cannot keep it.
Point ScrollAfterZoom(Point scroll, Point anchor, int fromZoom, int toZoom);
