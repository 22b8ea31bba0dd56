#pragma once

#include "platform/rect.h"

// The canvas pixel to show at the view's top-left corner after a change of zoom, given the one
// shown there before (`first`, negative beside the canvas), so that the disc point under `anchor`
// (a point of the view's client area) stays under it: the canvas grows from its top-left corner,
// so the canvas point under the anchor moves by the ratio of the zooms. The view lets its content
// reach past the canvas as far as the result needs.
Point ScrollAfterZoom(Point first, Point anchor, int fromZoom, int toZoom);
