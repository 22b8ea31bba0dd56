#include "editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using EditorUndo = EditorFixture;

TEST_F(EditorUndo, ElevenStrokesThenTenUndosGiveThePictureAfterTheFirst)
{
    std::vector<ScreenArray> after;
    for (int i = 0; i < 11; ++i) {
        Stroke(kToolPencil, {PointAt(i * 2 + 0.5, i * 20 + 0.5)});
        after.push_back(Pixels());
    }
    EXPECT_EQ(project.UndoCount(), 10);
    for (int i = 9; i >= 0; --i) {
        editor.Undo();
        ASSERT_TRUE(SameCells(Pixels(), after[static_cast<std::size_t>(i)])) << "after undo back to stroke " << i + 1;
    }
    EXPECT_TRUE(SameCells(ListScreen(), after[0]));
    editor.Undo();
    EXPECT_TRUE(SameCells(Pixels(), after[0])) << "nothing more to undo";
    editor.Redo();
    EXPECT_TRUE(SameCells(Pixels(), after[1]));
}

TEST_F(EditorUndo, AStrokeThatChangesNothingIsSkippedByUndo)
{
    Stroke(kToolPencil, {PointAt(5.5, 5.5)});
    const ScreenArray first = Pixels();
    Stroke(kToolPencil, {PointAt(5.5, 5.5)});  // the same cells again: nothing changes
    EXPECT_EQ(project.UndoCount(), 2) << "the step is pushed: it differs from the newest one";
    Stroke(kToolPencil, {PointAt(5.5, 5.5)});
    EXPECT_EQ(project.UndoCount(), 2) << "now the newest step equals the screen";

    editor.Undo();
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlack))) << "one real change back";
    editor.Redo();
    EXPECT_TRUE(SameCells(Pixels(), first));
}

TEST_F(EditorUndo, ANewStrokeAfterUndoEndsRedo)
{
    Stroke(kToolPencil, {PointAt(5.5, 5.5)});
    Stroke(kToolPencil, {PointAt(8.5, 50.5)});
    editor.Undo();
    EXPECT_EQ(project.RedoCount(), 1);
    Stroke(kToolLine, {PointAt(20.5, 100.5), PointAt(25.5, 140.5)});
    const ScreenArray drawn = Pixels();
    EXPECT_EQ(project.RedoCount(), 0);
    editor.Redo();
    EXPECT_TRUE(SameCells(Pixels(), drawn));
}

TEST_F(EditorUndo, EachScreenKeepsItsOwnHistoryWhereverItMoves)
{
    list.OnCommand(kCmdAddNew);  // screen 1, now current and shown
    ASSERT_EQ(list.m_nCur, 1);
    Stroke(kToolPencil, {PointAt(5.5, 5.5)});
    const ScreenArray second = Pixels();

    list.LeftButtonDown(20, 20);  // back to screen 0
    ASSERT_EQ(list.m_nCur, 0);
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlack)));
    EXPECT_EQ(project.UndoCount(), 0);
    settings.SetDrawingColour(kGreen);
    Stroke(kToolPencil, {PointAt(9.5, 9.5)});
    Stroke(kToolPencil, {PointAt(19.5, 9.5)});
    EXPECT_EQ(project.UndoCount(), 2);

    // Screen 0 moves down below screen 1 and keeps its history there. The move came last: Undo
    // takes it back first, wherever the screen edited then is, and then the strokes.
    list.OnCommand(kCmdMoveDown);
    ASSERT_EQ(list.m_nCur, 1);
    EXPECT_EQ(project.UndoCount(), 2);
    list.LeftButtonDown(20, 20);  // the drawn red screen, now first
    EXPECT_TRUE(SameCells(Pixels(), second));
    EXPECT_EQ(project.UndoCount(), 1);
    editor.Undo();
    ASSERT_EQ(list.m_nCur, 0) << "the green screen is back at the top, edited";
    EXPECT_EQ(project.UndoCount(), 2);
    editor.Undo();
    editor.Undo();
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlack)));

    list.LeftButtonDown(20, 96 + 20);  // the red screen, back in second place
    EXPECT_TRUE(SameCells(Pixels(), second));
    editor.Undo();
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlack)));
}

TEST_F(EditorUndo, ClearAllFillsTheBackgroundColourAsOneStep)
{
    Stroke(kToolPencil, {PointAt(5.5, 5.5)});
    const ScreenArray drawn = Pixels();
    settings.SetBackgroundColour(kBlue);
    EXPECT_TRUE(editor.OnCommand(kCmdEditClearAll));
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlue)));
    EXPECT_TRUE(SameCells(ListScreen(), ScreenOf(kBlue)));
    EXPECT_EQ(project.UndoCount(), 2);
    EXPECT_TRUE(editor.OnControlCharacter(kCtrlZ));
    EXPECT_TRUE(SameCells(Pixels(), drawn));
    EXPECT_TRUE(editor.OnControlCharacter(kCtrlY));
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlue)));
}

// Undo in the middle of a drag: the screen goes back, and the rest of the drag cannot draw over
// it without a step of its own.
TEST_F(EditorUndo, UndoDuringAStrokeEndsTheStroke)
{
    settings.SetTool(kToolPencil);
    editor.Press(PointAt(5.5, 5.5), MouseButton::Left);
    editor.Move(PointAt(5.5, 25.5));
    editor.Undo();
    editor.Move(PointAt(15.5, 25.5));
    editor.Release(PointAt(15.5, 25.5), MouseButton::Left);
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlack)));
    EXPECT_TRUE(SameCells(ListScreen(), ScreenOf(kBlack)));
}

} // namespace
