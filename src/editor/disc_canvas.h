#pragma once

#include "editor/disc_geometry.h"
#include "editor/disc_layout.h"
#include "model/screen_format.h"
#include "platform/colorref.h"
#include "platform/rect.h"
#include "platform/surface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// How strongly the grid shows over the cells: a constant opacity out of 255.
constexpr int kGridOpacity = 160;

// The editor's picture of the disc at one zoom: the cells with the grid blended over them. Built
// for a zoom and replaced when the zoom changes; between changes a render only lays the cells'
// colours into the layout worked out at the build, so neither the cells' shapes nor the grid are
// ever computed again.
class DiscCanvas {
public:
    // The canvas with a layout of its own for the geometry's zoom.
    explicit DiscCanvas(const DiscGeometry& geometry);
    // The canvas laid out by a layout worked out before (one kept for its zoom).
    explicit DiscCanvas(std::shared_ptr<const DiscLayout> layout);
    // The canvas of another zoom, to be rendered before it is shown (until then its pixels are
    // left as they were); the memory it has is kept where that is enough, so that zooming back
    // and forth does not ask the system for fresh memory each time.
    void ShowLayout(std::shared_ptr<const DiscLayout> layout);

    // Repaints the canvas from the screen's colours (32 rows of 256, row 0 first) exactly as
    // painting it would: the outside colour, then every cell not of the outside colour, rows from
    // the outer ring, each row from column 0; with `showGrid`, the grid layer blended over that
    // at kGridOpacity where it has a line.
    void Render(std::span<const COLORREF, kScreenPixels> colours, bool showGrid);
    // Repaints only the listed cells (row × 256 + column), whose colours in `colours` changed
    // since the last render; every other cell must still have the colour it was rendered with.
    // The canvas then equals a full render with the grid. Returns the rectangle that may have
    // changed (empty when the cells show no pixel).
    Rect RenderCells(std::span<const COLORREF, kScreenPixels> colours, std::span<const std::uint16_t> cells);

    const Surface& Canvas() const { return m_bmCanvas; }
    const DiscLayout& Layout() const { return *m_layout; }

private:
    // The grid's two colours blended over the colour of every cell and the outside colour.
    void BlendGridColours();

    std::shared_ptr<const DiscLayout> m_layout;
    Surface m_bmCanvas;
    // Cells a partial render repaints, by cell number; cleared again when it is done.
    std::vector<std::uint8_t> m_dirty;
    CellColours m_cellColours{};  // the screen as rendered, then the outside colour
    // A grid pixel's colour by the line's kind (ringLine) and the cell under it, for the render:
    // the grid is blended once for each colour, not once for each of its pixels.
    std::array<CellColours, 2> m_gridColours{};
};
