#include "ui/main/window_input_fixture.h"

#include "editor/editor_menu.h"
#include "frame/palette.h"
#include "support/temp_dir.h"
#include "ui/list/list_cbmp_view.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr char16_t kClearAll[] = u"Do you want to clear all data(Y/N)?";

// The main window driven by the mouse and the keys: the list's menu opened on a thumbnail, strokes
// on the disc, Ctrl+Z and Ctrl+Y typed wherever the focus is, and the project saved to compare.
class ListUndo : public WindowInput {
protected:
    void SetUp() override
    {
        WindowInput::SetUp();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // The middle of thumbnail i, scrolled into view.
    QPoint Thumbnail(int i)
    {
        const int top = 96 * i - List().GetScrollPosition().y;
        if (top < 0 || top + 96 > List().viewport()->height())
            List().ScrollToPosition({0, 96 * i});
        return At(*List().viewport(), QPoint(40, 40 + 96 * i - List().GetScrollPosition().y));
    }
    // A click on thumbnail i: that screen is edited.
    void Choose(int i) { Click(Thumbnail(i)); }
    // The list's menu opened on thumbnail i, and `command` chosen in it.
    void FromMenu(int i, int command)
    {
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* action = List().Actions().Action(command);
            chosen = action->isEnabled();
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(Window(), Qt::RightButton, {}, Thumbnail(i));
        ASSERT_TRUE(chosen) << "command " << command << " on item " << i;
        // The window system gives the window back its activation when the menu closes; the
        // offscreen platform leaves it with the closed menu.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // A pencil stroke across the disc in one of the palette's colours.
    void Stroke(int colourCommand, Point from, Point to)
    {
        dialog->MakeWnd().OnCommand(colourCommand);
        QTest::mousePress(Window(), Qt::LeftButton, {}, OnCanvas(from));
        QTest::mouseMove(Window(), OnCanvas(to));
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, OnCanvas(to));
    }
    void Type(Qt::Key key) { QTest::keyClick(Window(), key, Qt::ControlModifier); }
    // The project as Save writes it, into a file of its own.
    Bytes Saved()
    {
        const auto path = temp.Path("saved" + std::to_string(++m_saves) + ".bin");
        files.answers = {path.u16string()};
        dialog->OnCommand(kIdSave);
        return ReadBytes(path);
    }
    bool TitleMarked() { return dialog->windowTitle().endsWith(QLatin1Char('*')); }

    TempDir temp;

private:
    int m_saves = 0;
};

// Three screens, two drawn on; then each of the list's commands in turn from its menu: Ctrl+Z
// brings back exactly the project as it was before, Ctrl+Y exactly the one after.
TEST_F(ListUndo, EveryListCommandIsTakenBackByCtrlZAndMadeAgainByCtrlY)
{
    FromMenu(0, kCmdAddNew);
    FromMenu(0, kCmdAddNew);
    Choose(0);
    Stroke(kCmdColourGreen, {140, 280}, {300, 120});
    Choose(1);
    Stroke(kCmdColourBlue, {400, 300}, {280, 450});
    Choose(1);
    Type(Qt::Key_C);  // the list has the focus: screen 1 is copied

    const struct {
        int item;
        int command;
    } steps[] = {
        {1, kCmdMoveDown},   {2, kCmdMoveUp},     {1, kCmdInsertNew}, {0, kCmdAddNew}, {3, kCmdMoveToCurrent},
        {2, kCmdPasteScreen}, {1, kCmdInsertToCurrent}, {4, kCmdDeleteItem}, {0, kCmdDeleteAll},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "command " << step.command << " on item " << step.item);
        if (step.command == kCmdMoveToCurrent)
            Choose(1);
        else if (step.command != kCmdInsertToCurrent && step.command != kCmdAddNew)
            Choose(step.item);
        const Bytes before = Saved();
        boxes.answers = {IDYES};
        FromMenu(step.item, step.command);
        const Bytes after = Saved();
        ASSERT_NE(after, before);

        Type(Qt::Key_Z);
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(EditorPixels(), dialog->Document().CurrentScreenColors());
        Type(Qt::Key_Y);
        EXPECT_EQ(Saved(), after);
    }
}

// Strokes on two screens between changes of the list: Ctrl+Z takes back the newest change first,
// whichever kind it is and wherever the focus is, and Ctrl+Y makes them again in order.
TEST_F(ListUndo, StrokesOnTwoScreensAndListChangesGoBackNewestFirst)
{
    FromMenu(0, kCmdAddNew);
    Choose(0);
    Stroke(kCmdColourGreen, {140, 280}, {300, 120});
    Choose(1);
    std::vector<Bytes> states{Saved()};
    Stroke(kCmdColourBlue, {400, 300}, {280, 450});
    states.push_back(Saved());
    FromMenu(1, kCmdDeleteItem);
    states.push_back(Saved());
    ASSERT_EQ(dialog->Document().Count(), 1);
    Stroke(kCmdColourYellow, {200, 250}, {420, 200});
    states.push_back(Saved());

    const std::vector<QWidget*> focus{&View(), &List(), &Control(kIdClear)};
    for (std::size_t k = states.size() - 1; k > 0; --k) {
        focus[k - 1]->setFocus();
        Type(Qt::Key_Z);
        EXPECT_EQ(Saved(), states[k - 1]) << k;
        EXPECT_EQ(EditorPixels(), dialog->Document().CurrentScreenColors()) << k;
    }
    EXPECT_EQ(dialog->Document().Current(), 1) << "the deleted screen came back, edited";
    // Nothing was drawn on the added screen before: Add New, made before, goes next.
    Type(Qt::Key_Z);
    EXPECT_EQ(dialog->Document().Count(), 1);
    Type(Qt::Key_Y);
    EXPECT_EQ(Saved(), states[0]);
    for (std::size_t k = 1; k < states.size(); ++k) {
        focus[k - 1]->setFocus();
        Type(Qt::Key_Y);
        EXPECT_EQ(Saved(), states[k]) << k;
        EXPECT_EQ(EditorPixels(), dialog->Document().CurrentScreenColors()) << k;
    }
}

// Delete All asks first, as Clear does; the answer No keeps everything. Either, answered Yes, is
// taken back by Undo, the editor's menu offering it, and the title loses its mark with it.
TEST_F(ListUndo, DeleteAllAndClearAskFirstAndUndoBringsTheScreensBack)
{
    FromMenu(0, kCmdAddNew);
    Stroke(kCmdColourRed, {140, 280}, {300, 120});
    const Bytes saved = Saved();
    ASSERT_FALSE(TitleMarked());

    boxes.answers = {IDNO};
    FromMenu(0, kCmdDeleteAll);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kClearAll);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dialog->Document().Count(), 2);
    EXPECT_FALSE(TitleMarked());

    const auto undoEnabled = [&] { return View().Editor().ContextMenuAt(Point{-1, -1}, false)->items[0].enabled; };
    for (const bool clearButton : {false, true}) {
        SCOPED_TRACE(clearButton ? "Clear" : "Delete All");
        boxes.answers = {IDYES};
        if (clearButton)
            Control<QPushButton>(kIdClear).click();
        else
            FromMenu(1, kCmdDeleteAll);
        EXPECT_EQ(dialog->Document().Count(), 1);
        EXPECT_TRUE(TitleMarked());
        EXPECT_TRUE(undoEnabled()) << "the new black screen has no strokes, but the list has a step";
        View().OnCommand(kCmdEditUndo);
        EXPECT_EQ(dialog->Document().Count(), 2);
        EXPECT_FALSE(TitleMarked());
        EXPECT_EQ(Saved(), saved);
    }
    EXPECT_EQ(boxes.Texts(), (std::vector<std::u16string>{kClearAll, kClearAll, kClearAll}));
}

} // namespace
