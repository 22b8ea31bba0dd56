#pragma once

#include "editor/selection_box.h"

class Surface;

// How far beyond a selection's pixel rectangle its frame and handles reach.
constexpr int kFrameReach = 4;

// The rectangle to frame for a selection's pixel rectangle on a canvas `canvasWidth` pixels each
// way, so that the frame can be seen: a side that would lie beyond the canvas is drawn on its edge
// (a selection of the whole grid is framed along the canvas's edges). A selection wholly beyond the
// canvas keeps its own rectangle.
InclusiveRect FrameOnCanvas(const InclusiveRect& pixels, int canvasWidth);

// The dashed frame round a selection's pixel rectangle with its eight handle squares, combined with
// the picture by exclusive-or so that drawing it twice removes it: one pixel thick with the select
// tool, two otherwise. Also the rubber band while a selection is made.
void XorSelectionFrame(Surface& picture, const InclusiveRect& pixels, int thickness);
// The dotted rubber frame along the edges of the rectangle a resize will give, by exclusive-or.
void XorResizeFrame(Surface& picture, const InclusiveRect& pixels);
