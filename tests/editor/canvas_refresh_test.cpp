/*
 * Checks that the editor's partial repaint after each stroke leaves its canvas equal to a fresh
 * DiscCanvas render of the same screen, at five zooms, and that the screen list shows the same
 * LEDs. Random strokes of every drawing tool are driven through Press, Move and Release, then
 * followed by undo, redo, a zoom change and Clear All. A second test counts the host's repainted
 * rectangles and the list window's redraws for single mouse events.
 */
#include "editor/disc_canvas.h"
#include "platform/surface.h"

#include "editor_fixture.h"
#include "platform/pixel_expect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The editor re-renders only the cells a stroke changed; after every kind of stroke its canvas must
// equal a full render of its screen, and the list must hold that screen.
class CanvasRefresh : public EditorFixture, public ::testing::WithParamInterface<int> {
protected:
    void ExpectCanvasIsAFullRender(const char* after)
    {
        // A fresh canvas rendered in full, grid included, is the reference that the incrementally
        // updated canvas must match pixel for pixel.
        DiscCanvas full(editor.Geometry());
        full.Render(editor.Pixels(), true);
        EXPECT_TRUE(SamePixels(editor.Canvas(), full.Canvas())) << "after " << after;
        EXPECT_TRUE(SameCells(ListScreen(), Pixels())) << "after " << after;
    }
};

INSTANTIATE_TEST_SUITE_P(Zooms, CanvasRefresh, ::testing::Values(4, 7, 8, 13, 20));

TEST_P(CanvasRefresh, EveryStrokeLeavesTheCanvasAsAFullRenderWouldDrawIt)
{
    settings.SetZoom(GetParam());
    // Seeding with the zoom makes every instance draw a different but repeatable set of strokes.
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    // The first coordinate runs from -1.00 to 32.99 and the second from 0 to 255.99 in steps of
    // 0.01, so some presses and moves fall just outside the rim.
    const auto anywhere = [&] { return PointAt(static_cast<double>(random() % 3400) / 100.0 - 1.0, static_cast<double>(random() % 25600) / 100.0); };
    struct Case {
        int tool;
        const char* name;
    };
    const Case cases[] = {
        {kToolPencil, "pencil"},          {kToolLine, "line"},         {kToolRectangle, "rectangle"},
        {kToolFilledRectangle, "filled rectangle"}, {kToolEllipse, "ellipse"}, {kToolFilledEllipse, "filled ellipse"},
        {kToolFill, "fill"},              {kToolRing, "ring"},         {kToolSector, "sector"},
        {kToolRadialLine, "radial line"}, {kToolRotateRings, "rotation"},
    };
    // The second round draws every tool again over the first round's strokes, so cells already
    // coloured are changed too.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            settings.SetDrawingColour(LedPalette[1 + random() % 7]);
            settings.SetTool(c.tool);
            editor.Press(anywhere(), MouseButton::Left);
            for (int move = 0; move < 4; ++move)
                editor.Move(anywhere());
            editor.Release(anywhere(), MouseButton::Left);
            ExpectCanvasIsAFullRender(c.name);
        }
    }
    settings.SetBackgroundColour(kWhite);
    Stroke(kToolPencil, {anywhere(), anywhere(), anywhere()}, MouseButton::Right);
    ExpectCanvasIsAFullRender("a right-button stroke");
    editor.Undo();
    ExpectCanvasIsAFullRender("undo");
    editor.Redo();
    ExpectCanvasIsAFullRender("redo");
    // Picks 9 when the zoom is already 8, so the new setting always differs from the current one.
    settings.SetZoom(GetParam() == 8 ? 9 : 8);
    ExpectCanvasIsAFullRender("a zoom change");
    editor.ClearAll();
    ExpectCanvasIsAFullRender("Clear All");
}

TEST_F(CanvasRefresh, OnlyTheChangedPartIsRepaintedAndTheListHearsOfEveryVisibleChange)
{
    const int redrawsBefore = listWindow.redraws;
    settings.SetTool(kToolPencil);
    const Point point = PointAt(2.5, 30.5);
    editor.Press(point, MouseButton::Left);
    editor.Move(point);
    EXPECT_EQ(listWindow.redraws, redrawsBefore + 1) << "the thumbnail follows the stroke";
    // One pencil cell gives exactly one repaint rectangle, which holds the point and is under four
    // times the zoom wide and high.
    ASSERT_EQ(host.changes.size(), 1u);
    const Rect& changed = host.changes.back();
    EXPECT_TRUE(changed.Contains(point));
    EXPECT_LT(changed.Width(), editor.Geometry().Zoom() * 4);
    EXPECT_LT(changed.Height(), editor.Geometry().Zoom() * 4);

    editor.Move(point);  // nothing new: no repaint, no list update
    editor.Release(point, MouseButton::Left);
    EXPECT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(listWindow.redraws, redrawsBefore + 1);

    // A shape's preview: every move that changes the picture reaches the list.
    settings.SetTool(kToolRing);
    editor.Press(PointAt(5.5, 0.5), MouseButton::Left);
    editor.Move(PointAt(6.5, 0.5));
    editor.Move(PointAt(9.5, 0.5));
    editor.Move(PointAt(9.5, 0.5));
    // Two more redraws than after the pencil's one; the repeated move to the same point changes
    // nothing, so it cannot be one of them.
    EXPECT_EQ(listWindow.redraws, redrawsBefore + 3);
    const ScreenArray shown = ListScreen();
    EXPECT_TRUE(SameCells(shown, Pixels()));
    // Dragging the ring tool from ring position 5.5 to 9.5 colours rows 5 to 9 whole: 5 ×
    // kScreenColumns red LEDs between CellAt(5, 0) and CellAt(10, 0).
    EXPECT_EQ(std::count(&shown[CellAt(5, 0)], &shown[CellAt(10, 0)], kRed), 5 * kScreenColumns);
}

} // namespace
