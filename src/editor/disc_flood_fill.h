#pragma once

#include "editor/disc_geometry.h"
#include "editor/disc_mapping.h"
#include "platform/colorref.h"
#include "platform/rect.h"

class DiscLayout;

// The mark left at a cell's corner so that a fill cannot slip between two cells that only touch
// there.
constexpr COLORREF kBarrierColour = RGB(6, 6, 6);

// Fills the region of the cell under `point`: on the disc painted in the screen's colours (as the
// layout of the geometry's zoom lays it out), with a barrier mark set at the corners where a
// cell's radial edge slants, the pixels of the colour under the point that connect to it,
// stepping left, right, up or down, take the colour. A cell of that colour whose sample pixel (the
// middle of its diagonal) the fill reached takes the colour; every other cell keeps its own.
// Nothing when the point is off the canvas or on no cell. The painted picture is never made: the
// fill is worked out on the layout's runs, row by row as it reaches them.
void FloodFillAt(const DiscGeometry& geometry, const DiscLayout& layout, ScreenColours pixels, Point point, COLORREF colour);
