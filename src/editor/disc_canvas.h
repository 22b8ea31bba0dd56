#pragma once

#include "editor/disc_geometry.h"
#include "model/screen_format.h"
#include "platform/colorref.h"
#include "platform/surface.h"

#include <cstdint>
#include <span>
#include <vector>

// How strongly the grid shows over the cells: a constant opacity out of 255.
constexpr int kGridOpacity = 160;

// The editor's picture of the disc at one zoom: the canvas (the cells with the grid blended over
// them) and the grid layer it blends in. Built for a zoom and replaced when the zoom changes;
// between changes a render repaints only the cells' colours, so the grid is never recomputed.
class DiscCanvas {
public:
    explicit DiscCanvas(const DiscGeometry& geometry);

    // Repaints the canvas from the screen's colours (32 rows of 256, row 0 first): the outside
    // colour, every cell not of the outside colour, and with `showGrid` the grid layer blended
    // over them at kGridOpacity where it has a line.
    void Render(std::span<const COLORREF, kScreenPixels> colours, bool showGrid);

    const Surface& Canvas() const { return m_bmCanvas; }
    const Surface& Grid() const { return m_bmGrid; }

private:
    // A run of pixels of one cell within one row, as an offset into the canvas.
    struct Run {
        std::uint32_t offset;
        std::uint32_t length;
    };

    Surface m_bmCanvas;
    Surface m_bmGrid;
    // The runs of every cell, cell after cell in painting order; cell i's are
    // m_cellRuns[m_firstRun[i] … m_firstRun[i + 1]).
    std::vector<Run> m_cellRuns;
    std::vector<std::uint32_t> m_firstRun;
    // The grid layer's lines: where each line pixel lies and its colour, row by row.
    std::vector<std::uint32_t> m_gridOffsets;
    std::vector<COLORREF> m_gridColours;
};
