#include "editor/selection_box.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectionBox, CellsAndPixelsConvertAtTheScale)
{
    EXPECT_EQ(PixelRectOf({2, 3, 4, 5}, 8), (InclusiveRect{16, 24, 39, 47}));
    EXPECT_EQ(CellsOf({39, 47, 16, 24}, 8), (InclusiveRect{2, 3, 4, 5})) << "corners are ordered first";
    EXPECT_EQ(CellsOf({-7, -9, 7, 8}, 8), (InclusiveRect{0, -1, 0, 1})) << "division truncates toward zero";
}

// The handles' boxes around pixels 10 … 29 (middle 20): corners and edges tested in handle order,
// the right and bottom boxes shifted one pixel outward.
TEST(SelectionBox, HandleBoxesReachTwoBeforeAndThreePastAnEdge)
{
    const InclusiveRect pixels{10, 10, 29, 29};
    struct Case {
        Point point;
        std::optional<SelectionHandle> handle;
    };
    const Case cases[] = {
        {{8, 8}, kHandleTopLeft},     {{12, 12}, kHandleTopLeft},   {{13, 12}, std::nullopt},
        {{8, 28}, kHandleBottomLeft}, {{8, 32}, kHandleBottomLeft}, {{8, 27}, std::nullopt},
        {{28, 28}, kHandleBottomRight}, {{32, 32}, kHandleBottomRight}, {{33, 32}, std::nullopt},
        {{32, 8}, kHandleTopRight},   {{28, 12}, kHandleTopRight},  {{18, 8}, kHandleTop},
        {{22, 12}, kHandleTop},       {{23, 12}, std::nullopt},     {{8, 20}, kHandleLeft},
        {{20, 32}, kHandleBottom},    {{32, 22}, kHandleRight},     {{32, 23}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandleAt(pixels, c.point), c.handle) << c.point.x << ", " << c.point.y;
}

// The canvas's edges are 0 and 560 at zoom 8: an edge past them lands one zoom unit beyond.
TEST(SelectionBox, AMovedSelectionPastTheCanvasLandsOneZoomUnitBeyondIt)
{
    const struct {
        InclusiveRect moved;
        InclusiveRect kept;
    } cases[] = {
        {{600, 10, 679, 89}, {568, 10, 647, 89}},
        {{561, 10, 640, 89}, {568, 10, 647, 89}},  // just past the right edge
        {{10, 561, 89, 640}, {10, 568, 89, 647}},  // just past the bottom edge
        {{-100, -100, -21, -21}, {-87, -87, -8, -8}},
        {{-80, -80, -1, -1}, {-87, -87, -8, -8}},  // just before the left and top edges
        {{560, 550, 639, 629}, {560, 550, 639, 629}},  // on the edge, not past it
        {{-79, -79, 0, 0}, {-79, -79, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepNearCanvas(c.moved, 560, 8), c.kept) << c.moved.left << ", " << c.moved.top;
}

} // namespace
