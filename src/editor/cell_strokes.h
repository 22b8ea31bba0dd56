#pragma once

#include "editor/disc_geometry.h"
#include "editor/disc_mapping.h"
#include "platform/colorref.h"
#include "platform/rect.h"

// The canvas points that can lie on a cell: the canvas and the column and row just past its right
// and bottom edge, where the disc's outermost ring touches them.
Rect CellReach(const DiscGeometry& geometry);

// Every cell under each point of the line walk from `from` up to, not including, `to` takes the
// colour; for a segment from a point to itself, the cells under that point. Nothing when neither
// end lies on the canvas.
void DrawSegment(const DiscGeometry& geometry, ScreenColours pixels, Point from, Point to, COLORREF colour);

// The rectangle with corners `start` and `end`: its four sides as segments, or filled as one
// segment down every column from the top corner's row to the bottom one's.
void StrokeRect(const DiscGeometry& geometry, ScreenColours pixels, Point start, Point end, bool filled, COLORREF colour);
