#pragma once

#include "editor/canvas_cell_map.h"
#include "editor/disc_geometry.h"
#include "editor/disc_layout.h"

#include <cstddef>
#include <future>
#include <memory>
#include <vector>

// Everything the editor works out for one zoom: the disc's corners, where the cells and the grid
// show on the canvas, and the cells under every canvas pixel. Only strokes need the last, so they
// may be worked out on a thread of their own while the canvas is shown.
class ZoomLayout {
public:
    explicit ZoomLayout(int zoom);
    ZoomLayout(const ZoomLayout&) = delete;
    ZoomLayout& operator=(const ZoomLayout&) = delete;
    ~ZoomLayout();

    const DiscGeometry& Geometry() const { return m_geometry; }
    const std::shared_ptr<const DiscLayout>& Layout() const { return m_layout; }

    // Starts working the cells under the pixels out on another thread, unless that has begun.
    void PrepareCellMap();
    // The cells under every canvas pixel: waits for the thread, or works them out here when no
    // thread was started.
    const CanvasCellMap& CellMap();

    // The memory held; the cells under the pixels count once they are worked out.
    std::size_t MemoryBytes() const;

private:
    DiscGeometry m_geometry;
    std::shared_ptr<const DiscLayout> m_layout;
    std::unique_ptr<CanvasCellMap> m_cellMap;
    // Last, so that it is waited for before what the thread works on goes.
    std::future<void> m_cellMapDone;
};

// Together the zooms kept hold at most about this much memory (one holds from 2 MB at zoom 4 to
// 9 MB at zoom 20, all of them 89 MB).
constexpr std::size_t kZoomLayoutsBudget = std::size_t{64} << 20;

// The layouts of the zooms visited, so that coming back to a zoom works nothing out again. Those
// used longest ago are let go while the layouts kept hold more than the budget; a map still being
// worked out counts once it is done.
class ZoomLayouts {
public:
    explicit ZoomLayouts(std::size_t budgetBytes = kZoomLayoutsBudget) : m_budget(budgetBytes) {}

    // The layout of the zoom (taken into 4 … 20): the one kept, or one worked out now.
    std::shared_ptr<ZoomLayout> At(int zoom);

    // The zooms kept, used longest ago first.
    std::vector<int> KeptZooms() const;
    std::size_t MemoryBytes() const;

private:
    std::size_t m_budget;
    std::vector<std::shared_ptr<ZoomLayout>> m_kept;  // used longest ago first
};
