#pragma once

#include "editor/disc_geometry.h"

#include <algorithm>
#include <array>

// The cells found under a canvas point: at most four, in the order they were found.
struct CellHits {
    int count = 0;
    std::array<CellIndex, 4> cells{};

    const CellIndex* begin() const { return cells.data(); }
    const CellIndex* end() const { return cells.data() + count; }
};

// Whether the canvas point belongs to the cell. Neighbouring cells share their corner points
// exactly, so a point on a shared boundary belongs to one of them only: a cell owns its inside,
// its leading radial edge without the inner corner, and its outer edge without the trailing
// corner. False for a row or column off the screen.
bool PointInCell(const DiscGeometry& geometry, Point point, int row, int column);

// The cells under a canvas point, for a stroke of the drawing tools. Looks only near the point:
// in the ring of the point's ring position and the next one inward, a few columns either side of
// its column position; stops after one cell where a column is more than 4 pixels wide (and then
// looks in the point's own ring only), after two where it is more than 2.5, and after four
// otherwise. A point that lies in a cell but finds none there (on the sliver that rounding the
// corners to whole pixels moves across a ring or column boundary) gets the cell one ring or a
// few columns further. None for a point whose ring position is outside the disc or in its hole.
CellHits CellsAtPoint(const DiscGeometry& geometry, Point point);

// How CellsAtPoint searches, for whoever needs to know where it looks without looking.

// The rings searched first for a point whose ring position truncates to `firstRing`
// (firstRing <= ring < endRing) and how many cells to stop after.
struct RingSearch {
    int firstRing;
    int endRing;
    int limit;
};
RingSearch RingsToSearch(const DiscGeometry& geometry, int firstRing);

// Columns first <= n < end, each taken round the disc (modulo 256).
struct ColumnRange {
    int first;
    int end;
};
// How many columns either side of a column position are worth testing in a ring: a little more
// than the columns one pixel of arc spans there.
int ColumnSpan(const DiscGeometry& geometry, int ring);
// The columns tested first in a ring with that span, around the point's column position.
ColumnRange MainColumns(double column, int span);
// The columns tested when the first search found nothing.
ColumnRange NearbyColumns(double column, int span);

// The rings tested when the first search found nothing: one either side of the point's ring.
struct RingRange {
    int first;
    int last;
};
constexpr RingRange NearbyRings(int firstRing)
{
    return {std::max(firstRing - 1, 0), std::min(firstRing + 1, kScreenRows - 1)};
}
