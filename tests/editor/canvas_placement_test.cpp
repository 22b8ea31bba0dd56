#include "editor/canvas_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(CanvasPlacement, TheContentIsTheCanvasWithTheWindowBesideIt)
{
    struct Case {
        int canvas, first, visible;
        ContentAxis content;
    };
    const Case cases[] = {
        {560, 100, 400, {0, 560, 100}},   // a window within the canvas: the canvas alone
        {560, 160, 400, {0, 560, 160}},   // ending at the canvas' end
        {560, -50, 400, {50, 610, 0}},    // starting before the canvas
        {560, 300, 400, {0, 700, 300}},   // running past its end
        {280, -147, 574, {147, 574, 0}},  // a small canvas in the middle of the view
        {280, -294, 574, {294, 574, 0}},  // a small canvas at the view's end
        {700, -20, 800, {20, 800, 0}},    // a window larger than the canvas on both sides
    };
    for (const Case& c : cases) {
        const ContentAxis content = ContentShowing(c.canvas, c.first, c.visible);
        EXPECT_EQ(content, c.content) << c.canvas << ' ' << c.first << ' ' << c.visible;
        EXPECT_EQ(content.FirstShown(), c.first);
        // The window lies in the content, so that the bars reach it.
        EXPECT_GE(content.scroll, 0);
        EXPECT_LE(content.scroll + c.visible, content.total);
    }
}

TEST(CanvasPlacement, AtRestASmallCanvasStandsInTheMiddle)
{
    EXPECT_EQ(RestingFirst(560, 0, 574), -7);
    EXPECT_EQ(RestingFirst(560, 90, 575), -7);
    EXPECT_EQ(RestingFirst(560, 0, 560), 0);
    // A larger canvas keeps its scroll as far as the canvas reaches.
    EXPECT_EQ(RestingFirst(700, 90, 574), 90);
    EXPECT_EQ(RestingFirst(700, 300, 574), 126);
    EXPECT_EQ(RestingFirst(700, -30, 574), 0);
}

} // namespace
