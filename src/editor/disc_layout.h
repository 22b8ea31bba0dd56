#pragma once

#include "editor/buckets.h"
#include "editor/cell_painting.h"
#include "editor/disc_geometry.h"
#include "model/screen_format.h"
#include "platform/colorref.h"
#include "platform/rect.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class Surface;

// The colour of every cell, then, at kOutsideCell, the outside colour: what a run paints.
using CellColours = std::array<COLORREF, kScreenPixels + 1>;

// A screen's colours with the outside colour after them.
CellColours CellColoursOf(std::span<const COLORREF, kScreenPixels> colours);

// Where the cells and the grid show on the canvas at one zoom, worked out once for the zoom: the
// pixels of each canvas row as runs of the cell painted last there (painting the cells row by row
// from the outer ring, each row from column 0), the pixels several cells paint with all their
// painters, the grid layer's pixels and the bounds of each cell. Painting the disc in any colours
// then only lays colours into runs.
class DiscLayout {
public:
    // The cell number of the canvas outside every cell, and of a grid pixel over a pixel several
    // cells paint.
    static constexpr std::uint16_t kOutsideCell = kScreenPixels;
    static constexpr std::uint16_t kSharedCell = kOutsideCell + 1;

    // Pixels of one row, one after another, that show the same cell (or none).
    struct Run {
        std::uint32_t offset;  // into the canvas, row by row
        std::uint16_t length;
        std::uint16_t cell;
    };
    // A pixel that several cells paint (a cell narrowed to a line over its neighbour): the one
    // painted last shows, unless it is of the outside colour and so not painted at all.
    struct SharedPixel {
        std::uint32_t offset;
        std::uint32_t firstPainter;  // the first of its painters, in painting order
        std::uint32_t painterCount;
    };
    // A pixel of the grid layer, the cell under it (kOutsideCell outside the cells, kSharedCell
    // on a pixel several cells paint) and which line it belongs to.
    struct GridPixel {
        std::uint32_t offset;
        std::uint16_t cell;
        std::uint16_t ringLine;  // 1 on a line between rings, 0 on one between columns

        COLORREF Colour() const { return ringLine ? kRingGridColour : kRadialGridColour; }
    };

    explicit DiscLayout(const DiscGeometry& geometry);

    int Width() const { return m_nWidth; }
    std::span<const Run> RowRuns(int y) const { return Slice(m_runs, &RowStart::run, y); }
    std::span<const SharedPixel> RowSharedPixels(int y) const { return Slice(m_sharedPixels, &RowStart::shared, y); }
    std::span<const GridPixel> RowGrid(int y) const { return Slice(m_grid, &RowStart::grid, y); }
    // The smallest rectangle holding a cell's pixels (empty for a cell without any).
    const Rect& CellBounds(int cell) const { return m_cellBounds[static_cast<std::size_t>(cell)]; }

    // The memory the layout holds.
    std::size_t MemoryBytes() const;

    // The colour a pixel that several cells paint shows.
    COLORREF SharedPixelColour(const SharedPixel& shared, const CellColours& colours) const;

    // Paints row y of a canvas-size picture's pixels as painting the disc in the colours would.
    // Rows are painted from the top: a row may write into the start of the next one, which then
    // paints over it.
    void PaintRow(COLORREF* pixels, int y, const CellColours& colours) const;
    // The whole disc in the screen's colours on the outside colour, exactly as painting every cell
    // not of the outside colour, row by row from the outer ring, would draw it. A picture not of
    // the canvas's size is left as it is.
    void PaintDisc(Surface& picture, std::span<const COLORREF, kScreenPixels> colours) const;

private:
    // Where each canvas row's runs, shared pixels and grid pixels begin; one entry more than
    // there are rows marks their ends.
    struct RowStart {
        std::uint32_t run;
        std::uint32_t shared;
        std::uint32_t grid;
    };

    template <class T>
    std::span<const T> Slice(const std::vector<T>& items, std::uint32_t RowStart::*start, int y) const
    {
        const std::size_t row = static_cast<std::size_t>(y);
        return std::span<const T>(items).subspan(m_rowStarts[row].*start, m_rowStarts[row + 1].*start - m_rowStarts[row].*start);
    }

    class Builder;

    // Which grid line a pixel is on while the layout is worked out.
    static constexpr std::uint8_t kRadialGrid = 1;
    static constexpr std::uint8_t kRingGrid = 2;

    // What working the layout out needs on the way, let go once it is done: the cells and
    // grid lines that reach each band of rows; the band's cells by pixel (the cell that begins
    // there, or, where cells paint over one another, the one painted last) and how many cells
    // paint each pixel; the grid line on each pixel; and, a bit a pixel, where cells begin, where
    // they begin or end, and where the grid has a line.
    struct WorkingMemory {
        Buckets<std::uint32_t> bandCells;
        Buckets<std::uint32_t> bandLines;
        std::vector<std::uint16_t> top;
        std::vector<std::uint8_t> painted;
        std::vector<std::uint8_t> grid;
        std::vector<std::uint64_t> starts;
        std::vector<std::uint64_t> edges;
        std::vector<std::uint64_t> gridBits;
    };

    // The pixels PaintRow writes at a time.
    static constexpr std::uint32_t kBlock = 16;

    int m_nWidth = 0;
    std::vector<RowStart> m_rowStarts;
    std::vector<Run> m_runs;  // the whole canvas, row by row
    std::vector<SharedPixel> m_sharedPixels;
    std::vector<std::uint16_t> m_painters;
    std::vector<GridPixel> m_grid;
    std::vector<Rect> m_cellBounds;
};
