#include "editor/cell_lookup.h"

#include <algorithm>
#include <cstdint>
#include <numbers>

namespace {

std::int64_t Cross(Point origin, Point a, Point b)
{
    return static_cast<std::int64_t>(a.x - origin.x) * (b.y - origin.y) - static_cast<std::int64_t>(a.y - origin.y) * (b.x - origin.x);
}

// Whether p lies in the box spanned by a and b, edges included.
bool InBox(Point p, Point a, Point b)
{
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
}

} // namespace

bool PointInCell(const DiscGeometry& geometry, Point p, int row, int column)
{
    if (row < 0 || row >= kScreenRows || column < 0 || column >= kScreenColumns)
        return false;
    const CellCorners& corners = geometry.Corners(row, column);
    const auto [q0, q1, q2, q3] = corners.q;

    const Rect box = corners.Box();
    if (p.x < box.left || p.x > box.right || p.y < box.top || p.y > box.bottom)
        return false;
    // The inner corners belong to the cells inward and clockwise of this one.
    if (p == q0 || p == q3)
        return false;

    const std::int64_t e01 = Cross(q0, q1, p);
    const std::int64_t e12 = Cross(q1, q2, p);
    const std::int64_t e23 = Cross(q2, q3, p);
    const std::int64_t e30 = Cross(q3, q0, p);
    if (p == q1)
        return true;
    int zeros = 0;
    int positives = 0;
    int negatives = 0;
    for (const std::int64_t e : {e01, e12, e23, e30}) {
        zeros += e == 0;
        positives += e > 0;
        negatives += e < 0;
    }
    if (zeros == 4)
        return true;  // a cell collapsed to a line or a point
    if (e30 == 0 && q0 != q3 && InBox(p, q3, q0))
        return false;  // the inner edge belongs to the next ring inward
    if (positives == 4 || negatives == 4)
        return true;  // strictly inside, whichever way the corners turn
    const bool sameSide = zeros + positives == 4 || zeros + negatives == 4;
    if ((q0 == q3 || q1 == q2) && sameSide)
        return true;  // a cell narrowed to a triangle owns its edges
    if (e23 == 0 && p != q2 && InBox(p, q2, q3))
        return false;  // the trailing edge is the next column's leading edge
    if (e01 == 0 && InBox(p, q0, q1))
        return true;
    if (e12 == 0 && p != q2 && sameSide)
        return true;
    return false;
}

int ColumnSpan(const DiscGeometry& geometry, int ring)
{
    const double radius = geometry.OuterRadius() - ring * static_cast<double>(geometry.RingWidth());
    return 1 + static_cast<int>(kScreenColumns / (2 * std::numbers::pi * radius));
}

RingSearch RingsToSearch(const DiscGeometry& geometry, int firstRing)
{
    RingSearch search{firstRing, std::min(firstRing + 2, kScreenRows), 4};
    // Columns per pixel of arc at the inner edge of the last ring searched.
    const double radius = geometry.OuterRadius() - (search.endRing - 1) * static_cast<double>(geometry.RingWidth());
    const double density = 1.0 / (radius * 2 * std::numbers::pi * 0.00390625);
    if (density <= 0.25) {
        search.limit = 1;
        if (search.endRing - firstRing >= 2)
            search.endRing -= 1;
    } else if (density <= 0.4) {
        search.limit = 2;
    }
    return search;
}

ColumnRange MainColumns(double column, int span)
{
    return {static_cast<int>(column - span), static_cast<int>(column + 2 * span)};
}

ColumnRange NearbyColumns(double column, int span)
{
    const int at = static_cast<int>(column);
    return {at - 2 * span, at + 2 * span + 1};
}

namespace {

// Tests the columns of one ring (taken round the disc), in order, until `limit` cells are found.
void SearchRing(const DiscGeometry& geometry, Point point, int ring, ColumnRange columns, int limit, CellHits& hits)
{
    for (int n = columns.first; n < columns.end && hits.count < limit; ++n) {
        const int column = ((n % kScreenColumns) + kScreenColumns) % kScreenColumns;
        if (PointInCell(geometry, point, ring, column))
            hits.cells[static_cast<std::size_t>(hits.count++)] = {ring, column};
    }
}

} // namespace

CellHits CellsAtPoint(const DiscGeometry& geometry, Point point)
{
    CellHits hits;
    const PolarPosition polar = PolarOfPoint(geometry, point);
    if (polar.ring < 0 || polar.ring >= kScreenRows)
        return hits;
    const RingSearch search = RingsToSearch(geometry, static_cast<int>(polar.ring));
    for (int ring = search.firstRing; ring < search.endRing && hits.count < search.limit; ++ring)
        SearchRing(geometry, point, ring, MainColumns(polar.column, ColumnSpan(geometry, ring)), search.limit, hits);
    if (hits.count > 0)
        return hits;

    // Corners rounded to whole pixels move a cell's edges by up to a pixel against the ring and
    // column positions, so a thin sliver along each boundary belongs to a cell just outside the
    // rings and columns searched above. A point there still lies on a cell the user sees: look
    // for it one ring either side and a few columns further.
    const RingRange nearby = NearbyRings(search.firstRing);
    for (int ring = nearby.first; ring <= nearby.last && hits.count == 0; ++ring)
        SearchRing(geometry, point, ring, NearbyColumns(polar.column, ColumnSpan(geometry, ring)), 1, hits);
    return hits;
}
