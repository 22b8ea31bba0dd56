#pragma once

#include "editor/disc_geometry.h"
#include "editor/disc_mapping.h"
#include "platform/colorref.h"
#include "platform/rect.h"

class DiscLayout;
class Surface;

// The mark left at a cell's corner so that a fill cannot slip between two cells that only touch
// there.
constexpr COLORREF kBarrierColour = RGB(6, 6, 6);

// Fills the region of the cell under `point`: the disc is painted on the canvas-size scratch
// picture (through the layout of the geometry's zoom), a barrier mark is set at the corners where
// a cell's radial edge slants, and the pixels of the colour under the point that connect to it
// take the colour. A cell of that colour whose
// sample pixel (the middle of its diagonal) the fill reached takes the colour; every other cell
// keeps its own. Nothing when the point is off the canvas or on no cell.
void FloodFillAt(const DiscGeometry& geometry, const DiscLayout& layout, Surface& scratch, ScreenColours pixels, Point point,
                 COLORREF colour);
