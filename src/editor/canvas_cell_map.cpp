#include "editor/canvas_cell_map.h"

namespace {

bool SameCells(const CellHits& a, const CellHits& b)
{
    return a.count == b.count && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace

CanvasCellMap::CanvasCellMap(const DiscGeometry& geometry)
{
    const int width = geometry.CanvasWidth();
    const Point centre = geometry.Centre();
    // Pixels well outside the disc or well inside its hole find no cell; they are not looked up.
    const std::int64_t outer = geometry.OuterRadius() + 2;
    const std::int64_t inner = std::max(geometry.InnerRadius() - 2, 0);
    m_rowStarts.reserve(static_cast<std::size_t>(width) + 1);
    for (int y = 0; y < width; ++y) {
        m_rowStarts.push_back(static_cast<std::uint32_t>(m_runs.size()));
        const std::int64_t dy = y - centre.y;
        bool open = false;
        for (int x = 0; x < width; ++x) {
            const std::int64_t dx = x - centre.x;
            const std::int64_t squared = dx * dx + dy * dy;
            CellHits hits;
            if (squared <= outer * outer && squared >= inner * inner)
                hits = CellsAtPoint(geometry, {x, y});
            if (hits.count == 0) {
                open = false;
                continue;
            }
            if (open && m_runs.back().right == x && SameCells(m_runs.back().cells, hits)) {
                ++m_runs.back().right;
                continue;
            }
            m_runs.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(x + 1), hits});
            open = true;
        }
    }
    m_rowStarts.push_back(static_cast<std::uint32_t>(m_runs.size()));
}
