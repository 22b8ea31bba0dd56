/*
 * Works out, for every LED cell, which pixels of the 70 × 70 square picture it covers and by how
 * much. It paints each cell in a marker colour on a zoom-8 canvas and counts the marked pixels per
 * square pixel. BuildSquareMap walks the cells row by row and fills the entry at each cell's pixel
 * number. TheSquareMap builds one table on its first call and returns that same table afterwards.
 */
#include "editor/square_map.h"

#include "editor/cell_painting.h"
#include "editor/disc_geometry.h"
#include "platform/surface.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr COLORREF kCellMark = RGB(255, 0, 0);
constexpr int kMaxCandidates = 8;

// A square pixel met while scanning one cell, with the number of marked canvas pixels that fell
// into it.
struct Candidate {
    int x = 0;
    int y = 0;
    int count = 0;
};

} // namespace

void BuildSquareMap(SquareMap& map)
{
    const DiscGeometry geometry(kDefaultZoom);
    Surface scratch(geometry.CanvasWidth(), geometry.CanvasWidth());
    const double scale = geometry.CanvasWidth() / static_cast<double>(kSquareSize);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const Rect box = geometry.Corners(row, column).Box();
            // Clearing the box first removes marker paint left by neighbouring cells whose painted
            // area reaches into it, so only this cell's pixels are counted.
            scratch.FillRect(box, RGB(0, 0, 0));
            PaintCell(scratch, geometry, row, column, kCellMark);

            std::array<Candidate, kMaxCandidates> candidates;
            int found = 0;
            for (int y = box.top; y < box.bottom; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    const int sx = static_cast<int>(x / scale);
                    const int sy = static_cast<int>(y / scale);
                    // Only pixels painted in the marker colour are counted, and only when they map
                    // inside 0 … 69 on both axes.
                    if (sx < 0 || sx >= kSquareSize || sy < 0 || sy >= kSquareSize || scratch.Pixel(x, y) != kCellMark)
                        continue;
                    const auto known = std::find_if(candidates.begin(), candidates.begin() + found,
                                                    [&](const Candidate& c) { return c.x == sx && c.y == sy; });
                    if (known != candidates.begin() + found)
                        ++known->count;
                    else if (found < kMaxCandidates)
                        candidates[static_cast<std::size_t>(found++)] = {sx, sy, 1};
                }
            }
            // The stable sort keeps the order of discovery among equal counts, so a tie goes to
            // the square pixel met first in the top-to-bottom scan.
            std::stable_sort(candidates.begin(), candidates.begin() + found,
                             [](const Candidate& a, const Candidate& b) { return a.count > b.count; });

            SquareMapEntry& entry = map[static_cast<std::size_t>(PixelNumber(row, column))];
            // The reset means a cell covering fewer than four square pixels leaves zero
            // coordinates and zero counts in the unused slots.
            entry = {};
            for (int k = 0; k < std::min(found, 4); ++k) {
                entry.x[k] = static_cast<std::uint8_t>(candidates[static_cast<std::size_t>(k)].x);
                entry.y[k] = static_cast<std::uint8_t>(candidates[static_cast<std::size_t>(k)].y);
                entry.count[k] = static_cast<std::uint16_t>(candidates[static_cast<std::size_t>(k)].count);
            }
        }
    }
}

const SquareMap& TheSquareMap()
{
    // A function-local static is initialised once, at the first call, even when several threads
    // make that call; the table itself lives on the heap.
    static const std::unique_ptr<SquareMap> map = [] {
        auto built = std::make_unique<SquareMap>();
        BuildSquareMap(*built);
        return built;
    }();
    return *map;
}
