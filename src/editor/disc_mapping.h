#pragma once

#include "editor/disc_geometry.h"
#include "editor/edit_tool.h"
#include "editor/square_map.h"
#include "model/screen_format.h"
#include "platform/colorref.h"
#include "platform/rect.h"

#include <optional>
#include <span>

class Surface;

// The paste mode and background colour in force when a picture is laid onto the disc.
struct PasteRule {
    int pasteMode = kPasteOpaque;
    COLORREF background = RGB(0, 0, 0);

    bool LeavesOut(COLORREF colour) const { return pasteMode == kPasteTransparent && colour == background; }
};

// The screen's colours: 32 rows of 256, row 0 (the outer ring) first.
using ScreenColours = std::span<COLORREF, kScreenPixels>;

// Lays a 70 × 70 square picture onto the LEDs. Each LED takes the colour of one square pixel its
// cell covers: the one that holds more than 60 % of the cell, otherwise, of those holding at
// least 20 %, the one farthest from the square's centre. An LED stays as it is when that pixel is
// outside the clip rectangle (when one with pixels is given), is not an LED colour, or is left out
// by the paste rule.
void SquareToDisc(const SquareMap& map, const Surface& square, const std::optional<Rect>& clip, const PasteRule& rule,
                  ScreenColours target);

// Whether a cell is less than 4 pixels across, so that a picture laid onto the LEDs gives it the
// colour at its diagonal's midpoint alone rather than the vote of the nine pixels around it.
bool ReadsItsMiddleOnly(const CellCorners& corners);

// Lays a picture of the canvas's size onto the LEDs. A cell whose diagonal's midpoint lies inside
// the clip rectangle takes the colour there (for a cell less than 4 pixels across) or the LED
// colour most of the nine pixels around that midpoint show, the higher palette index winning a
// tie. Pixels that are not LED colours do not count; the paste rule leaves colours out as above.
void BitmapToDisc(const DiscGeometry& geometry, const Surface& picture, const Rect& clip, const PasteRule& rule,
                  ScreenColours target);

// Lays a 256 × 32 picture onto the LEDs, one pixel each: pixel (column, row) to LED (row, column),
// unless the paste rule leaves its colour out. LEDs beyond a smaller picture stay as they are.
void StripToDisc(const Surface& strip, const PasteRule& rule, ScreenColours target);
