/*
 * Tests the disc editor through its fixture, where settings drive the tool, zoom and colours, the
 * host records resizes and repainted rectangles, the list window counts redraws and the project
 * keeps the undo history. Each test sends mouse, command or data calls to the editor and checks
 * its screen, the screen the list holds, the canvas and the undo count. Together they cover zoom
 * limits, loading screens and picture bodies, an empty set, context menus, cursors, and how
 * strokes start and end when buttons overlap or a release goes astray.
 */
#include "editor/cell_painting.h"
#include "editor/disc_canvas.h"
#include "platform/surface.h"

#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using DiscEditorTest = EditorFixture;

TEST_F(DiscEditorTest, ZoomStaysWithinFourToTwentyAndResetReturnsToEight)
{
    // Zoom 8 gives a 560-pixel canvas and zoom 4 a 280-pixel one, both 70 pixels per zoom step.
    EXPECT_EQ(editor.Zoom(), 8);
    EXPECT_EQ(editor.CanvasRect(), (Rect{0, 0, 560, 560}));
    settings.SetZoom(20);
    // Each real change of zoom resizes the host once; 21 and 3 are refused and setting 20 again is
    // no change, so 8 to 20, 20 to 4 and 4 to 8 give three resizes.
    EXPECT_EQ(host.resizes, 1);
    settings.SetZoom(21);
    settings.SetZoom(20);
    EXPECT_EQ(editor.Zoom(), 20);
    EXPECT_EQ(host.resizes, 1);
    settings.SetZoom(4);
    settings.SetZoom(3);
    EXPECT_EQ(editor.Zoom(), 4);
    EXPECT_EQ(editor.Canvas().Width(), 280);
    settings.SetZoom(8);
    EXPECT_EQ(editor.Canvas().Width(), 560);
    EXPECT_EQ(host.resizes, 3);
}

TEST_F(DiscEditorTest, ANewEditorShowsABlackDiscWithItsGridOnTheOutsideColour)
{
    DiscCanvas expected(editor.Geometry());
    expected.Render(ScreenOf(kBlack), true);
    EXPECT_EQ(editor.Canvas(), expected.Canvas());
    EXPECT_EQ(editor.Canvas().Pixel(0, 0), kOutsideColour);
    EXPECT_EQ(kViewBackground, RGB(210, 210, 215));
}

TEST_F(DiscEditorTest, AScreenFromTheListIsShownButNotHandedBack)
{
    ScreenArray screen = ScreenOf(kGreen);
    const int redraws = listWindow.redraws;
    // The length is in bytes: 100 COLORREFs fill the first 100 LEDs only.
    editor.SetScreenPixels(screen.data(), 100 * sizeof(COLORREF));
    ScreenArray expected = ScreenOf(kBlack);
    std::fill_n(expected.begin(), 100, kGreen);
    EXPECT_TRUE(SameCells(Pixels(), expected)) << "a short block leaves the rest black";
    // A block longer than a screen is read only as far as the screen goes.
    editor.SetScreenPixels(screen.data(), sizeof(screen) + 400);
    EXPECT_TRUE(SameCells(Pixels(), screen));
    // The list neither redraws nor takes the screen: it still holds black.
    EXPECT_EQ(listWindow.redraws, redraws);
    EXPECT_TRUE(SameCells(ListScreen(), ScreenOf(kBlack)));
}

TEST_F(DiscEditorTest, APictureFileBodyGivesItsRedGreenAndBlueBytesAsOneUndoStep)
{
    std::vector<std::uint8_t> body(100, 0);
    // Each four-byte group is one LED; byte 0 is ignored and bytes 1 to 3 give 255, 0, 255, read
    // as magenta.
    for (std::size_t i = 0; i < body.size(); i += 4) {
        body[i] = 0x55;  // ignored
        body[i + 1] = 255;
        body[i + 3] = 255;
    }
    Stroke(kToolPencil, {PointAt(20.5, 128.5)});
    // The three extra bytes make no whole group, so 100 + 3 bytes still give 25 LEDs.
    editor.LoadPicturePixels(body.data(), static_cast<std::ptrdiff_t>(body.size()) + 3);
    ScreenArray expected = ScreenOf(kBlack);
    std::fill_n(expected.begin(), 25, RGB(255, 0, 255));
    // The loaded picture replaces the whole screen, so the pencil's LED at row 20 goes back to
    // black.
    EXPECT_TRUE(SameCells(Pixels(), expected));
    EXPECT_TRUE(SameCells(ListScreen(), expected));
    // One undo step for the pencil stroke and one for the whole picture.
    EXPECT_EQ(project.UndoCount(), 2);

    // A null body, zero length and a negative length each change nothing and add no undo step.
    editor.LoadPicturePixels(nullptr, 100);
    editor.LoadPicturePixels(body.data(), 0);
    editor.LoadPicturePixels(body.data(), -4);
    EXPECT_TRUE(SameCells(Pixels(), expected));
    EXPECT_EQ(project.UndoCount(), 2);

    std::vector<std::uint8_t> longBody(40000, 255);
    editor.LoadPicturePixels(longBody.data(), static_cast<std::ptrdiff_t>(longBody.size()));
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kWhite)));
}

// An empty set leaves the editor nothing to draw on: it shows black and takes no stroke, picture
// or Clear All until a screen is added, which it then shows and draws on.
TEST_F(DiscEditorTest, WithTheSetEmptyTheEditorShowsBlackAndDrawsNothingUntilAScreenIsAdded)
{
    Stroke(kToolPencil, {PointAt(5.5, 5.5), PointAt(5.5, 40.5)});
    project.ReplaceScreens([](CCBmpData& screens) { screens.SetCount(0); });
    // With no screens the list selects none, shown as -1.
    EXPECT_EQ(list.m_nCur, -1);
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlack))) << "the screen shown before is gone";
    DiscCanvas black(editor.Geometry());
    black.Render(ScreenOf(kBlack), true);
    EXPECT_EQ(editor.Canvas(), black.Canvas());

    const int redraws = listWindow.redraws;
    host.changes.clear();
    Stroke(kToolPencil, {PointAt(10.5, 10.5), PointAt(10.5, 60.5)});
    Stroke(kToolFilledRectangle, {PointAt(2.5, 2.5), PointAt(20.5, 30.5)});
    Stroke(kToolFill, {PointAt(15.5, 100.5)});
    settings.SetBackgroundColour(kWhite);
    editor.ClearAll();
    const std::vector<std::uint8_t> body(400, 255);
    editor.LoadPicturePixels(body.data(), static_cast<std::ptrdiff_t>(body.size()));
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlack)));
    EXPECT_TRUE(host.changes.empty()) << "nothing repainted";
    EXPECT_EQ(listWindow.redraws, redraws) << "nothing handed to the list";
    EXPECT_EQ(project.UndoCount(), 0);
    // A menu still opens beside the canvas, but with Clear All greyed.
    const std::optional<EditorContextMenu> menu = editor.ContextMenuAt(Point{600, 100}, false);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->items.back(), (EditorMenuItem{kCmdEditClearAll, false}));

    std::vector<std::uint8_t> pasted(project.Screens().ScreenBytes(), 0);
    // A screen's bytes are all zero apart from this one, so only the first LED becomes green.
    pasted[0] = 0x02;  // the first LED green
    list.PasteScreen(pasted);
    EXPECT_EQ(Pixels()[0], kGreen) << "the added screen is shown";
    Stroke(kToolPencil, {PointAt(10.5, 10.5)});
    // The first stroke on the added screen makes the first undo step; nothing before it was
    // recorded.
    EXPECT_EQ(project.UndoCount(), 1);
    EXPECT_TRUE(SameCells(ListScreen(), Pixels()));
}

TEST_F(DiscEditorTest, TheContextMenuFollowsTheToolAndTheHistory)
{
    // A menu asked for without a point opens nothing, and a right click over the canvas belongs to
    // the pencil.
    EXPECT_FALSE(editor.ContextMenuAt(std::nullopt, true)) << "the menu key shows nothing";
    EXPECT_FALSE(editor.ContextMenuAt(Point{280, 100}, true)) << "the pencil draws there";

    const std::optional<EditorContextMenu> outside = editor.ContextMenuAt(Point{600, 100}, false);
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->popup, kPopupDrawing);
    // With no history Undo and Redo are greyed, and Paste is greyed as well; Clear All is enabled.
    const std::vector<EditorMenuItem> pop1{{kCmdEditUndo, false}, {kCmdEditRedo, false}, {0, true},
                                           {kCmdEditPaste, false}, {0, true},            {kCmdEditClearAll, true}};
    EXPECT_EQ(outside->items, pop1);

    Stroke(kToolPencil, {PointAt(5.5, 5.5)});
    Stroke(kToolPencil, {PointAt(6.5, 5.5)});
    // Two strokes and one undo leave one step to undo and one to redo, so both are enabled.
    editor.Undo();
    settings.SetTool(kToolSelect);
    const std::optional<EditorContextMenu> select = editor.ContextMenuAt(Point{280, 100}, true);
    ASSERT_TRUE(select);
    EXPECT_EQ(select->popup, kPopupSelect);
    const std::vector<EditorMenuItem> pop2{{kCmdEditUndo, true}, {kCmdEditRedo, true}, {0, true}, {kCmdEditPaste, true},
                                           {0, true}, {kCmdEditSelectAll, true}, {0, true}, {kCmdEditClearAll, true}};
    EXPECT_EQ(select->items, pop2);

    settings.SetTool(kToolLine);
    EXPECT_EQ(editor.ContextMenuAt(Point{280, 100}, false)->popup, kPopupDrawing);
}

TEST(EditorMenu, TheSelectionPopupGreysWhatNeedsASelection)
{
    EditorMenuState state;
    state.hasSelection = true;
    state.selectionAtCanvasScale = true;
    const EditorContextMenu pop3 = BuildEditorMenu(kPopupSelection, state);
    // With a selection, Cut, Delete and Select All are enabled, Copy and Paste greyed.
    const std::vector<EditorMenuItem> expected{{kCmdEditUndo, false},  {kCmdEditRedo, false},   {0, true},
                                               {kCmdEditCut, true},    {kCmdEditCopy, false},   {kCmdEditPaste, false},
                                               {kCmdEditDelete, true}, {0, true},               {kCmdEditSelectAll, true}};
    EXPECT_EQ(pop3.items, expected);
    state.hasSelection = false;
    // Without a selection Cut, Copy and Delete are all greyed, whatever else the popup holds.
    for (const EditorMenuItem& item : BuildEditorMenu(kPopupSelection, state).items) {
        if (item.command == kCmdEditCut || item.command == kCmdEditCopy || item.command == kCmdEditDelete) {
            EXPECT_FALSE(item.enabled) << item.command;
        }
    }
}

TEST_F(DiscEditorTest, TheCursorIsTheToolsOverTheCanvasAndTheArrowElsewhere)
{
    const struct {
        int tool;
        CursorSlot cursor;
    } cases[] = {
        {kToolArrow, kCursorArrow},         {kToolText, kCursorArrow},          {kToolPencil, kCursorPencil},
        {kToolLine, kCursorCrossHair},      {kToolRectangle, kCursorCrossHair}, {kToolFilledRectangle, kCursorCrossHair},
        {kToolEllipse, kCursorCrossHair},   {kToolFilledEllipse, kCursorCrossHair}, {kToolRing, kCursorCrossHair},
        {kToolSector, kCursorCrossHair},    {kToolRadialLine, kCursorCrossHair}, {kToolRotateRings, kCursorCrossHair},
        {kToolSelect, kCursorSelect},       {kToolFill, kCursorBucket},
    };
    for (const auto& c : cases) {
        settings.SetTool(c.tool);
        // At zoom 8 the canvas spans 0 to 559, so (559, 0) lies on it and (560, 10) and (10, -1)
        // lie just beside it.
        EXPECT_EQ(editor.CursorAt({559, 0}), c.cursor) << "tool " << c.tool;
        EXPECT_EQ(editor.CursorAt({560, 10}), kCursorArrow) << "tool " << c.tool;
        EXPECT_EQ(editor.CursorAt({10, -1}), kCursorArrow) << "tool " << c.tool;
    }
}

TEST_F(DiscEditorTest, ToolsWithoutStrokesAndForeignCommandsDoNothing)
{
    // Only arrow and text are named tools here; the other ids passed draw nothing either.
    for (const int tool : {int{kToolArrow}, int{kToolText}, 2, 9, 16, -1})
        Stroke(tool, {PointAt(5.5, 5.5), PointAt(20.5, 90.5)});
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlack)));
    EXPECT_EQ(project.UndoCount(), 0);
    EXPECT_FALSE(editor.OnCommand(7772));
    EXPECT_FALSE(editor.OnControlCharacter(kCtrlC)) << "Ctrl+C copies only with the select tool";
}

// A second button pressed during a stroke starts nothing; only the stroke's own button ends it.
TEST_F(DiscEditorTest, AStrokeBelongsToTheButtonThatStartedIt)
{
    settings.SetTool(kToolPencil);
    settings.SetBackgroundColour(kGreen);
    editor.Press(PointAt(5.5, 5.5), MouseButton::Left);
    editor.Press(PointAt(5.5, 5.5), MouseButton::Right);
    editor.Release(PointAt(5.5, 5.5), MouseButton::Right);
    // The right button's press and release neither paint nor end the stroke: no green, the
    // background colour, appears.
    EXPECT_EQ(project.UndoCount(), 1);
    EXPECT_EQ(std::count(editor.Pixels().begin(), editor.Pixels().end(), kGreen), 0);
    editor.Move(PointAt(5.5, 15.5));
    editor.Release(PointAt(5.5, 15.5), MouseButton::Left);
    // The left release ends the pencil line from column 5 to 15, through column 10.
    EXPECT_EQ(Pixels()[CellAt(5, 10)], kRed);
    editor.Move(PointAt(25.5, 15.5));
    EXPECT_EQ(Pixels()[CellAt(25, 15)], kBlack) << "after the release a move draws nothing";
}

// A stroke whose release went to another window ends at the first move without its button, just
// as if it had been released where that button was last held: a shape no longer follows the
// pointer and the pencil paints nothing along the way back.
TEST_F(DiscEditorTest, AMoveWithoutTheStrokesButtonEndsItWhereTheButtonWasLastHeld)
{
    settings.SetBackgroundColour(kGreen);
    const struct {
        int tool;
        MouseButton button;
        // The buttons held at the later moves; each case leaves out the stroke's own button, even
        // while another button is down.
        HeldButtons afterwards;
    } cases[] = {
        {kToolPencil, MouseButton::Left, {}},
        {kToolPencil, MouseButton::Right, {true, false}},
        {kToolLine, MouseButton::Left, {false, true}},
        {kToolFilledEllipse, MouseButton::Left, {}},
        {kToolSector, MouseButton::Left, {}},
        {kToolFill, MouseButton::Left, {}},
    };
    const Point press = PointAt(5.5, 10.5);
    const Point held = PointAt(12.5, 40.5);
    for (const auto& c : cases) {
        Stroke(c.tool, {press, held}, c.button);
        const ScreenArray released = Pixels();
        editor.Undo();
        ASSERT_TRUE(SameCells(Pixels(), ScreenOf(kBlack))) << "tool " << c.tool;

        editor.Press(press, c.button);
        // Holding only the stroke's button keeps it going up to the held point.
        editor.Move(held, {c.button == MouseButton::Left, c.button == MouseButton::Right});
        editor.Move(PointAt(25.5, 100.5), c.afterwards);
        editor.Move(PointAt(3.5, 200.5), c.afterwards);
        // Both buttons down at this move must not revive or restart the ended stroke.
        editor.Move(PointAt(20.5, 150.5), {true, true});
        // The result must match a normal stroke released at the held point, with one undo step.
        EXPECT_TRUE(SameCells(Pixels(), released)) << "tool " << c.tool;
        EXPECT_TRUE(SameCells(ListScreen(), released)) << "tool " << c.tool;
        EXPECT_EQ(project.UndoCount(), 1) << "tool " << c.tool;
        editor.Undo();
    }
}

// The stroke's own button cannot go down twice: a press of it ends the stroke whose release was
// lost where the button was last held, and starts the next one.
TEST_F(DiscEditorTest, ASecondPressOfTheStrokesButtonEndsItAndStartsTheNext)
{
    const Point start = PointAt(5.5, 10.5);
    const Point held = PointAt(5.5, 20.5);
    const Point next = PointAt(25.5, 150.5);
    settings.SetTool(kToolPencil);
    editor.Press(start, MouseButton::Left);
    editor.Move(held);
    // The second left press ends the first stroke at the held point and starts the next, giving
    // two undo steps.
    editor.Press(next, MouseButton::Left);
    editor.Release(next, MouseButton::Left);
    const ScreenArray drawn = Pixels();
    EXPECT_EQ(project.UndoCount(), 2);

    editor.Undo();
    editor.Undo();
    ASSERT_TRUE(SameCells(Pixels(), ScreenOf(kBlack)));
    Stroke(kToolPencil, {start, held});
    Stroke(kToolPencil, {next});
    // Equal to two separate strokes, so no line joins the held point to the next press.
    EXPECT_TRUE(SameCells(drawn, Pixels())) << "nothing drawn between the two strokes";
}

// While a stroke runs there is no context menu to take its release; Clear All ends a stroke, so
// that no later move of it brings the picture back.
TEST_F(DiscEditorTest, NoMenuDuringAStrokeAndClearAllEndsIt)
{
    const Point beside{600, 100};
    settings.SetTool(kToolLine);
    editor.Press(PointAt(5.5, 10.5), MouseButton::Left);
    editor.Move(PointAt(20.5, 60.5));
    // Beside the canvas no menu opens while the line is being dragged, and one opens again after
    // the release.
    EXPECT_FALSE(editor.ContextMenuAt(beside, false));
    editor.Release(PointAt(20.5, 60.5), MouseButton::Left);
    EXPECT_TRUE(editor.ContextMenuAt(beside, false));

    editor.Press(PointAt(5.5, 10.5), MouseButton::Left);
    editor.Move(PointAt(20.5, 60.5));
    settings.SetBackgroundColour(kBlue);
    // Clear All fills with the background colour and ends the running line stroke.
    editor.ClearAll();
    editor.Move(PointAt(25.5, 90.5));
    // Neither this move without buttons nor the release may draw the line over the cleared screen.
    editor.Move(PointAt(25.5, 100.5), {});
    editor.Release(PointAt(25.5, 100.5), MouseButton::Left);
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlue)));
    EXPECT_TRUE(SameCells(ListScreen(), ScreenOf(kBlue)));
}

// Without a screen list (before the window wires it) the editor still draws; it has no history.
TEST(DiscEditorAlone, DrawsWithoutAScreenList)
{
    EditorSettings settings;
    FakeHost host(settings);
    DiscEditor editor(host, settings);
    // At the default zoom this point falls in ring 1, column 128.
    const Point nearTheTop{284, 12};  // just clockwise of the top, in the second ring from outside
    editor.Press(nearTheTop, MouseButton::Left);
    editor.Release(nearTheTop, MouseButton::Left);
    ScreenArray drawn = ScreenOf(kBlack);
    drawn[CellAt(1, 128)] = kRed;
    EXPECT_TRUE(SameCells(editor.Pixels(), drawn));
    EXPECT_EQ(editor.Canvas().Pixel(nearTheTop.x, nearTheTop.y), kRed);

    // With no screen list there is no history: undo and redo leave the drawing, and Undo is greyed
    // in the menu.
    editor.Undo();
    editor.Redo();
    EXPECT_TRUE(SameCells(editor.Pixels(), drawn));
    EXPECT_FALSE(editor.ContextMenuAt(Point{600, 0}, false)->items[0].enabled);
    // Clear All still works and fills with black, the background colour in these default settings.
    editor.ClearAll();
    EXPECT_TRUE(SameCells(editor.Pixels(), ScreenOf(kBlack)));
}


// The LED under a point, for the status line and the eyedropper: the outermost ring is row 0; a
// colour that a picture file brought in is taken as the fan shows it.
TEST_F(DiscEditorTest, TheLedUnderAPointAndItsColour)
{
    ScreenArray screen = ScreenOf(kBlack);
    // A colour outside the LED palette, as a picture file may bring.
    screen[static_cast<std::size_t>(PixelNumber(12, 128))] = RGB(200, 40, 130);
    editor.SetScreenPixels(screen.data(), sizeof(screen));
    // Zoom 8: centre (280, 280); 180 pixels straight up is ring position 12.5, column 128.
    EXPECT_EQ(editor.CellAt({280, 100}), (CellIndex{12, 128}));
    // The colour is reported as the fan shows it, magenta for this one.
    EXPECT_EQ(editor.ColourAt({280, 100}), RGB(255, 0, 255));
    // Near the bottom rim, on a black LED.
    EXPECT_EQ(editor.ColourAt({277, 556}), kBlack);
    // Outside the disc, at the centre and in the hole, no LED and no colour are reported.
    for (const Point outside : {Point{2, 2}, Point{280, 280}, Point{290, 280}}) {
        EXPECT_EQ(editor.CellAt(outside), std::nullopt);
        EXPECT_EQ(editor.ColourAt(outside), std::nullopt);
    }
}

} // namespace
