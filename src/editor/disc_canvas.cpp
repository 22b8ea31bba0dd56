#include "editor/disc_canvas.h"

#include "editor/cell_painting.h"
#include "platform/surface_copy.h"

#include <algorithm>

DiscCanvas::DiscCanvas(const DiscGeometry& geometry)
    : m_bmCanvas(geometry.CanvasWidth(), geometry.CanvasWidth(), kOutsideColour),
      m_bmGrid(geometry.CanvasWidth(), geometry.CanvasWidth())
{
    DrawGridLayer(m_bmGrid, geometry);
    LayOutCells(geometry);
    IndexRows();
}

void DiscCanvas::LayOutCells(const DiscGeometry& geometry)
{
    const int width = m_bmCanvas.Width();
    const std::size_t pixels = m_bmCanvas.Pixels().size();
    // The cell painted last on each pixel, and how many cells paint it.
    std::vector<std::uint16_t> top(pixels, kNoCell);
    std::vector<std::uint8_t> painted(pixels, 0);
    m_cellBounds.assign(kScreenPixels, Rect{});
    m_dirty.assign(kNoCell + 1, 0);
    const auto forEachCellPixel = [&](auto&& visit) {
        for (int cell = 0; cell < kScreenPixels; ++cell) {
            WalkCellSpans(geometry, cell / kScreenColumns, cell % kScreenColumns, m_bmCanvas.Bounds(), [&](int y, int x0, int x1) {
                for (int x = x0; x < x1; ++x)
                    visit(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x),
                          static_cast<std::uint16_t>(cell));
            });
        }
    };
    forEachCellPixel([&](std::size_t offset, std::uint16_t cell) {
        top[offset] = cell;
        painted[offset] = static_cast<std::uint8_t>(std::min(painted[offset] + 1, 255));
        const int x = static_cast<int>(offset % static_cast<std::size_t>(width));
        const int y = static_cast<int>(offset / static_cast<std::size_t>(width));
        Rect& bounds = m_cellBounds[cell];
        bounds = bounds.IsEmpty() ? Rect{x, y, x + 1, y + 1}
                                  : Rect{std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), std::max(bounds.bottom, y + 1)};
    });
    CollectGridLines(top, painted);

    // A run ends at the end of its row or where another cell shows.
    for (std::size_t rowStart = 0; rowStart < pixels; rowStart += static_cast<std::size_t>(width)) {
        const std::size_t rowEnd = rowStart + static_cast<std::size_t>(width);
        for (std::size_t start = rowStart; start < rowEnd;) {
            std::size_t end = start + 1;
            while (end < rowEnd && top[end] == top[start])
                ++end;
            m_runs.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint16_t>(end - start), top[start]});
            start = end;
        }
    }

    // Pixels several cells paint keep the list of their painters, in painting order.
    for (std::size_t offset = 0; offset < pixels; ++offset) {
        if (painted[offset] < 2)
            continue;
        m_sharedPixels.push_back({static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(m_painters.size()), 0});
        m_painters.resize(m_painters.size() + painted[offset]);
    }
    if (m_sharedPixels.empty())
        return;
    forEachCellPixel([&](std::size_t offset, std::uint16_t cell) {
        if (painted[offset] < 2)
            return;
        const auto shared = std::lower_bound(m_sharedPixels.begin(), m_sharedPixels.end(), offset,
                                             [](const SharedPixel& p, std::size_t o) { return p.offset < o; });
        if (shared->painterCount < painted[offset])
            m_painters[shared->firstPainter + shared->painterCount++] = cell;
    });
}

void DiscCanvas::CollectGridLines(std::span<const std::uint16_t> top, std::span<const std::uint8_t> painted)
{
    const std::span<const COLORREF> grid = m_bmGrid.Pixels();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (grid[i] != RGB(0, 0, 0)) {
            m_gridOffsets.push_back(static_cast<std::uint32_t>(i));
            m_gridColours.push_back(grid[i]);
            m_gridCells.push_back(painted[i] >= 2 ? kSharedCell : top[i]);
        }
    }
}

void DiscCanvas::IndexRows()
{
    const std::uint32_t width = static_cast<std::uint32_t>(m_bmCanvas.Width());
    std::size_t run = 0;
    std::size_t shared = 0;
    std::size_t grid = 0;
    for (std::uint32_t y = 0; y <= static_cast<std::uint32_t>(m_bmCanvas.Height()); ++y) {
        const std::uint32_t rowStart = y * width;
        while (run < m_runs.size() && m_runs[run].offset < rowStart)
            ++run;
        while (shared < m_sharedPixels.size() && m_sharedPixels[shared].offset < rowStart)
            ++shared;
        while (grid < m_gridOffsets.size() && m_gridOffsets[grid] < rowStart)
            ++grid;
        m_rowStarts.push_back({static_cast<std::uint32_t>(run), static_cast<std::uint32_t>(shared), static_cast<std::uint32_t>(grid)});
    }
}

void DiscCanvas::Render(std::span<const COLORREF, kScreenPixels> colours, bool showGrid)
{
    std::copy(colours.begin(), colours.end(), m_cellColours.begin());
    m_cellColours[kNoCell] = kOutsideColour;
    COLORREF* const canvas = m_bmCanvas.Pixels().data();
    const std::size_t lastRow = m_rowStarts.size() - 2;
    // Row by row, so that the grid is blended while the row's pixels are at hand.
    for (std::size_t y = 0; y + 1 < m_rowStarts.size(); ++y) {
        const RowStart& row = m_rowStarts[y];
        const RowStart& next = m_rowStarts[y + 1];
        if (y < lastRow) {
            // Most runs are shorter than a block: one block each, always written whole, keeps
            // the loop free of branches that depend on a run's length.
            for (std::uint32_t r = row.run; r < next.run; ++r) {
                const Run run = m_runs[r];
                const COLORREF colour = m_cellColours[run.cell];
                COLORREF* block = canvas + run.offset;
                COLORREF* const end = block + run.length;
                do {
                    for (std::uint32_t k = 0; k < kBlock; ++k)
                        block[k] = colour;
                    block += kBlock;
                } while (block < end);
            }
        } else {
            for (std::uint32_t r = row.run; r < next.run; ++r)
                std::fill_n(canvas + m_runs[r].offset, m_runs[r].length, m_cellColours[m_runs[r].cell]);
        }
        for (std::uint32_t s = row.shared; s < next.shared; ++s)
            canvas[m_sharedPixels[s].offset] = SharedPixelColour(m_sharedPixels[s], colours);
        if (!showGrid)
            continue;
        // Copying the grid over the canvas with black left out and blending that over the
        // canvas changes only the pixels under a grid line: a pixel blended with itself stays.
        for (std::uint32_t g = row.grid; g < next.grid; ++g) {
            COLORREF& pixel = canvas[m_gridOffsets[g]];
            pixel = BlendColour(m_gridColours[g], pixel, kGridOpacity);
        }
    }
}

COLORREF DiscCanvas::SharedPixelColour(const SharedPixel& shared, std::span<const COLORREF, kScreenPixels> colours) const
{
    for (std::uint32_t k = shared.painterCount; k-- > 0;) {
        const COLORREF colour = colours[m_painters[shared.firstPainter + k]];
        if (colour != kOutsideColour)
            return colour;
    }
    return kOutsideColour;
}

Rect DiscCanvas::RenderCells(std::span<const COLORREF, kScreenPixels> colours, std::span<const std::uint16_t> cells)
{
    Rect bounds;
    for (const std::uint16_t cell : cells) {
        if (cell >= kNoCell)
            continue;
        m_cellColours[cell] = colours[cell];
        m_dirty[cell] = 1;
        const Rect& own = m_cellBounds[cell];
        if (own.IsEmpty())
            continue;
        bounds = bounds.IsEmpty() ? own
                                  : Rect{std::min(bounds.left, own.left), std::min(bounds.top, own.top),
                                         std::max(bounds.right, own.right), std::max(bounds.bottom, own.bottom)};
    }
    COLORREF* const canvas = m_bmCanvas.Pixels().data();
    const std::uint32_t width = static_cast<std::uint32_t>(m_bmCanvas.Width());
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const RowStart& row = m_rowStarts[static_cast<std::size_t>(y)];
        const RowStart& next = m_rowStarts[static_cast<std::size_t>(y) + 1];
        const std::uint32_t left = static_cast<std::uint32_t>(y) * width + static_cast<std::uint32_t>(bounds.left);
        const std::uint32_t right = static_cast<std::uint32_t>(y) * width + static_cast<std::uint32_t>(bounds.right);
        // A changed cell's runs lie wholly within its bounds; the first run that reaches into
        // them starts the search.
        auto run = std::upper_bound(m_runs.begin() + row.run, m_runs.begin() + next.run, left,
                                    [](std::uint32_t offset, const Run& r) { return offset < r.offset + r.length; });
        for (; run != m_runs.begin() + next.run && run->offset < right; ++run) {
            if (m_dirty[run->cell])
                std::fill_n(canvas + run->offset, run->length, m_cellColours[run->cell]);
        }
        // Pixels several cells paint are worked out again wherever the repaint reaches.
        for (std::uint32_t s = row.shared; s < next.shared; ++s) {
            const SharedPixel& shared = m_sharedPixels[s];
            if (shared.offset >= left && shared.offset < right)
                canvas[shared.offset] = SharedPixelColour(shared, colours);
        }
        const auto firstLine = std::lower_bound(m_gridOffsets.begin() + row.grid, m_gridOffsets.begin() + next.grid, left);
        for (auto line = firstLine; line != m_gridOffsets.begin() + next.grid && *line < right; ++line) {
            const std::size_t g = static_cast<std::size_t>(line - m_gridOffsets.begin());
            const std::uint16_t under = m_gridCells[g];
            if (under == kSharedCell || m_dirty[under])
                canvas[*line] = BlendColour(m_gridColours[g], canvas[*line], kGridOpacity);
        }
    }
    for (const std::uint16_t cell : cells) {
        if (cell < kNoCell)
            m_dirty[cell] = 0;
    }
    return bounds;
}
