#pragma once

#include "editor/selection_box.h"

class Surface;

// The dashed frame round a selection's pixel rectangle with its eight handle squares, combined with
// the picture by exclusive-or so that drawing it twice removes it: one pixel thick with the select
// tool, two otherwise. Also the rubber band while a selection is made.
void XorSelectionFrame(Surface& picture, const InclusiveRect& pixels, int thickness);
// The dotted rubber frame along the edges of the rectangle a resize will give, by exclusive-or.
void XorResizeFrame(Surface& picture, const InclusiveRect& pixels);
