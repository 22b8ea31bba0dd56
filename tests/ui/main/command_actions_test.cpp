#include "ui/main/window_input_fixture.h"

#include "app/window_keys.h"
#include "editor/editor_menu.h"
#include "frame/palette.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QToolButton>

namespace {

class CommandActionsTest : public WindowInput {
protected:
    void SetUp() override
    {
        WindowInput::SetUp();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // The action of a command of either window, and the button that shows it (null for none).
    QAction* ActionOf(int command)
    {
        if (QAction* action = dialog->Actions().Action(command))
            return action;
        return dialog->MakeWnd().Actions().Action(command);
    }
    QAbstractButton* ButtonOf(int command)
    {
        if (auto* button = qobject_cast<QAbstractButton*>(dialog->Control(command)))
            return button;
        return dialog->MakeWnd().ToolBar().Button(command);
    }

    void Type(const QKeySequence& key)
    {
        QTest::keySequence(Window(), key);
        QApplication::processEvents();
    }
};

// A click on a button and its key trigger the one action; the preview the spin preview's key opens
// is closed by its button.
TEST_F(CommandActionsTest, AButtonAndItsKeyRunTheSameAction)
{
    int checked = 0;
    for (const CommandKeys& entry : WindowKeys()) {
        QAbstractButton* button = ButtonOf(entry.command);
        // Cancel is greyed outside a send; the send's tests press it.
        if (!button || !button->isEnabled())
            continue;
        QAction* action = ActionOf(entry.command);
        ASSERT_NE(action, nullptr) << entry.command;
        QSignalSpy triggered(action, &QAction::triggered);
        button->click();
        // The text tool's dialog may have had the focus; the key goes to the main window.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog.get(); }));
        Type(entry.keys.front());
        EXPECT_EQ(triggered.count(), 2) << entry.command;
        ++checked;
    }
    EXPECT_EQ(checked, 3 + 14 + 3 + 1) << "Open, Save, Import, the tools, the zoom and the spin preview";
}

// While the editor frame is out of reach, as during a transfer, its keys do nothing; the window's
// own keys still work.
TEST_F(CommandActionsTest, TheFramesKeysDoNothingWhileItIsOutOfReach)
{
    Click(OnCanvas({140, 280}));
    ASSERT_EQ(dialog->Document().UndoCount(), 1);
    dialog->MakeWnd().setEnabled(false);
    EXPECT_FALSE(ActionOf(kCmdToolLine)->isEnabled());
    Type(QKeySequence(Qt::Key_L));
    Type(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Type(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), kToolPencil);
    EXPECT_EQ(dialog->Document().UndoCount(), 1);
    EXPECT_EQ(View().Zoom(), 8);
    Type(QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_EQ(files.requests.size(), 1u) << "Import asked for its picture";

    dialog->MakeWnd().setEnabled(true);
    Type(QKeySequence(Qt::Key_L));
    Type(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), kToolLine);
    EXPECT_EQ(dialog->Document().UndoCount(), 0);
    EXPECT_FALSE(ActionOf(kCmdPasteOpaque)->isEnabled()) << "greyed with the line tool, as before";
}

// A command's tooltip names its key, in the current language, on the action and on its button.
TEST_F(CommandActionsTest, TooltipsOfTheActionsFollowTheLanguage)
{
    const struct {
        int command;
        const char* english;
        const char16_t* chinese;
    } cases[] = {{kIdOpen, "Open a project file (.Bin) (Ctrl+O)", u"打开工程文件 (.Bin) (Ctrl+O)"},
                 {kCmdToolRing, "Rings (R)", u"圆环 (R)"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ActionOf(c.command)->toolTip(), QString::fromUtf8(c.english));
        EXPECT_EQ(ButtonOf(c.command)->toolTip(), QString::fromUtf8(c.english));
    }
    Control<QComboBox>(kIdLanguage).setCurrentIndex(1);
    for (const auto& c : cases) {
        EXPECT_EQ(ActionOf(c.command)->toolTip(), QString::fromUtf16(c.chinese));
        EXPECT_EQ(ButtonOf(c.command)->toolTip(), QString::fromUtf16(c.chinese));
    }
}

} // namespace
