#pragma once

#include "editor/cell_lookup.h"
#include "editor/disc_geometry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The cells CellsAtPoint finds under every pixel of the canvas at one zoom, kept as runs of
// pixels along each row that find the same cells. Shapes drawn on a canvas-size picture turn into
// cells through it without a lookup per pixel. Working it out costs one lookup per pixel of the
// disc, so the editor does it at the first use for a zoom.
class CanvasCellMap {
public:
    struct Run {
        std::uint16_t left;   // first pixel
        std::uint16_t right;  // just past the last
        CellHits cells;
    };

    explicit CanvasCellMap(const DiscGeometry& geometry);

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
            visit(std::max<int>(run->left, left), std::min<int>(run->right, right), run->cells);
    }

private:
    std::vector<std::uint32_t> m_rowStarts;  // one more than there are rows
    std::vector<Run> m_runs;
};
