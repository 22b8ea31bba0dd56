#include "editor/disc_flood_fill.h"

#include "editor/buckets.h"
#include "editor/cell_lookup.h"
#include "editor/cell_painting.h"
#include "editor/disc_layout.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace {

bool DiffersInBoth(Point a, Point b)
{
    return a.x != b.x && a.y != b.y;
}

// The picture the fill spreads over: the disc painted in the screen's colours on the outside
// colour, with the barrier marks set over it. It is never drawn: a row is worked out from the
// canvas layout, as its stretches of pixels of the region's colour, when the fill first reaches
// it, and the fill goes from stretch to stretch rather than from pixel to pixel.
class RegionRows {
public:
    // A stretch x0 <= x < x1 of one row, every pixel of the region's colour, and whether the fill
    // has reached it.
    struct Stretch {
        int x0;
        int x1;
        bool reached;
    };

    RegionRows(const DiscLayout& layout, const CellColours& colours, Buckets<int>& barriers, COLORREF region)
        : m_layout(layout),
          m_colours(colours),
          m_barriers(barriers),
          m_region(region),
          m_rows(static_cast<std::size_t>(layout.Width()), Slice{kNotMade, 0})
    {
    }

    // The stretches of row y, worked out now if they are not yet.
    std::span<Stretch> Row(int y)
    {
        Slice& row = m_rows[static_cast<std::size_t>(y)];
        if (row.first == kNotMade)
            row = Make(y);
        return std::span<Stretch>(m_stretches).subspan(row.first, row.count);
    }
    // The stretches of row y if the fill has come to the row, else none.
    std::span<const Stretch> RowIfMade(int y) const
    {
        const Slice& row = m_rows[static_cast<std::size_t>(y)];
        return row.first == kNotMade ? std::span<const Stretch>() : std::span<const Stretch>(m_stretches).subspan(row.first, row.count);
    }

private:
    struct Slice {
        std::size_t first;
        std::size_t count;
    };
    static constexpr std::size_t kNotMade = static_cast<std::size_t>(-1);

    // A pixel whose colour is not its run's: one several cells paint, or a barrier mark; one a
    // pixel, in order.
    struct Mark {
        int x;
        COLORREF colour;
    };

    Slice Make(int y)
    {
        const std::size_t first = m_stretches.size();
        const std::uint32_t rowOffset = static_cast<std::uint32_t>(y * m_layout.Width());
        // The pixels several cells paint come in order; the barriers are set over them.
        m_marks.clear();
        const std::span<int> barriers = m_barriers.Bucket(y);
        std::sort(barriers.begin(), barriers.end());
        auto barrier = barriers.begin();
        for (const DiscLayout::SharedPixel& shared : m_layout.RowSharedPixels(y)) {
            const int x = static_cast<int>(shared.offset - rowOffset);
            for (; barrier != barriers.end() && *barrier <= x; ++barrier)
                m_marks.push_back({*barrier, kBarrierColour});
            if (m_marks.empty() || m_marks.back().x != x)
                m_marks.push_back({x, m_layout.SharedPixelColour(shared, m_colours)});
        }
        for (; barrier != barriers.end(); ++barrier)
            m_marks.push_back({*barrier, kBarrierColour});
        const auto add = [&](int x0, int x1) {
            if (m_stretches.size() > first && m_stretches.back().x1 == x0)
                m_stretches.back().x1 = x1;
            else
                m_stretches.push_back({x0, x1, false});
        };
        std::size_t mark = 0;
        for (const DiscLayout::Run& run : m_layout.RowRuns(y)) {
            const bool inRegion = m_colours[run.cell] == m_region;
            const int end = static_cast<int>(run.offset - rowOffset) + run.length;
            for (int x = static_cast<int>(run.offset - rowOffset); x < end;) {
                while (mark < m_marks.size() && m_marks[mark].x < x)
                    ++mark;
                if (mark < m_marks.size() && m_marks[mark].x == x) {
                    if (m_marks[mark++].colour == m_region)
                        add(x, x + 1);
                    ++x;
                    continue;
                }
                const int next = mark < m_marks.size() ? std::min(m_marks[mark].x, end) : end;
                if (inRegion)
                    add(x, next);
                x = next;
            }
        }
        return {first, m_stretches.size() - first};
    }

    const DiscLayout& m_layout;
    const CellColours& m_colours;
    Buckets<int>& m_barriers;
    const COLORREF m_region;
    std::vector<Slice> m_rows;
    std::vector<Stretch> m_stretches;
    std::vector<Mark> m_marks;
};

// The stretch of a row that holds x, if any.
template <class Stretches>
auto StretchAt(Stretches&& stretches, int x)
{
    const auto at = std::upper_bound(stretches.begin(), stretches.end(), x, [](int px, const auto& s) { return px < s.x1; });
    return at != stretches.end() && at->x0 <= x ? at : stretches.end();
}

// The colour of a pixel of the painted disc.
COLORREF PaintedColour(const DiscLayout& layout, const CellColours& colours, Point p)
{
    const std::uint32_t offset = static_cast<std::uint32_t>(p.y * layout.Width() + p.x);
    for (const DiscLayout::SharedPixel& shared : layout.RowSharedPixels(p.y))
        if (shared.offset == offset)
            return layout.SharedPixelColour(shared, colours);
    const std::span<const DiscLayout::Run> runs = layout.RowRuns(p.y);
    const auto run = std::upper_bound(runs.begin(), runs.end(), offset,
                                      [](std::uint32_t o, const DiscLayout::Run& r) { return o < r.offset + r.length; });
    return colours[run->cell];
}

} // namespace

void FloodFillAt(const DiscGeometry& geometry, const DiscLayout& layout, ScreenColours pixels, Point point, COLORREF colour)
{
    if (!geometry.Canvas().Contains(point) || CellsAtPoint(geometry, point).count == 0)
        return;
    const CellColours colours = CellColoursOf(pixels);
    const COLORREF target = PaintedColour(layout, colours, point);
    if (target == colour)
        return;

    const Rect canvas = geometry.Canvas();
    Buckets<int> barriers;
    barriers.Fill(canvas.Height(), [&](auto&& add) {
        for (int row = kScreenRows - 1; row >= 0; --row) {
            for (int column = 0; column < kScreenColumns; ++column) {
                const auto& [q0, q1, q2, q3] = geometry.Corners(row, column).q;
                if (DiffersInBoth(q0, q3) && DiffersInBoth(point, q3) && canvas.Contains(q3))
                    add(q3.y, q3.x);
                if (DiffersInBoth(q1, q2) && DiffersInBoth(point, q2) && canvas.Contains(q2))
                    add(q2.y, q2.x);
            }
        }
    });

    // The point is never marked (a mark goes only where it differs from the point in both
    // coordinates), so it lies in a stretch of the region's colour.
    RegionRows rows(layout, colours, barriers, target);
    std::vector<std::pair<int, std::size_t>> pending;
    {
        const std::span<RegionRows::Stretch> start = rows.Row(point.y);
        const auto at = StretchAt(start, point.x);
        if (at == start.end())
            return;
        at->reached = true;
        pending.emplace_back(point.y, static_cast<std::size_t>(at - start.begin()));
    }
    while (!pending.empty()) {
        const auto [y, index] = pending.back();
        pending.pop_back();
        const RegionRows::Stretch stretch = rows.Row(y)[index];
        for (const int next : {y - 1, y + 1}) {
            if (next < canvas.top || next >= canvas.bottom)
                continue;
            const std::span<RegionRows::Stretch> row = rows.Row(next);
            auto touching = std::upper_bound(row.begin(), row.end(), stretch.x0,
                                             [](int x, const RegionRows::Stretch& s) { return x < s.x1; });
            for (; touching != row.end() && touching->x0 < stretch.x1; ++touching) {
                if (!touching->reached) {
                    touching->reached = true;
                    pending.emplace_back(next, static_cast<std::size_t>(touching - row.begin()));
                }
            }
        }
    }

    // A cell takes the colour when its sample pixel (the middle of its diagonal) showed the
    // region's colour and the fill reached it, and it has the region's colour itself: a small
    // cell's sample can lie on its neighbour.
    for (int cell = 0; cell < kScreenPixels; ++cell) {
        COLORREF& led = pixels[static_cast<std::size_t>(cell)];
        if (led != target)
            continue;
        const Point sample = geometry.Corners(PixelRow(cell), PixelColumn(cell)).Sample();
        if (!canvas.Contains(sample))
            continue;
        const std::span<const RegionRows::Stretch> row = rows.RowIfMade(sample.y);
        const auto at = StretchAt(row, sample.x);
        if (at != row.end() && at->reached)
            led = colour;
    }
}
