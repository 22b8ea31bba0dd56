/*
 * Exercises the editor's drawing tools through EditorFixture, which presses, moves and releases
 * the mouse at canvas points worked out from ring and column positions. Each test then compares
 * the editor's pixels, and often the list's stored screen, with an expected screen built from
 * ScreenOf, BlackWithBand or the cells that CellsAtPoint reports. UndoCount checks show which
 * strokes push a step and when. The later tests call DrawSegment, FloodFillAt and DrawRadial
 * directly on a ScreenArray with a DiscGeometry, without an editor.
 */
#include "editor/cell_lookup.h"
#include "editor/cell_strokes.h"
#include "editor/disc_flood_fill.h"
#include "editor/disc_layout.h"
#include "editor/ring_strokes.h"
#include "platform/surface.h"

#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using DrawingTools = EditorFixture;

// The expected screen for a single click: black, except every cell CellsAtPoint returns for the
// point, of which there may be more than one.
ScreenArray CellsUnder(const DiscGeometry& geometry, Point point, COLORREF colour)
{
    ScreenArray screen = ScreenOf(kBlack);
    for (const CellIndex& cell : CellsAtPoint(geometry, point))
        screen[CellAt(cell.row, cell.column)] = colour;
    return screen;
}

TEST_F(DrawingTools, APencilClickColoursTheCellsUnderItOnceAtTheRelease)
{
    const Point point = PointAt(10.5, 40.5);
    settings.SetTool(kToolPencil);
    editor.Press(point, MouseButton::Left);
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlack))) << "nothing is drawn at the press";
    // The step is pushed at the press, before any cell changes, and the release adds none.
    EXPECT_EQ(project.UndoCount(), 1);
    editor.Release(point, MouseButton::Left);
    EXPECT_TRUE(SameCells(Pixels(), CellsUnder(editor.Geometry(), point, kRed)));
    EXPECT_TRUE(SameCells(ListScreen(), Pixels())) << "the list holds what the editor shows";
    EXPECT_EQ(project.UndoCount(), 1);
}

TEST_F(DrawingTools, TheRightButtonDrawsInTheBackgroundColourOnlyWithThePencil)
{
    settings.SetBackgroundColour(kGreen);
    const Point point = PointAt(3.5, 100.5);
    Stroke(kToolPencil, {point}, MouseButton::Right);
    EXPECT_TRUE(SameCells(Pixels(), CellsUnder(editor.Geometry(), point, kGreen)));

    for (const int tool : {kToolLine, kToolFilledRectangle, kToolRing, kToolRadialLine, kToolFill}) {
        const ScreenArray before = Pixels();
        Stroke(tool, {PointAt(5.5, 10.5), PointAt(20.5, 30.5)}, MouseButton::Right);
        EXPECT_TRUE(SameCells(Pixels(), before)) << "tool " << tool;
    }
    // Only the pencil's stroke left a step, so the right-button strokes of the other tools pushed
    // none.
    EXPECT_EQ(project.UndoCount(), 1);
}

TEST_F(DrawingTools, ASegmentFromOutsideTheCanvasIntoItIsDrawnOneWhollyOutsideIsNot)
{
    const DiscGeometry& geometry = editor.Geometry();
    const int w = geometry.CanvasWidth();
    // Whether every ring has a red cell near the left of the disc, where column 64 points.
    const auto crossesEveryRing = [](const ScreenArray& pixels) {
        for (int row = 0; row < kScreenRows; ++row) {
            // The pointer range stops before column 72, so columns 56 to 71 are searched, eight on
            // each side of 64.
            if (std::none_of(&pixels[CellAt(row, 56)], &pixels[CellAt(row, 72)], [](COLORREF c) { return c == kRed; }))
                return false;
        }
        return true;
    };
    // Column 64.5 gives theta = 1.5π − 64.5/256·2π, just under π, so the point lies left of the
    // centre on the innermost ring.
    const Point inner = PointAt(31.5, 64.5);
    ScreenArray pixels = ScreenOf(kBlack);
    DrawSegment(geometry, pixels, {-200, inner.y}, inner, kRed);
    EXPECT_TRUE(crossesEveryRing(pixels));
    // Column 192 is on the right of the disc, which the segment from the left never reaches.
    EXPECT_EQ(pixels[CellAt(0, 192)], kBlack);

    pixels = ScreenOf(kBlack);
    // Both segments lie wholly above or left of the canvas, at y = −10 or at negative x.
    DrawSegment(geometry, pixels, {-10, -10}, {w + 10, -10}, kRed);
    DrawSegment(geometry, pixels, {-5, w + 3}, {-300, 40}, kRed);
    EXPECT_TRUE(SameCells(pixels, ScreenOf(kBlack)));

    // With the pencil: out of the canvas and back in.
    Stroke(kToolPencil, {PointAt(20.5, 100.5), {-40, inner.y}, inner});
    EXPECT_TRUE(crossesEveryRing(Pixels()));
    // A shape pressed off the canvas does nothing at all.
    const ScreenArray before = Pixels();
    // The press is at x = −5, left of the canvas.
    Stroke(kToolLine, {{-5, inner.y}, PointAt(20.5, 192.5)});
    EXPECT_TRUE(SameCells(Pixels(), before));
    // The DrawSegment calls never touch the editor, so the pencil stroke is the only step.
    EXPECT_EQ(project.UndoCount(), 1);
}

TEST_F(DrawingTools, ASectorFrom250To3CoversTheColumnsAcrossColumnZero)
{
    const Point start = PointAt(12.5, 250.5);
    const Point end = PointAt(12.5, 3.5);
    // These checks pin the columns that PolarOfPoint reads back, so rounding in PointAt cannot
    // shift the sector's ends.
    ASSERT_EQ(static_cast<int>(PolarOfPoint(editor.Geometry(), start).column), 250);
    ASSERT_EQ(static_cast<int>(PolarOfPoint(editor.Geometry(), end).column), 3);
    Stroke(kToolSector, {start, PointAt(12.5, 254.5), end});
    // Columns 250 to 259 taken mod 256 are 250 to 255 and 0 to 3, so columns 4 to 249 stay black.
    EXPECT_TRUE(SameCells(Pixels(), BlackWithBand(12, 12, 250, 259, kRed)));
}

TEST_F(DrawingTools, RingsFillWholeRingsWithinTheDisc)
{
    // Rings 7.2 and 7.8 both fall in ring 7, and the whole ring is coloured whatever columns the
    // drag covers.
    Stroke(kToolRing, {PointAt(7.2, 10.5), PointAt(7.8, 200.5)});
    EXPECT_TRUE(SameCells(Pixels(), BlackWithBand(7, 7, 0, 255, kRed)));

    const Point centre = editor.Geometry().Centre();
    // The press at x = 1 lies outside the disc, and the drag reaches the centre.
    Stroke(kToolRing, {{1, centre.y}, centre});
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kRed))) << "from outside the disc to the centre: every ring";
}

TEST_F(DrawingTools, RingsFollowTheDragFromThePictureAsItWasAtThePress)
{
    Stroke(kToolRing, {PointAt(2.5, 0.5), PointAt(20.5, 0.5), PointAt(4.5, 0.5)});
    // The move out to ring 20 coloured rings 2 to 20, but only rings 2 to 4 remain: each move
    // redraws from the press-time picture.
    EXPECT_TRUE(SameCells(Pixels(), BlackWithBand(2, 4, 0, 255, kRed)));
    EXPECT_TRUE(SameCells(ListScreen(), Pixels()));
}

TEST_F(DrawingTools, RotationTurnsTheRingsInwardOfThePressUnlessTheHoleIsInvolved)
{
    Stroke(kToolPencil, {PointAt(20.5, 10.5)});
    Stroke(kToolPencil, {PointAt(5.5, 10.5)});
    const ScreenArray drawn = Pixels();
    ASSERT_EQ(drawn[CellAt(20, 10)], kRed);

    const Point centre = editor.Geometry().Centre();
    // The release at the centre lands in the hole, so no rings turn.
    Stroke(kToolRotateRings, {PointAt(10.5, 10.5), centre});
    EXPECT_TRUE(SameCells(Pixels(), drawn)) << "ending in the hole";
    Stroke(kToolRotateRings, {centre, PointAt(10.5, 40.5)});
    EXPECT_TRUE(SameCells(Pixels(), drawn)) << "starting in the hole";
    // Columns 10.5 and 10.9 fall in the same column 10, so the turn is zero.
    Stroke(kToolRotateRings, {PointAt(10.5, 10.5), PointAt(12.5, 10.9)});
    EXPECT_TRUE(SameCells(Pixels(), drawn)) << "within one column";

    // The turn is 30 columns, the release column 40 minus the press column 10. The move through
    // column 60 and the release at ring 30 leave no mark on it.
    Stroke(kToolRotateRings, {PointAt(10.5, 10.5), PointAt(10.5, 60.5), PointAt(30.5, 40.5)});
    ScreenArray turned = drawn;
    // Rows from 10, the press ring, to the innermost ring turn. Rows 0 to 9 lie outward of the
    // press and keep their cells, including the dot at ring 5.
    for (int row = 10; row < kScreenRows; ++row)
        for (int column = 0; column < kScreenColumns; ++column)
            turned[CellAt(row, (column + 30) % kScreenColumns)] = drawn[CellAt(row, column)];
    EXPECT_TRUE(SameCells(Pixels(), turned)) << "the inner rings by 30 columns, the outer ones stay";
}

TEST_F(DrawingTools, ARadialClickDrawsToTheInnermostRingAndOneUndoRemovesIt)
{
    // A pencil dot first, so that the undo has a non-black picture to return to.
    Stroke(kToolPencil, {PointAt(1.5, 1.5)});
    const ScreenArray before = Pixels();
    const Point point = PointAt(9.5, 77.5);
    settings.SetTool(kToolRadialLine);
    editor.Press(point, MouseButton::Left);
    ScreenArray expected = before;
    // Rows 9 to 31 of column 77: from the pressed ring inward to the innermost.
    for (int row = 9; row < kScreenRows; ++row)
        expected[CellAt(row, 77)] = kRed;
    EXPECT_TRUE(SameCells(Pixels(), expected)) << "drawn at the press";
    editor.Release(point, MouseButton::Left);
    EXPECT_TRUE(SameCells(Pixels(), expected));

    editor.Undo();
    EXPECT_TRUE(SameCells(Pixels(), before));
    EXPECT_TRUE(SameCells(ListScreen(), before));
}

TEST_F(DrawingTools, ShapesAreRedrawnFromThePictureAtThePress)
{
    const Point start = PointAt(0.5, 96.5);
    Stroke(kToolFilledRectangle, {start, PointAt(31.5, 160.5), PointAt(3.5, 100.5)});
    ScreenArray expected = ScreenOf(kBlack);
    // The expected rectangle runs from the press point to the final point only. The drag through
    // ring 31 and column 160 must leave no trace.
    StrokeRect(editor.Geometry(), expected, start, PointAt(3.5, 100.5), true, kRed);
    EXPECT_TRUE(SameCells(Pixels(), expected));

    const ScreenArray before = Pixels();
    // The drag reaches column 128.5, the opposite side of the ring, and then returns to the press
    // point.
    Stroke(kToolFilledEllipse, {PointAt(20.5, 0.5), PointAt(20.5, 128.5), PointAt(20.5, 0.5)});
    ScreenArray dot = before;
    for (const CellIndex& cell : CellsAtPoint(editor.Geometry(), PointAt(20.5, 0.5)))
        dot[CellAt(cell.row, cell.column)] = kRed;
    EXPECT_TRUE(SameCells(Pixels(), dot)) << "an ellipse dragged back to its press point is one pixel";
}

TEST_F(DrawingTools, AFilledEllipseOverTheDiscFillsEveryCellItsOutlineOnlyTheOuterOnes)
{
    const int w = editor.Geometry().CanvasWidth();
    // The ellipse is bounded by the whole canvas square, so its outline lies along the outermost
    // ring.
    Stroke(kToolEllipse, {{0, 0}, {w - 1, w - 1}});
    const ScreenArray outline = Pixels();
    EXPECT_EQ(outline[CellAt(0, 0)], kRed);
    EXPECT_EQ(outline[CellAt(0, 128)], kRed);
    // Ring 10 lies inside that outline, so the unfilled ellipse leaves it black.
    EXPECT_EQ(outline[CellAt(10, 0)], kBlack);

    Stroke(kToolFilledEllipse, {{0, 0}, {w - 1, w - 1}});
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kRed)));
}

// A ring of another colour bounds the fill; the rings outward of it take the fill colour.
TEST_F(DrawingTools, AFillStaysWithinTheRegionBoundedByAnotherColour)
{
    settings.SetDrawingColour(kBlue);
    // Press and release at one point colour the whole of ring 10.
    Stroke(kToolRing, {PointAt(10.5, 0.5), PointAt(10.5, 0.5)});
    settings.SetDrawingColour(kGreen);
    Stroke(kToolFill, {PointAt(4.5, 33.5)});
    const ScreenArray filled = Pixels();
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const COLORREF expected = row < 10 ? kGreen : row == 10 ? kBlue : kBlack;
            ASSERT_EQ(filled[CellAt(row, column)], expected) << "row " << row << " column " << column;
        }
    }
    // One step for the ring and one for the fill.
    EXPECT_EQ(project.UndoCount(), 2);
}

// Cells of a chequerboard touch their like only at corners; the marks at the corners keep the
// fill from slipping through there.
TEST(DiscFloodFill, TheCornerBarriersKeepAFillInOneCellOfAChequerboard)
{
    // Each zoom changes the cell sizes, and with them the corner barriers, so the fill is checked
    // at every one.
    for (const int zoom : {8, 10, 16, 20}) {
        const DiscGeometry geometry(zoom);
        const DiscLayout layout(geometry);
        for (const int ring : {2, 15}) {
            ScreenArray pixels;
            for (int row = 0; row < kScreenRows; ++row)
                for (int column = 0; column < kScreenColumns; ++column)
                    pixels[CellAt(row, column)] = (row + column) % 2 ? kRed : kBlack;
            const ScreenArray before = pixels;
            const CellCorners corners = geometry.Corners(ring, 10 + ring % 2);
            // The average of the four corners gives a point inside the chosen cell.
            const Point inside{(corners.q[0].x + corners.q[1].x + corners.q[2].x + corners.q[3].x) / 4,
                               (corners.q[0].y + corners.q[1].y + corners.q[2].y + corners.q[3].y) / 4};
            FloodFillAt(geometry, layout, pixels, inside, kGreen);
            ScreenArray expected = before;
            expected[CellAt(ring, 10 + ring % 2)] = kGreen;
            EXPECT_TRUE(SameCells(pixels, expected)) << "zoom " << zoom << " ring " << ring;
        }
    }
}

// A small cell's sample pixel can lie on its neighbour; a fill elsewhere must not give it the
// neighbour's colour.
TEST(DiscFloodFill, AFillChangesNoCellOutsideItsRegion)
{
    const DiscGeometry geometry(kMinZoom);
    ScreenArray pixels;
    for (int row = 0; row < kScreenRows; ++row)
        for (int column = 0; column < kScreenColumns; ++column)
            pixels[CellAt(row, column)] = row < 2 ? kBlack : LedPalette[1 + (row + column) % 7];
    const ScreenArray before = pixels;
    // y = 1 on the vertical through the centre lies at the top of the outermost ring, inside the
    // black region.
    FloodFillAt(geometry, DiscLayout(geometry), pixels, {geometry.Centre().x, 1}, kRed);
    for (int cell = 0; cell < kScreenPixels; ++cell) {
        // The cell index divided by kScreenColumns gives its row, so this picks the two black
        // rows.
        if (cell / kScreenColumns < 2)
            EXPECT_EQ(pixels[static_cast<std::size_t>(cell)], kRed) << "cell " << cell;
        else
            ASSERT_EQ(pixels[static_cast<std::size_t>(cell)], before[static_cast<std::size_t>(cell)]) << "cell " << cell;
    }
}

TEST(DiscFloodFill, NothingOffTheCanvasOrOffTheCells)
{
    const DiscGeometry geometry(kDefaultZoom);
    const DiscLayout layout(geometry);
    ScreenArray pixels = ScreenOf(kBlack);
    // No point picks a cell to fill, so the screen stays black after each one.
    for (const Point point : {Point{-1, 280}, Point{2, 2}, geometry.Centre(), Point{560, 280}}) {
        FloodFillAt(geometry, layout, pixels, point, kRed);
        EXPECT_TRUE(SameCells(pixels, ScreenOf(kBlack)));
    }
}

TEST(RingStrokes, ARadialFromOutsideTheDiscDrawsTheWholeColumnFromTheHoleNothing)
{
    const DiscGeometry geometry(kDefaultZoom);
    ScreenArray pixels = ScreenOf(kBlack);
    // The point lies straight below the centre at the bottom edge of the canvas. Column 0's angle
    // of 1.5π points downward, so the radial covers column 0 from the outer ring to the inner.
    DrawRadial(geometry, pixels, {geometry.Centre().x - 2, geometry.CanvasWidth() - 1}, kRed);
    EXPECT_EQ(pixels[CellAt(0, 0)], kRed);
    EXPECT_EQ(pixels[CellAt(31, 0)], kRed);
    // Three pixels from the centre lies within the hole, so no cell is drawn.
    DrawRadial(geometry, pixels, {geometry.Centre().x + 3, geometry.Centre().y + 3}, kGreen);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kGreen), 0);
}

} // namespace
