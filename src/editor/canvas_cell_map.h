#pragma once

#include "editor/buckets.h"
#include "editor/cell_lookup.h"
#include "editor/disc_geometry.h"
#include "model/screen_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class DiscLayout;

// The cells CellsAtPoint finds under every pixel of the canvas at one zoom, kept as runs of
// pixels along each row that find the same cells. Shapes drawn on a canvas-size picture turn into
// cells through it without a lookup per pixel.
//
// It is worked out from the canvas layout of the same zoom rather than by a lookup per pixel: a
// pixel inside exactly one cell, away from every cell's edges, finds that cell or nothing, and
// which of the two follows from its ring position alone, given that the columns searched around
// any point of the cell include the cell's own. Pixels on an edge, in a cell whose corners do not
// make a plain convex quadrilateral, or that several cells paint, are looked up one by one.
class CanvasCellMap {
public:
    CanvasCellMap(const DiscGeometry& geometry, const DiscLayout& layout);

    // The memory the map holds.
    std::size_t MemoryBytes() const;

    // The canvas's width (and height) in pixels.
    int Width() const { return m_rowStarts.empty() ? 0 : static_cast<int>(m_rowStarts.size()) - 1; }

    // Calls visit(x0, x1, cells) for every run of row y, clipped to left <= x < right, in order.
    template <class Visit>
    void ForEachRun(int y, int left, int right, Visit&& visit) const
    {
        if (y < 0 || y + 1 >= static_cast<int>(m_rowStarts.size()))
            return;
        const auto end = m_runs.begin() + m_rowStarts[static_cast<std::size_t>(y) + 1];
        auto run = std::upper_bound(m_runs.begin() + m_rowStarts[static_cast<std::size_t>(y)], end, left,
                                    [](int x, const Run& r) { return x < r.right; });
        for (; run != end && run->left < right; ++run)
            visit(std::max<int>(run->left, left), std::min<int>(run->right, right), HitsOf(run->hits));
    }

private:
    class Builder;

    // The cells a run finds: 1 + cell number for one cell, kFirstList and above for an entry of
    // m_lists.
    static constexpr std::uint32_t kFirstList = kScreenPixels + 1;

    struct Run {
        std::uint16_t left;   // first pixel
        std::uint16_t right;  // just past the last
        std::uint32_t hits;
    };

    CellHits HitsOf(std::uint32_t hits) const
    {
        if (hits >= kFirstList)
            return m_lists[hits - kFirstList];
        CellHits one;
        one.count = 1;
        one.cells[0] = {PixelRow(static_cast<int>(hits - 1)), PixelColumn(static_cast<int>(hits - 1))};
        return one;
    }

    // What a run of a map being worked out may need to name.
    static constexpr std::uint16_t kNoCell = kScreenPixels;
    static constexpr std::uint16_t kLookUp = kScreenPixels + 1;

    // Pixels x0 <= x < x1 of a row that the layout's runs do not settle: looked up one by one
    // (owner kLookUp), or a pixel on the edges of the cells `around`, which belongs to `owner` (or
    // to none).
    struct Special {
        std::uint16_t x0;
        std::uint16_t x1;
        std::uint16_t owner;
        std::array<std::uint16_t, 4> around;
    };

    // What working the map out needs on the way, let go once it is done: the column
    // positions of the cells' corners, the cells looked up pixel by pixel, and the special pixels
    // of every row, sorted and merged in place (the first rowCounts[y] of row y's).
    struct WorkingMemory {
        std::vector<double> columnPositions;
        std::vector<std::uint16_t> irregular;
        Buckets<Special> byRow;
        std::vector<std::uint32_t> rowCounts;
    };

    std::vector<std::uint32_t> m_rowStarts;  // one more than there are rows
    std::vector<Run> m_runs;
    std::vector<CellHits> m_lists;
};
