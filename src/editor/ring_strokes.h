#pragma once

#include "editor/disc_geometry.h"
#include "editor/disc_mapping.h"
#include "platform/colorref.h"
#include "platform/rect.h"

// The tools that work in rings and columns rather than in pixels. The ring of a point is its
// ring position truncated (a point just outside the disc counts as ring 0, the hole as 32 and
// more); its column is its column position truncated.

// Every ring from the start point's ring to the end point's takes the colour: whole rings, or
// with `sector` only the columns from the start point's clockwise to the end point's, both
// included. Rings outside the disc are left out.
void FillRings(const DiscGeometry& geometry, ScreenColours pixels, Point start, Point end, bool sector, COLORREF colour);

// The column under the point takes the colour from the point's ring inward to the innermost
// ring; a point outside the disc draws the whole column, one in the hole nothing.
void DrawRadial(const DiscGeometry& geometry, ScreenColours pixels, Point point, COLORREF colour);

// Turns the rings from the start point's ring inward so that what lay under the start point's
// column lies under the end point's. Nothing turns when the end point is in the hole or both lie
// in the same column.
void RotateRings(const DiscGeometry& geometry, ScreenColours pixels, Point start, Point end);
