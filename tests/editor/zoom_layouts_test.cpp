#include "editor/zoom_layouts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MapRun {
    int y;
    int x0;
    int x1;
    int count;
    CellIndex first;

    friend bool operator==(const MapRun&, const MapRun&) = default;
};

std::vector<MapRun> RunsOf(const CanvasCellMap& map)
{
    std::vector<MapRun> runs;
    for (int y = 0; y < map.Width(); ++y)
        map.ForEachRun(y, 0, map.Width(), [&](int x0, int x1, const CellHits& hits) {
            runs.push_back({y, x0, x1, hits.count, hits.count > 0 ? hits.cells[0] : CellIndex{}});
        });
    return runs;
}

// The cells under the pixels, worked out on the thread a zoom change starts, are those worked out
// directly; coming back to the zoom finds the same layout, nothing worked out again.
TEST(ZoomLayouts, AZoomVisitedAgainIsTheLayoutKeptWithItsCellMap)
{
    ZoomLayouts layouts;
    const std::shared_ptr<ZoomLayout> first = layouts.At(12);
    first->PrepareCellMap();
    layouts.At(8);
    EXPECT_EQ(layouts.At(12), first);
    EXPECT_EQ(layouts.KeptZooms(), (std::vector<int>{8, 12}));
    EXPECT_EQ(first->Geometry().Zoom(), 12);
    EXPECT_EQ(first->Layout()->Width(), first->Geometry().CanvasWidth());
    EXPECT_EQ(RunsOf(first->CellMap()), RunsOf(CanvasCellMap(first->Geometry(), *first->Layout())));
}

// Past the budget the zooms used longest ago go first; the zoom asked for stays whatever it holds.
TEST(ZoomLayouts, TheZoomsUsedLongestAgoGoOnceTheBudgetIsExceeded)
{
    const std::size_t zoom8 = ZoomLayouts().At(8)->MemoryBytes();
    const std::size_t zoom6 = ZoomLayouts().At(6)->MemoryBytes();
    ZoomLayouts layouts(zoom8 + zoom6 + zoom6 / 2);
    layouts.At(8);
    layouts.At(6);
    EXPECT_EQ(layouts.KeptZooms(), (std::vector<int>{8, 6}));
    layouts.At(8);
    layouts.At(5);
    EXPECT_EQ(layouts.KeptZooms(), (std::vector<int>{8, 5}));
    EXPECT_LE(layouts.MemoryBytes(), zoom8 + zoom6 + zoom6 / 2);
    layouts.At(20);
    EXPECT_EQ(layouts.KeptZooms(), (std::vector<int>{20}));
}

} // namespace
