/*
 * Checks how the editor frame is wired into the main window. It must take the placeholder's place,
 * and strokes must reach the document and the thumbnails. Switching screens must reload the
 * editor, undo and redo must walk the history, and Clear must end the select and text tools. The
 * helpers reach the view through dialog->MakeWnd() and drive its viewport with real mouse events,
 * so each test calls Open() first.
 */
#include "ui/main/main_window_fixture.h"

#include "frame/palette.h"
#include "model/led_palette.h"

#include <QTest>

#include <algorithm>

namespace {

class EditorWiring : public MainWindowTest {
protected:
    CEditCBmpView& View() { return dialog->MakeWnd().View(); }
    QWidget* Viewport() { return View().viewport(); }
    CListCBmpView& List() { return dialog->ListView(); }
    // Copies the editor's pixels into a vector so they can be compared with the document's colours
    // and with later snapshots.
    std::vector<COLORREF> EditorPixels() { return {View().Editor().Pixels().begin(), View().Editor().Pixels().end()}; }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Viewport(), to);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
    }
    // Comparing two grabs of the list's viewport shows whether a thumbnail was redrawn.
    QImage Thumbnails() { return List().viewport()->grab().toImage(); }
};

TEST_F(EditorWiring, TheFrameTakesTheEditorsPlaceInTheMainWindow)
{
    Open();
    EXPECT_EQ(app.m_pMakeWnd, &dialog->MakeWnd());
    EXPECT_EQ(dialog->Control(kIdEditorFrame), &dialog->MakeWnd());
}

TEST_F(EditorWiring, APencilStrokeRedrawsTheThumbnailAndAScreenChangeReloadsTheEditor)
{
    app.m_editorSettings.SetDrawingColour(LedPalette[kPaletteRed]);
    Open();
    const QImage before = Thumbnails();
    Drag(QPoint(100, 280), QPoint(200, 300));
    const std::vector<COLORREF> drawn = EditorPixels();
    // The stroke must change the all-zero screen, or the equalities below would prove nothing.
    ASSERT_NE(drawn, std::vector<COLORREF>(kScreenPixels, 0));
    EXPECT_EQ(dialog->Document().CurrentScreenColors(), drawn);
    EXPECT_NE(Thumbnails(), before);

    List().OnCommand(kCmdAddNew);
    EXPECT_EQ(EditorPixels(), std::vector<COLORREF>(kScreenPixels, 0)) << "the new screen is shown";
    // Up returns to the first screen, whose stroke must come back into the editor.
    Key(List(), Qt::Key_Up);
    EXPECT_EQ(EditorPixels(), drawn);
}

TEST_F(EditorWiring, UndoAndRedoKeysWalkTheShownScreensHistory)
{
    Open();
    Drag(QPoint(100, 280), QPoint(140, 280));
    const std::vector<COLORREF> first = EditorPixels();
    Drag(QPoint(280, 100), QPoint(280, 140));
    // Each Ctrl+Z undoes one stroke: two presses bring the document back to all zeros, and Ctrl+Y
    // restores the first stroke.
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(EditorPixels(), first);
    EXPECT_EQ(dialog->Document().CurrentScreenColors(), first);
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dialog->Document().CurrentScreenColors(), std::vector<COLORREF>(kScreenPixels, 0));
    QTest::keyClick(&View(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(dialog->Document().CurrentScreenColors(), first);
}

TEST_F(EditorWiring, ClearingTheSetOrOpeningEndsTheTextAndSelectTools)
{
    Open();
    dialog->MakeWnd().OnCommand(kCmdToolSelect);
    boxes.answers = {IDYES};
    Control<QPushButton>(kIdClear).click();
    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), 8) << "a dropped selection keeps the select tool";
    dialog->MakeWnd().SetTool(11);
    boxes.answers = {IDYES};
    Control<QPushButton>(kIdClear).click();
    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), 0) << "the text tool gives way to the arrow";
}

} // namespace
