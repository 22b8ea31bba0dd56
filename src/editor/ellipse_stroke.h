#pragma once

#include "editor/disc_mapping.h"
#include "platform/colorref.h"
#include "platform/rect.h"

class CanvasCellMap;
class Surface;

// The ellipse inscribed in the box with corners `start` and `end` (both included): drawn with a
// 1-pixel pen of the colour, filled with it when `filled`, on the canvas; every cell under one of
// its pixels takes the colour. The part of the box on the canvas is drawn on the scratch picture,
// which takes that part's size.
void StrokeEllipse(const CanvasCellMap& cells, Surface& scratch, ScreenColours pixels, Point start, Point end, bool filled,
                   COLORREF colour);
