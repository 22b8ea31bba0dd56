#include "editor/canvas_cell_map.h"

#include "editor/disc_layout.h"

#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// A pixel's ring position truncates to a ring 0 … 31, or lies outside the disc or in its hole.
constexpr int kOutsideDisc = -1;
constexpr int kHole = kScreenRows;

using RingLimits = std::array<std::int64_t, kScreenRows + 1>;

// For each ring boundary m = 0 … 32, the largest squared distance from the centre whose ring
// position is at least m. A pixel's ring position truncates to r when its squared distance is
// at most limit r and above limit r + 1.
RingLimits RingLimitsOf(const DiscGeometry& geometry)
{
    RingLimits limits{};
    const std::int64_t beyond = 2 * static_cast<std::int64_t>(geometry.CanvasWidth()) * geometry.CanvasWidth() + 1;
    for (int m = 0; m <= kScreenRows; ++m) {
        // The ring position only falls as the distance grows; at the centre it is 35.
        std::int64_t low = 0;
        std::int64_t high = beyond;
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            (RingPositionAt(geometry, middle) >= m ? low : high) = middle;
        }
        limits[static_cast<std::size_t>(m)] = low;
    }
    return limits;
}

std::int64_t FloorSqrt(std::int64_t value)
{
    std::int64_t root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
    while (root * root > value)
        --root;
    while ((root + 1) * (root + 1) <= value)
        ++root;
    return root;
}

// Where along one canvas row the ring under a pixel changes, walked from the left.
class RowRings {
public:
    RowRings(const RingLimits& limits, int centreX, int dy)
    {
        const std::int64_t dySquared = static_cast<std::int64_t>(dy) * dy;
        std::array<std::int64_t, kScreenRows + 1> reach{};
        for (std::size_t m = 0; m < reach.size(); ++m)
            reach[m] = limits[m] >= dySquared ? FloorSqrt(limits[m] - dySquared) : -1;
        for (int m = 0; m <= kScreenRows; ++m)
            if (reach[static_cast<std::size_t>(m)] >= 0)
                Add(centreX - reach[static_cast<std::size_t>(m)], m);
        for (int m = kScreenRows; m >= 0; --m)
            if (reach[static_cast<std::size_t>(m)] >= 0)
                Add(centreX + reach[static_cast<std::size_t>(m)] + 1, m - 1);
    }

    // The ring under pixel x (or kOutsideDisc, kHole); x must not decrease from call to call.
    int RingAt(int x)
    {
        while (m_next < m_count && m_changes[m_next].x <= x)
            ++m_next;
        return m_next == 0 ? kOutsideDisc : m_changes[m_next - 1].ring;
    }
    // The first pixel beyond the last one asked for where the ring changes.
    std::int64_t NextChange() const { return m_next < m_count ? m_changes[m_next].x : std::numeric_limits<std::int64_t>::max(); }

private:
    struct Change {
        std::int64_t x;
        int ring;  // from x on
    };

    void Add(std::int64_t x, int ring) { m_changes[m_count++] = {x, ring}; }

    std::array<Change, 2 * (kScreenRows + 1)> m_changes{};
    std::size_t m_count = 0;
    std::size_t m_next = 0;
};

std::int64_t Cross(Point a, Point b)
{
    return static_cast<std::int64_t>(a.x) * b.y - static_cast<std::int64_t>(a.y) * b.x;
}

Point Minus(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

// +1 or −1 when the corners make a strictly convex quadrilateral turning that way, else 0.
int ConvexTurn(const CellCorners& corners)
{
    int positive = 0;
    int negative = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point& a = corners.q[i];
        const Point& b = corners.q[(i + 1) % 4];
        const Point& c = corners.q[(i + 2) % 4];
        const std::int64_t turn = Cross(Minus(b, a), Minus(c, b));
        positive += turn > 0;
        negative += turn < 0;
    }
    return positive == 4 ? 1 : negative == 4 ? -1 : 0;
}

// Whether a search of `columns` around every column position from `low` to `high` (within
// 0 … 256) tests `column`.
template <class Columns>
bool SearchedAcross(Columns columns, double low, double high, int column)
{
    const int first = columns(high).first;
    const int end = columns(low).end;
    for (const int candidate : {column - kScreenColumns, column, column + kScreenColumns})
        if (first <= candidate && candidate < end)
            return true;
    return false;
}

// A column position computed for a point inside the cell lies between those computed for its
// corners, give or take what single-precision distances make of it (well below this).
constexpr double kColumnSlack = 0.05;
// The largest column position a point can have.
constexpr double kLastColumnPosition = kScreenColumns - 1e-9;

} // namespace

class CanvasCellMap::Builder {
public:
    Builder(CanvasCellMap& map, const DiscGeometry& geometry, const DiscLayout& layout, WorkingMemory& work)
        : m_map(map),
          m_geometry(geometry),
          m_layout(layout),
          m_width(geometry.CanvasWidth()),
          m_limits(RingLimitsOf(geometry)),
          m_work(work)
    {
        for (int ring = 0; ring < kScreenRows; ++ring) {
            const RingSearch search = RingsToSearch(geometry, ring);
            const RingRange nearby = NearbyRings(ring);
            for (int cellRing = 0; cellRing < kScreenRows; ++cellRing)
                m_finds[static_cast<std::size_t>(ring)][static_cast<std::size_t>(cellRing)] =
                    (cellRing >= search.firstRing && cellRing < search.endRing) || (cellRing >= nearby.first && cellRing <= nearby.last);
        }
    }

    void Build()
    {
        FindIrregularCells();
        CollectSpecialPixels();
        for (int y = 0; y < m_width; ++y)
            BuildRow(y);
        m_map.m_rowStarts.push_back(static_cast<std::uint32_t>(m_map.m_runs.size()));
    }

private:
    static std::uint16_t CellNumber(int ring, int column)
    {
        return ring >= 0 && ring < kScreenRows ? static_cast<std::uint16_t>(PixelNumber(ring, (column + kScreenColumns) % kScreenColumns))
                                               : kNoCell;
    }

    // The special pixels of every row, sorted, as pixels and spans that do not overlap.
    void CollectSpecialPixels()
    {
        m_work.byRow.Fill(m_width, [&](auto&& add) {
            AddEdgePixels(add);
            for (const std::uint16_t cell : m_work.irregular) {
                const Rect box = m_geometry.Corners(PixelRow(cell), PixelColumn(cell)).Box();
                for (int y = std::max(box.top, 0); y <= std::min(box.bottom, m_width - 1); ++y)
                    add(y, LookUp(std::max(box.left, 0), std::min(box.right + 1, m_width)));
            }
            for (int y = 0; y < m_width; ++y)
                for (const DiscLayout::SharedPixel& shared : m_layout.RowSharedPixels(y))
                    add(y, LookUp(static_cast<int>(shared.offset) - y * m_width, static_cast<int>(shared.offset) - y * m_width + 1));
        });
        m_work.rowCounts.resize(static_cast<std::size_t>(m_width));
        for (int y = 0; y < m_width; ++y) {
            const std::span<Special> row = m_work.byRow.Bucket(y);
            // Spans looked up first where both begin at one pixel.
            std::sort(row.begin(), row.end(), [](const Special& a, const Special& b) {
                return a.x0 != b.x0 ? a.x0 < b.x0 : (a.owner == kLookUp) > (b.owner == kLookUp);
            });
            std::size_t kept = 0;
            for (const Special& special : row)
                Merge(row, kept, Special(special));
            m_work.rowCounts[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(kept);
        }
    }

    // Keeps a row's special pixels in order, in place of the first `kept`: pixels a span looked up
    // already covers go, spans looked up join where they meet, and two edges through one pixel
    // make it looked up.
    static void Merge(std::span<Special> row, std::size_t& kept, Special special)
    {
        Special* last = kept > 0 ? &row[kept - 1] : nullptr;
        if (last && last->owner == kLookUp && last->x1 >= special.x0 && (special.owner == kLookUp || last->x1 > special.x0)) {
            last->x1 = std::max(last->x1, special.x1);
            return;
        }
        if (last && special.owner != kLookUp && last->x0 == special.x0) {
            last->owner = kLookUp;
            return;
        }
        row[kept++] = special;
    }

    static Special LookUp(int x0, int x1)
    {
        return {static_cast<std::uint16_t>(x0), static_cast<std::uint16_t>(x1), kLookUp, {kNoCell, kNoCell, kNoCell, kNoCell}};
    }

    // Every pixel on a cell's edge, where the rules that give a boundary to one cell only decide.
    // Where the cells around are plain convex quadrilaterals, a cell owns its leading radial edge
    // without the inner corner and its outer edge without the trailing corner: a corner belongs to
    // the cell whose outer leading corner it is, a point inside a radial edge to the cell it
    // leads, a point inside a ring edge to the cell outward of it (none on the hole's edge).
    template <class Add>
    void AddEdgePixels(Add&& add) const
    {
        const auto addPixel = [&](Point p, std::uint16_t owner, std::array<std::uint16_t, 4> around) {
            if (p.x >= 0 && p.y >= 0 && p.x < m_width && p.y < m_width)
                add(p.y, Special{static_cast<std::uint16_t>(p.x), static_cast<std::uint16_t>(p.x + 1), owner, around});
        };
        const auto addInside = [&](Point a, Point b, std::uint16_t owner, std::array<std::uint16_t, 4> around) {
            const int dx = b.x - a.x;
            const int dy = b.y - a.y;
            const int steps = std::gcd(dx, dy);
            for (int t = 1; t < steps; ++t)
                addPixel({a.x + t * (dx / steps), a.y + t * (dy / steps)}, owner, around);
        };
        for (int boundary = 0; boundary < kRingBoundaries; ++boundary) {
            for (int column = 0; column < kScreenColumns; ++column) {
                const std::uint16_t outward = CellNumber(boundary, column);
                const std::uint16_t inward = CellNumber(boundary - 1, column);
                const Point corner = m_geometry.Vertex(boundary, column);
                addPixel(corner, outward, {outward, CellNumber(boundary, column - 1), inward, CellNumber(boundary - 1, column - 1)});
                addInside(corner, m_geometry.Vertex(boundary, (column + 1) % kScreenColumns), outward, {outward, inward, kNoCell, kNoCell});
                if (boundary + 1 < kRingBoundaries)
                    addInside(corner, m_geometry.Vertex(boundary + 1, column), outward,
                              {outward, CellNumber(boundary, column - 1), kNoCell, kNoCell});
            }
        }
    }

    // The cells whose pixels do not simply belong to them: cells that are not plain convex
    // quadrilaterals turning the usual way, and cells a search near one of their points might
    // not test. Their boxes are looked up pixel by pixel.
    void FindIrregularCells()
    {
        auto& positions = m_work.columnPositions;
        positions.resize(static_cast<std::size_t>(kRingBoundaries * kScreenColumns));
        for (int boundary = 0; boundary < kRingBoundaries; ++boundary)
            for (int column = 0; column < kScreenColumns; ++column)
                positions[static_cast<std::size_t>(boundary * kScreenColumns + column)] =
                    PolarOfPoint(m_geometry, m_geometry.Vertex(boundary, column)).column;
        const int usualTurn = ConvexTurn(m_geometry.Corners(0, 0));
        m_work.irregular.clear();
        for (int ring = 0; ring < kScreenRows; ++ring) {
            const int span = ColumnSpan(m_geometry, ring);
            for (int column = 0; column < kScreenColumns; ++column) {
                if (ConvexTurn(m_geometry.Corners(ring, column)) != usualTurn || !AlwaysSearched(positions, ring, column, span))
                    m_work.irregular.push_back(CellNumber(ring, column));
            }
        }
    }

    // Whether both searches, from any point of the cell, test the cell's column.
    static bool AlwaysSearched(const std::vector<double>& columnPositions, int ring, int column, int span)
    {
        const int trailing = (column + 1) % kScreenColumns;
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        for (const int boundary : {ring, ring + 1}) {
            for (const int corner : {column, trailing}) {
                double position = columnPositions[static_cast<std::size_t>(boundary * kScreenColumns + corner)];
                // Taken on the cell's side of the turn's end.
                if (position - (column + 0.5) > kScreenColumns / 2)
                    position -= kScreenColumns;
                else if ((column + 0.5) - position > kScreenColumns / 2)
                    position += kScreenColumns;
                low = std::min(low, position);
                high = std::max(high, position);
            }
        }
        low -= kColumnSlack;
        high += kColumnSlack;
        // Positions are computed within 0 … 256: a range across the turn's end is two ranges.
        std::array<std::pair<double, double>, 2> parts{{{low, high}, {1, 0}}};
        if (low < 0)
            parts = {{{0, high}, {low + kScreenColumns, kLastColumnPosition}}};
        else if (high > kLastColumnPosition)
            parts = {{{low, kLastColumnPosition}, {0, high - kScreenColumns}}};
        const auto main = [span](double position) { return MainColumns(position, span); };
        const auto nearby = [span](double position) { return NearbyColumns(position, span); };
        for (const auto& [from, to] : parts) {
            if (from > to)
                continue;
            if (!SearchedAcross(main, from, to, column) || !SearchedAcross(nearby, from, to, column))
                return false;
        }
        return true;
    }

    void BuildRow(int y)
    {
        m_rowStart = m_map.m_runs.size();
        m_map.m_rowStarts.push_back(static_cast<std::uint32_t>(m_rowStart));
        RowRings rings(m_limits, m_geometry.Centre().x, y - m_geometry.Centre().y);
        const std::span<const DiscLayout::Run> runs = m_layout.RowRuns(y);
        const std::span<const Special> specials = m_work.byRow.Bucket(y).first(m_work.rowCounts[static_cast<std::size_t>(y)]);
        const std::uint32_t rowOffset = static_cast<std::uint32_t>(y * m_width);
        std::size_t run = 0;
        std::size_t special = 0;
        for (int x = 0; x < m_width;) {
            while (runs[run].offset + runs[run].length - rowOffset <= static_cast<std::uint32_t>(x))
                ++run;
            const int ring = rings.RingAt(x);
            if (special < specials.size() && specials[special].x0 <= x) {
                const Special& here = specials[special++];
                if (here.owner == kLookUp) {
                    for (int px = x; px < here.x1; ++px)
                        Emit(px, px + 1, Lookup({px, y}));
                } else {
                    Emit(x, x + 1, OnEdge(here, runs[run].cell, ring, {x, y}));
                }
                x = here.x1;
                continue;
            }
            std::int64_t end = std::min<std::int64_t>(runs[run].offset + runs[run].length - rowOffset, rings.NextChange());
            if (special < specials.size())
                end = std::min<std::int64_t>(end, specials[special].x0);
            Emit(x, static_cast<int>(end), Found(runs[run].cell, ring));
            x = static_cast<int>(end);
        }
    }

    // What a pixel on the edges of the cells around finds. Another cell could hold it only by
    // holding it inside, and would then be the one painted there.
    std::uint32_t OnEdge(const Special& edge, std::uint16_t painted, int ring, Point p)
    {
        if (painted != DiscLayout::kOutsideCell && std::find(edge.around.begin(), edge.around.end(), painted) == edge.around.end())
            return Lookup(p);
        return edge.owner == kNoCell ? 0 : Found(edge.owner, ring);
    }

    // What a pixel inside only this cell, away from its edges, finds at that ring position.
    std::uint32_t Found(std::uint16_t cell, int ring) const
    {
        if (cell >= kScreenPixels || ring == kOutsideDisc || ring == kHole)
            return 0;
        return m_finds[static_cast<std::size_t>(ring)][static_cast<std::size_t>(PixelRow(cell))] ? cell + 1u : 0u;
    }

    std::uint32_t Lookup(Point p)
    {
        const CellHits hits = CellsAtPoint(m_geometry, p);
        if (hits.count == 0)
            return 0;
        if (hits.count == 1)
            return static_cast<std::uint32_t>(PixelNumber(hits.cells[0].row, hits.cells[0].column)) + 1;
        auto& lists = m_map.m_lists;
        const auto same = [&](const CellHits& other) { return other.count == hits.count && std::equal(hits.begin(), hits.end(), other.begin()); };
        if (lists.empty() || !same(lists.back()))
            lists.push_back(hits);
        return kFirstList + static_cast<std::uint32_t>(lists.size() - 1);
    }

    void Emit(int x0, int x1, std::uint32_t hits)
    {
        if (hits == 0 || x0 >= x1)
            return;
        auto& runs = m_map.m_runs;
        if (runs.size() > m_rowStart && runs.back().right == x0 && runs.back().hits == hits) {
            runs.back().right = static_cast<std::uint16_t>(x1);
            return;
        }
        runs.push_back({static_cast<std::uint16_t>(x0), static_cast<std::uint16_t>(x1), hits});
    }

    CanvasCellMap& m_map;
    const DiscGeometry& m_geometry;
    const DiscLayout& m_layout;
    const int m_width;
    const RingLimits m_limits;
    // Whether a point whose ring position truncates to [ring] finds a cell of [cell's ring] that
    // is the only one it lies in.
    std::array<std::array<bool, kScreenRows>, kScreenRows> m_finds{};
    WorkingMemory& m_work;
    std::size_t m_rowStart = 0;
};

CanvasCellMap::CanvasCellMap(const DiscGeometry& geometry, const DiscLayout& layout)
{
    WorkingMemory work;
    Builder(*this, geometry, layout, work).Build();
}

std::size_t CanvasCellMap::MemoryBytes() const
{
    return sizeof(*this) + m_rowStarts.capacity() * sizeof(std::uint32_t) + m_runs.capacity() * sizeof(Run) +
           m_lists.capacity() * sizeof(CellHits);
}
