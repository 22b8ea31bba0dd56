#include "editor/disc_layout.h"

#include "editor/cell_painting.h"
#include "platform/line_walk.h"
#include "platform/surface.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

namespace {

// The canvas is worked out in bands of rows, each painted into buffers small enough to stay in
// the processor's cache, so that no picture of the whole canvas is made on the way.
constexpr int kBandRows = 32;

// Sorts items (cells, grid lines) into the bands of rows they reach; rows(item) gives the first
// and last row the item may paint.
template <class Rows>
void SortIntoBands(Buckets<std::uint32_t>& bands, int bandCount, int items, Rows&& rows)
{
    bands.Fill(bandCount, [&](auto&& add) {
        for (int item = 0; item < items; ++item) {
            const auto [first, last] = rows(item);
            for (int band = std::max(first, 0) / kBandRows; band <= std::min(last / kBandRows, bandCount - 1); ++band)
                add(band, static_cast<std::uint32_t>(item));
        }
    });
}

// The rows a cell's or a line's corners span.
std::pair<int, int> RowsOf(std::initializer_list<Point> corners)
{
    const auto [low, high] = std::minmax(corners, [](const Point& a, const Point& b) { return a.y < b.y; });
    return {low.y, high.y};
}

// The grid layer: every cell's lines, cell after cell. Line 2 × cell is the cell's first line,
// 2 × cell + 1 its second.
GridLine GridLineOf(const DiscGeometry& geometry, int line)
{
    const int cell = line / 2;
    return CellGridLines(geometry, PixelRow(cell), PixelColumn(cell))[static_cast<std::size_t>(line % 2)];
}

} // namespace

class DiscLayout::Builder {
public:
    Builder(DiscLayout& layout, const DiscGeometry& geometry, WorkingMemory& work)
        : m_layout(layout),
          m_geometry(geometry),
          m_width(geometry.CanvasWidth()),
          m_bands((m_width + kBandRows - 1) / kBandRows),
          m_words((m_width + 63) / 64),
          m_work(work)
    {
        SortIntoBands(m_work.bandCells, m_bands, kScreenPixels, [&](int cell) {
            const auto& [q0, q1, q2, q3] = geometry.Corners(PixelRow(cell), PixelColumn(cell)).q;
            return RowsOf({q0, q1, q2, q3});
        });
        SortIntoBands(m_work.bandLines, m_bands, 2 * kScreenPixels, [&](int line) {
            const GridLine grid = GridLineOf(geometry, line);
            return RowsOf({grid.from, grid.to});
        });
        const std::size_t bandPixels = static_cast<std::size_t>(kBandRows * m_width);
        m_work.top.resize(bandPixels);
        m_work.painted.resize(bandPixels);
        m_work.grid.resize(bandPixels);
        m_work.edges.resize(static_cast<std::size_t>(kBandRows * m_words));
        m_work.starts.resize(static_cast<std::size_t>(kBandRows * m_words));
        m_work.gridBits.resize(static_cast<std::size_t>(kBandRows * m_words));
    }

    void Build()
    {
        m_layout.m_nWidth = m_width;
        m_layout.m_cellBounds.assign(kScreenPixels, Rect{});
        ReserveForTheLayout();
        for (int band = 0; band < m_bands; ++band) {
            const Rect clip{0, band * kBandRows, m_width, std::min((band + 1) * kBandRows, m_width)};
            const std::size_t painted = PaintBand(band, clip);
            const RowStart bandStart = RowStartHere();
            std::size_t shown = 0;
            for (int y = clip.top; y < clip.bottom; ++y)
                shown += CollectRow(y, clip.top, false);
            if (shown == painted)
                continue;
            // Cells paint over one another here: the band again, pixel by pixel.
            m_layout.m_rowStarts.resize(m_layout.m_rowStarts.size() - static_cast<std::size_t>(clip.Height()));
            m_layout.m_runs.resize(bandStart.run);
            m_layout.m_grid.resize(bandStart.grid);
            PaintBandPixels(band, clip);
            for (int y = clip.top; y < clip.bottom; ++y)
                CollectRow(y, clip.top, true);
            CollectPainters(band, clip);
        }
        m_layout.m_rowStarts.push_back(RowStartHere());
    }

private:
    // Room for as many runs and grid pixels as the cells and lines could make, had at once: memory
    // reserved is only taken from the system where it is written, and nothing is copied as the
    // lists grow.
    void ReserveForTheLayout()
    {
        std::size_t cellRows = 0;
        for (int cell = 0; cell < kScreenPixels; ++cell) {
            const auto& [q0, q1, q2, q3] = m_geometry.Corners(PixelRow(cell), PixelColumn(cell)).q;
            const auto [top, bottom] = RowsOf({q0, q1, q2, q3});
            cellRows += static_cast<std::size_t>(bottom - top + 1);
        }
        std::size_t linePoints = 0;
        for (int line = 0; line < 2 * kScreenPixels; ++line) {
            const GridLine grid = GridLineOf(m_geometry, line);
            linePoints += static_cast<std::size_t>(std::max(std::abs(grid.to.x - grid.from.x), std::abs(grid.to.y - grid.from.y)));
        }
        // A row starts with a run; each of a cell's at most two spans in a row can end one and
        // start another.
        m_layout.m_runs.reserve(static_cast<std::size_t>(m_width) + 4 * cellRows);
        m_layout.m_grid.reserve(linePoints);
        m_layout.m_rowStarts.reserve(static_cast<std::size_t>(m_width) + 1);
    }

    std::size_t BandIndex(int x, int y, int bandTop) const
    {
        return static_cast<std::size_t>(y - bandTop) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    std::uint32_t Offset(int x, int y) const { return static_cast<std::uint32_t>(y * m_width + x); }

    template <class Span>
    void WalkCell(std::uint32_t cell, const Rect& clip, Span&& span) const
    {
        WalkCellSpans(m_geometry, PixelRow(static_cast<int>(cell)), PixelColumn(static_cast<int>(cell)), clip, span);
    }

    std::uint64_t* RowBits(std::vector<std::uint64_t>& bits, int y, int bandTop) const
    {
        return bits.data() + static_cast<std::size_t>((y - bandTop) * m_words);
    }

    // Sets the bit of pixel x in row y of a band's bits.
    void Mark(std::vector<std::uint64_t>& bits, int x, int y, int bandTop) const
    {
        if (x < m_width)
            RowBits(bits, y, bandTop)[x / 64] |= std::uint64_t{1} << (x % 64);
    }

    static bool IsMarked(const std::uint64_t* rowBits, int x) { return (rowBits[x / 64] >> (x % 64) & 1) != 0; }

    // The cells and the grid lines that reach the band, in their order: where each cell's pixels
    // begin and end along the rows, the cell that begins at each such place, and the grid's
    // lines. Returns how many pixels the cells paint, counting a pixel once for every cell.
    std::size_t PaintBand(int band, const Rect& clip)
    {
        const std::size_t words = static_cast<std::size_t>(clip.Height() * m_words);
        std::fill_n(m_work.edges.begin(), words, std::uint64_t{0});
        std::fill_n(m_work.starts.begin(), words, std::uint64_t{0});
        std::fill_n(m_work.gridBits.begin(), words, std::uint64_t{0});
        std::size_t painted = 0;
        for (const std::uint32_t cell : m_work.bandCells.Bucket(band)) {
            Rect& bounds = m_layout.m_cellBounds[cell];
            WalkCell(cell, clip, [&](int y, int x0, int x1) {
                m_work.top[BandIndex(x0, y, clip.top)] = static_cast<std::uint16_t>(cell);
                Mark(m_work.starts, x0, y, clip.top);
                Mark(m_work.edges, x0, y, clip.top);
                Mark(m_work.edges, x1, y, clip.top);
                painted += static_cast<std::size_t>(x1 - x0);
                bounds = bounds.United(Rect{x0, y, x1, y + 1});
            });
        }
        // The band's buffers are held here, so that the walk's every point need not fetch them.
        std::uint8_t* const gridKinds = m_work.grid.data();
        std::uint64_t* const gridBits = m_work.gridBits.data();
        const std::size_t width = static_cast<std::size_t>(m_width);
        const std::size_t rowWords = static_cast<std::size_t>(m_words);
        for (const std::uint32_t line : m_work.bandLines.Bucket(band)) {
            const GridLine grid = GridLineOf(m_geometry, static_cast<int>(line));
            const std::uint8_t kind = grid.colour == kRingGridColour ? kRingGrid : kRadialGrid;
            WalkLine(grid.from, grid.to, clip, [=](int x, int y) {
                const std::size_t row = static_cast<std::size_t>(y - clip.top);
                gridKinds[row * width + static_cast<std::size_t>(x)] = kind;
                gridBits[row * rowWords + static_cast<std::size_t>(x) / 64] |= std::uint64_t{1} << (x % 64);
            });
        }
        return painted;
    }

    // For a band where cells paint over one another: the cell painted last on every pixel, and
    // how many cells paint it.
    void PaintBandPixels(int band, const Rect& clip)
    {
        const std::size_t pixels = static_cast<std::size_t>(clip.Height() * m_width);
        std::fill_n(m_work.top.begin(), pixels, kOutsideCell);
        std::fill_n(m_work.painted.begin(), pixels, std::uint8_t{0});
        for (const std::uint32_t cell : m_work.bandCells.Bucket(band)) {
            WalkCell(cell, clip, [&](int y, int x0, int x1) {
                const std::size_t start = BandIndex(x0, y, clip.top);
                std::fill_n(m_work.top.begin() + static_cast<std::ptrdiff_t>(start), x1 - x0, static_cast<std::uint16_t>(cell));
                std::uint8_t* const painted = m_work.painted.data() + start;
                for (int k = 0; k < x1 - x0; ++k)
                    painted[k] = static_cast<std::uint8_t>(painted[k] + (painted[k] < 255 ? 1 : 0));
            });
        }
    }

    RowStart RowStartHere() const
    {
        return {static_cast<std::uint32_t>(m_layout.m_runs.size()), static_cast<std::uint32_t>(m_layout.m_sharedPixels.size()),
                static_cast<std::uint32_t>(m_layout.m_grid.size())};
    }

    // Row y as runs, its pixels several cells paint (their painters come with the band) and its
    // grid pixels. Between two neighbouring places where a cell's pixels begin or end, the same
    // cells paint every pixel: the runs change only there. Where no cells paint over one another,
    // the cell there is the one that begins there, if any; otherwise the one the band's pixels
    // show. Returns how many pixels the row's runs give to cells.
    std::size_t CollectRow(int y, int bandTop, bool overPainted)
    {
        m_layout.m_rowStarts.push_back(RowStartHere());
        const std::size_t row = BandIndex(0, y, bandTop);
        const std::uint16_t* const top = m_work.top.data() + row;
        const std::uint8_t* const painted = m_work.painted.data() + row;
        const std::uint64_t* const starts = RowBits(m_work.starts, y, bandTop);
        const auto cellFrom = [&](int x) { return overPainted || IsMarked(starts, x) ? top[x] : kOutsideCell; };

        auto& runs = m_layout.m_runs;
        const std::size_t firstRun = runs.size();
        runs.push_back({Offset(0, y), 0, cellFrom(0)});
        const std::uint64_t* const edges = RowBits(m_work.edges, y, bandTop);
        for (int word = 0; word < m_words; ++word) {
            for (std::uint64_t bits = edges[word]; bits != 0; bits &= bits - 1) {
                const int x = word * 64 + std::countr_zero(bits);
                const std::uint16_t cell = cellFrom(x);
                if (cell != runs.back().cell)
                    runs.push_back({Offset(x, y), 0, cell});
            }
        }
        std::size_t shown = 0;
        for (std::size_t run = firstRun; run < runs.size(); ++run) {
            const std::uint32_t end = run + 1 < runs.size() ? runs[run + 1].offset : Offset(m_width, y);
            runs[run].length = static_cast<std::uint16_t>(end - runs[run].offset);
            if (runs[run].cell != kOutsideCell)
                shown += runs[run].length;
        }

        if (overPainted) {
            for (int x = 0; x < m_width; ++x) {
                if (painted[x] < 2)
                    continue;
                m_layout.m_sharedPixels.push_back({Offset(x, y), static_cast<std::uint32_t>(m_layout.m_painters.size()), 0});
                m_layout.m_painters.resize(m_layout.m_painters.size() + painted[x]);
            }
        }
        const std::uint8_t* const grid = m_work.grid.data() + row;
        const std::uint64_t* const lines = RowBits(m_work.gridBits, y, bandTop);
        std::size_t run = firstRun;
        for (int word = 0; word < m_words; ++word) {
            for (std::uint64_t bits = lines[word]; bits != 0; bits &= bits - 1) {
                const int x = word * 64 + std::countr_zero(bits);
                while (runs[run].offset + runs[run].length <= Offset(x, y))
                    ++run;
                const std::uint16_t under = overPainted && painted[x] >= 2 ? kSharedCell : runs[run].cell;
                m_layout.m_grid.push_back({Offset(x, y), under, static_cast<std::uint16_t>(grid[x] == kRingGrid ? 1 : 0)});
            }
        }
        return shown;
    }

    // The painters of the band's shared pixels, in painting order.
    void CollectPainters(int band, const Rect& clip)
    {
        auto& shared = m_layout.m_sharedPixels;
        const auto first = std::lower_bound(shared.begin(), shared.end(), Offset(0, clip.top),
                                            [](const SharedPixel& p, std::uint32_t offset) { return p.offset < offset; });
        for (const std::uint32_t cell : m_work.bandCells.Bucket(band)) {
            WalkCell(cell, clip, [&](int y, int x0, int x1) {
                for (int x = x0; x < x1; ++x) {
                    if (m_work.painted[BandIndex(x, y, clip.top)] < 2)
                        continue;
                    const auto pixel = std::lower_bound(first, shared.end(), Offset(x, y),
                                                        [](const SharedPixel& p, std::uint32_t offset) { return p.offset < offset; });
                    if (pixel->painterCount < m_work.painted[BandIndex(x, y, clip.top)])
                        m_layout.m_painters[pixel->firstPainter + pixel->painterCount++] = static_cast<std::uint16_t>(cell);
                }
            });
        }
    }

    DiscLayout& m_layout;
    const DiscGeometry& m_geometry;
    const int m_width;
    const int m_bands;
    const int m_words;  // of the bits of one row
    WorkingMemory& m_work;
};

DiscLayout::DiscLayout(const DiscGeometry& geometry)
{
    WorkingMemory work;
    Builder(*this, geometry, work).Build();
}

std::size_t DiscLayout::MemoryBytes() const
{
    return sizeof(*this) + m_rowStarts.capacity() * sizeof(RowStart) + m_runs.capacity() * sizeof(Run) +
           m_sharedPixels.capacity() * sizeof(SharedPixel) + m_painters.capacity() * sizeof(std::uint16_t) +
           m_grid.capacity() * sizeof(GridPixel) + m_cellBounds.capacity() * sizeof(Rect);
}

COLORREF DiscLayout::SharedPixelColour(const SharedPixel& shared, const CellColours& colours) const
{
    for (std::uint32_t k = shared.painterCount; k-- > 0;) {
        const COLORREF colour = colours[m_painters[shared.firstPainter + k]];
        if (colour != kOutsideColour)
            return colour;
    }
    return kOutsideColour;
}

void DiscLayout::PaintRow(COLORREF* pixels, int y, const CellColours& colours) const
{
    if (y + 1 < m_nWidth) {
        // Most runs are a few pixels long. Writing each as whole blocks of kBlock pixels, past
        // its end into the runs after it (which write their own colours there) and at the row's
        // end into the next row (painted after this one), keeps the loop free of branches on the
        // run's length and of a call per run: a whole render at zoom 20 takes less than half the
        // time of an exact fill of each run (bench_disc_render, BM_DiscRender against
        // BM_DiscRenderRunByRun). The last row is filled exactly, so nothing is written past the
        // picture.
        for (const Run& run : RowRuns(y)) {
            const COLORREF colour = colours[run.cell];
            COLORREF* block = pixels + run.offset;
            COLORREF* const end = block + run.length;
            do {
                for (std::uint32_t k = 0; k < kBlock; ++k)
                    block[k] = colour;
                block += kBlock;
            } while (block < end);
        }
    } else {
        for (const Run& run : RowRuns(y))
            std::fill_n(pixels + run.offset, run.length, colours[run.cell]);
    }
    for (const SharedPixel& shared : RowSharedPixels(y))
        pixels[shared.offset] = SharedPixelColour(shared, colours);
}

CellColours CellColoursOf(std::span<const COLORREF, kScreenPixels> colours)
{
    CellColours cellColours;
    std::copy(colours.begin(), colours.end(), cellColours.begin());
    cellColours[DiscLayout::kOutsideCell] = kOutsideColour;
    return cellColours;
}

void DiscLayout::PaintDisc(Surface& picture, std::span<const COLORREF, kScreenPixels> colours) const
{
    if (picture.Width() != m_nWidth || picture.Height() != m_nWidth)
        return;
    const CellColours cellColours = CellColoursOf(colours);
    for (int y = 0; y < m_nWidth; ++y)
        PaintRow(picture.Pixels().data(), y, cellColours);
}
