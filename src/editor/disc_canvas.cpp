#include "editor/disc_canvas.h"

#include "editor/cell_painting.h"
#include "platform/surface_copy.h"

#include <algorithm>
#include <utility>

DiscCanvas::DiscCanvas(const DiscGeometry& geometry)
    : DiscCanvas(std::make_shared<const DiscLayout>(geometry))
{
}

DiscCanvas::DiscCanvas(std::shared_ptr<const DiscLayout> layout)
    : m_layout(std::move(layout)),
      m_bmCanvas(m_layout->Width(), m_layout->Width(), kOutsideColour),
      m_dirty(DiscLayout::kSharedCell + 1, 0)
{
    m_cellColours[DiscLayout::kOutsideCell] = kOutsideColour;
    // A grid pixel over a pixel several cells paint is blended again whenever a repaint reaches it.
    m_dirty[DiscLayout::kSharedCell] = 1;
}

void DiscCanvas::ShowLayout(std::shared_ptr<const DiscLayout> layout)
{
    m_layout = std::move(layout);
    m_bmCanvas.Resize(m_layout->Width(), m_layout->Width());
}

void DiscCanvas::Render(std::span<const COLORREF, kScreenPixels> colours, bool showGrid)
{
    std::copy(colours.begin(), colours.end(), m_cellColours.begin());
    if (showGrid)
        BlendGridColours();
    COLORREF* const canvas = m_bmCanvas.Pixels().data();
    // Row by row, so that the grid is laid while the row's pixels are at hand.
    for (int y = 0; y < m_layout->Width(); ++y) {
        m_layout->PaintRow(canvas, y, m_cellColours);
        if (!showGrid)
            continue;
        // Copying the grid over the canvas with black left out and blending that over the
        // canvas changes only the pixels under a grid line: a pixel blended with itself stays.
        // Under the line lies its cell's colour, or one of several cells' colours.
        for (const DiscLayout::GridPixel& line : m_layout->RowGrid(y)) {
            canvas[line.offset] = line.cell == DiscLayout::kSharedCell ? BlendColour(line.Colour(), canvas[line.offset], kGridOpacity)
                                                                       : m_gridColours[line.ringLine][line.cell];
        }
    }
}

void DiscCanvas::BlendGridColours()
{
    for (std::size_t kind = 0; kind < m_gridColours.size(); ++kind) {
        const COLORREF over = kind == 1 ? kRingGridColour : kRadialGridColour;
        // Neighbouring cells mostly share their colour: each run of one colour is blended once.
        COLORREF under = m_cellColours[0];
        COLORREF blended = BlendColour(over, under, kGridOpacity);
        for (std::size_t cell = 0; cell < m_cellColours.size(); ++cell) {
            if (m_cellColours[cell] != under) {
                under = m_cellColours[cell];
                blended = BlendColour(over, under, kGridOpacity);
            }
            m_gridColours[kind][cell] = blended;
        }
    }
}

Rect DiscCanvas::RenderCells(std::span<const COLORREF, kScreenPixels> colours, std::span<const std::uint16_t> cells)
{
    Rect bounds;
    for (const std::uint16_t cell : cells) {
        if (cell >= DiscLayout::kOutsideCell)
            continue;
        m_cellColours[cell] = colours[cell];
        m_dirty[cell] = 1;
        bounds = bounds.United(m_layout->CellBounds(cell));
    }
    if (cells.size() > kScreenPixels / 4) {
        // Run by run with a test of each, the changes of much of the disc cost more than
        // rendering it whole.
        for (const std::uint16_t cell : cells) {
            if (cell < DiscLayout::kOutsideCell)
                m_dirty[cell] = 0;
        }
        Render(colours, true);
        return bounds;
    }
    COLORREF* const canvas = m_bmCanvas.Pixels().data();
    const std::uint32_t width = static_cast<std::uint32_t>(m_layout->Width());
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const std::uint32_t left = static_cast<std::uint32_t>(y) * width + static_cast<std::uint32_t>(bounds.left);
        const std::uint32_t right = static_cast<std::uint32_t>(y) * width + static_cast<std::uint32_t>(bounds.right);
        // A changed cell's runs lie wholly within its bounds; the first run that reaches into
        // them starts the search.
        const std::span<const DiscLayout::Run> runs = m_layout->RowRuns(y);
        auto run = std::upper_bound(runs.begin(), runs.end(), left,
                                    [](std::uint32_t offset, const DiscLayout::Run& r) { return offset < r.offset + r.length; });
        for (; run != runs.end() && run->offset < right; ++run) {
            if (m_dirty[run->cell])
                std::fill_n(canvas + run->offset, run->length, m_cellColours[run->cell]);
        }
        // Pixels several cells paint are worked out again wherever the repaint reaches.
        for (const DiscLayout::SharedPixel& shared : m_layout->RowSharedPixels(y)) {
            if (shared.offset >= left && shared.offset < right)
                canvas[shared.offset] = m_layout->SharedPixelColour(shared, m_cellColours);
        }
        const std::span<const DiscLayout::GridPixel> grid = m_layout->RowGrid(y);
        auto line = std::lower_bound(grid.begin(), grid.end(), left,
                                     [](const DiscLayout::GridPixel& g, std::uint32_t offset) { return g.offset < offset; });
        for (; line != grid.end() && line->offset < right; ++line) {
            if (m_dirty[line->cell])
                canvas[line->offset] = BlendColour(line->Colour(), canvas[line->offset], kGridOpacity);
        }
    }
    for (const std::uint16_t cell : cells) {
        if (cell < DiscLayout::kOutsideCell)
            m_dirty[cell] = 0;
    }
    return bounds;
}
