#include "editor/cell_painting.h"
#include "editor/disc_geometry.h"
#include "editor/square_map.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const SquareMap& BuiltMap()
{
    static const std::unique_ptr<SquareMap> map = [] {
        auto built = std::make_unique<SquareMap>();
        BuildSquareMap(*built);
        return built;
    }();
    return *map;
}

TEST(SquareMap, EntriesHoldTheMostCoveredSquarePixelsFirst)
{
    const DiscGeometry geometry(kDefaultZoom);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const SquareMapEntry& entry = BuiltMap()[static_cast<std::size_t>(row * kScreenColumns + column)];
            int total = 0;
            for (int k = 0; k < 4; ++k) {
                total += entry.count[k];
                if (k > 0) {
                    ASSERT_LE(entry.count[k], entry.count[k - 1]) << row << ", " << column;
                }
                if (entry.count[k] == 0) {
                    ASSERT_EQ(entry.x[k], 0);
                    ASSERT_EQ(entry.y[k], 0);
                    continue;
                }
                ASSERT_LT(entry.x[k], kSquareSize);
                ASSERT_LT(entry.y[k], kSquareSize);
            }
            // No more pixels are counted than the cell paints, and a cell that fills any pixel has
            // some counted.
            int painted = 0;
            WalkCellSpans(geometry, row, column, geometry.Canvas(), [&](int, int x0, int x1) { painted += x1 - x0; });
            ASSERT_LE(total, painted) << row << ", " << column;
            const auto& q = geometry.Corners(row, column).q;
            if (painted > 0 && (q[0] != q[3] || q[1] != q[2])) {
                ASSERT_GT(total, 0) << row << ", " << column;
            }
        }
    }
}

TEST(SquareMap, CellsMapToTheSquarePixelsBeneathThem)
{
    // Cell (0, 0) is the outermost at the bottom, straight below the centre; (0, 64) at the left,
    // (0, 128) at the top, (0, 192) at the right. Cell (31, 0) lies just below the hole.
    struct Case {
        CellIndex cell;
        int x, y;
    };
    const Case cases[] = {
        {{0, 0}, 34, 69}, {{0, 64}, 0, 34}, {{0, 128}, 35, 0}, {{0, 192}, 69, 35}, {{31, 0}, 34, 38},
    };
    for (const Case& c : cases) {
        const SquareMapEntry& entry = BuiltMap()[static_cast<std::size_t>(c.cell.row * kScreenColumns + c.cell.column)];
        EXPECT_EQ(entry.x[0], c.x) << c.cell.row << ", " << c.cell.column;
        EXPECT_EQ(entry.y[0], c.y) << c.cell.row << ", " << c.cell.column;
    }
}

} // namespace
