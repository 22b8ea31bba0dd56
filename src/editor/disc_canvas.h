#pragma once

#include "editor/disc_geometry.h"
#include "model/screen_format.h"
#include "platform/colorref.h"
#include "platform/rect.h"
#include "platform/surface.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// How strongly the grid shows over the cells: a constant opacity out of 255.
constexpr int kGridOpacity = 160;

// The editor's picture of the disc at one zoom: the canvas (the cells with the grid blended over
// them) and the grid layer it blends in. Built for a zoom and replaced when the zoom changes;
// between changes a render only lays the cells' colours into the layout worked out at the build,
// so neither the cells' shapes nor the grid are ever computed again.
class DiscCanvas {
public:
    explicit DiscCanvas(const DiscGeometry& geometry);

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
    const Surface& Grid() const { return m_bmGrid; }

private:
    // The cell number of the canvas outside every cell.
    static constexpr std::uint16_t kNoCell = kScreenPixels;
    // Runs are filled in blocks of this many pixels, writing past a run's end into the next run,
    // which then writes its own colour there. The last row is filled exactly.
    static constexpr std::uint32_t kBlock = 16;

    // Pixels of one row, one after another, that show the same cell (or none).
    struct Run {
        std::uint32_t offset;
        std::uint16_t length;
        std::uint16_t cell;
    };
    // A pixel that several cells paint (a cell narrowed to a line over its neighbour): the one
    // painted last shows, unless it is of the outside colour and so not painted at all.
    struct SharedPixel {
        std::uint32_t offset;
        std::uint32_t firstPainter;  // into m_painters, in painting order
        std::uint32_t painterCount;
    };

    void LayOutCells(const DiscGeometry& geometry);
    void CollectGridLines(std::span<const std::uint16_t> top, std::span<const std::uint8_t> painted);
    void IndexRows();
    // The colour a pixel that several cells paint shows.
    COLORREF SharedPixelColour(const SharedPixel& shared, std::span<const COLORREF, kScreenPixels> colours) const;

    Surface m_bmCanvas;
    Surface m_bmGrid;
    // Where each canvas row's runs, shared pixels and grid pixels begin in the lists below; one
    // entry more than there are rows marks their ends.
    struct RowStart {
        std::uint32_t run;
        std::uint32_t shared;
        std::uint32_t grid;
    };

    std::vector<RowStart> m_rowStarts;
    std::vector<Run> m_runs;  // the whole canvas, row by row
    std::vector<SharedPixel> m_sharedPixels;
    std::vector<std::uint16_t> m_painters;
    // The grid layer's lines: where each line pixel lies, its colour and the cell it lies on
    // (kNoCell outside the cells, kSharedCell on a pixel several cells paint), row by row.
    static constexpr std::uint16_t kSharedCell = kNoCell + 1;
    std::vector<std::uint32_t> m_gridOffsets;
    std::vector<COLORREF> m_gridColours;
    std::vector<std::uint16_t> m_gridCells;
    // The smallest rectangle holding each cell's pixels (empty for a cell without any).
    std::vector<Rect> m_cellBounds;
    // Cells a partial render repaints, by cell number; cleared again when it is done.
    std::vector<std::uint8_t> m_dirty;
    std::array<COLORREF, kScreenPixels + 1> m_cellColours{};  // the screen, then the outside colour
};
