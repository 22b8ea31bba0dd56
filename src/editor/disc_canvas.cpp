#include "editor/disc_canvas.h"

#include "editor/cell_painting.h"
#include "platform/surface_copy.h"

#include <algorithm>

DiscCanvas::DiscCanvas(const DiscGeometry& geometry)
    : m_bmCanvas(geometry.CanvasWidth(), geometry.CanvasWidth(), kOutsideColour),
      m_bmGrid(geometry.CanvasWidth(), geometry.CanvasWidth())
{
    const std::uint32_t width = static_cast<std::uint32_t>(m_bmCanvas.Width());
    m_firstRun.reserve(kScreenPixels + 1);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            m_firstRun.push_back(static_cast<std::uint32_t>(m_cellRuns.size()));
            WalkCellSpans(geometry, row, column, m_bmCanvas.Bounds(), [&](int y, int x0, int x1) {
                m_cellRuns.push_back({static_cast<std::uint32_t>(y) * width + static_cast<std::uint32_t>(x0),
                                      static_cast<std::uint32_t>(x1 - x0)});
            });
        }
    }
    m_firstRun.push_back(static_cast<std::uint32_t>(m_cellRuns.size()));

    DrawGridLayer(m_bmGrid, geometry);
    const std::span<const COLORREF> grid = m_bmGrid.Pixels();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (grid[i] != RGB(0, 0, 0)) {
            m_gridOffsets.push_back(static_cast<std::uint32_t>(i));
            m_gridColours.push_back(grid[i]);
        }
    }
}

void DiscCanvas::Render(std::span<const COLORREF, kScreenPixels> colours, bool showGrid)
{
    m_bmCanvas.Fill(kOutsideColour);
    COLORREF* const canvas = m_bmCanvas.Pixels().data();
    for (std::size_t cell = 0; cell < colours.size(); ++cell) {
        const COLORREF colour = colours[cell];
        if (colour == kOutsideColour)
            continue;
        for (std::uint32_t r = m_firstRun[cell]; r < m_firstRun[cell + 1]; ++r)
            std::fill_n(canvas + m_cellRuns[r].offset, m_cellRuns[r].length, colour);
    }
    if (!showGrid)
        return;
    // Copying the grid over the canvas with black left out and blending that over the canvas
    // changes only the pixels under a grid line: a pixel blended with itself stays as it is.
    for (std::size_t i = 0; i < m_gridOffsets.size(); ++i) {
        COLORREF& pixel = canvas[m_gridOffsets[i]];
        pixel = BlendColour(m_gridColours[i], pixel, kGridOpacity);
    }
}
