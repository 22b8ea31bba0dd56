/*
 * Caches per-zoom layouts. ZoomLayout builds the geometry and disc layout at once and the cell map
 * later, either on a worker thread or when first asked for. ZoomLayouts keeps layouts in order of
 * last use and drops the oldest while the total is over the memory budget.
 */
#include "editor/zoom_layouts.h"

#include <algorithm>
#include <chrono>

// m_geometry is declared before m_layout, so it is built before the layout that reads it.
ZoomLayout::ZoomLayout(int zoom)
    : m_geometry(zoom),
      m_layout(std::make_shared<const DiscLayout>(m_geometry))
{
}

ZoomLayout::~ZoomLayout() = default;

void ZoomLayout::PrepareCellMap()
{
    // Checking the future as well stops a second call from starting another thread while the first
    // one is still running.
    if (m_cellMap || m_cellMapDone.valid())
        return;
    m_cellMapDone = std::async(std::launch::async, [this] { m_cellMap = std::make_unique<CanvasCellMap>(m_geometry, *m_layout); });
}

const CanvasCellMap& ZoomLayout::CellMap()
{
    // get() blocks until the thread finishes and rethrows any exception it threw. It also leaves
    // the future invalid, so later calls go straight to the map.
    if (m_cellMapDone.valid())
        m_cellMapDone.get();
    else if (!m_cellMap)
        m_cellMap = std::make_unique<CanvasCellMap>(m_geometry, *m_layout);
    return *m_cellMap;
}

std::size_t ZoomLayout::MemoryBytes() const
{
    // wait_for with zero time only checks the state. The map pointer is read only once the thread
    // is done, so it is never read while the thread is writing it.
    const bool mapDone = !m_cellMapDone.valid() || m_cellMapDone.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return sizeof(*this) + m_layout->MemoryBytes() + (mapDone && m_cellMap ? m_cellMap->MemoryBytes() : 0);
}

std::shared_ptr<ZoomLayout> ZoomLayouts::At(int zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(), [zoom](const auto& layout) { return layout->Geometry().Zoom() == zoom; });
    std::shared_ptr<ZoomLayout> layout;
    if (kept != m_kept.end()) {
        layout = *kept;
        m_kept.erase(kept);
    } else {
        layout = std::make_shared<ZoomLayout>(zoom);
    }
    // Moving the used layout to the back keeps the vector in order of last use.
    m_kept.push_back(layout);
    // The layout just returned is never dropped, even if it alone exceeds the budget. A caller
    // still holding a dropped layout keeps it alive through its shared pointer.
    while (m_kept.size() > 1 && MemoryBytes() > m_budget)
        m_kept.erase(m_kept.begin());
    return layout;
}

std::vector<int> ZoomLayouts::KeptZooms() const
{
    std::vector<int> zooms;
    for (const auto& layout : m_kept)
        zooms.push_back(layout->Geometry().Zoom());
    return zooms;
}

std::size_t ZoomLayouts::MemoryBytes() const
{
    std::size_t bytes = 0;
    for (const auto& layout : m_kept)
        bytes += layout->MemoryBytes();
    return bytes;
}
