/*
 * Checks that the main window's keyboard shortcuts reach the editor, the tools, the zoom, the
 * screen list and the selection exactly once, whichever of the list, a button or the disc holds
 * the focus. WindowKeysTest builds on the WindowInput fixture. It activates the window so that
 * keys typed at it go through its shortcuts to its focus widget, and it gives helpers for typing
 * and for reading the document's undo and redo counts. The last test stands outside the fixture
 * and checks the window's key table: each command has a key, and no key sequence belongs to two
 * commands.
 */
#include "ui/main/window_input_fixture.h"

#include "app/window_keys.h"
#include "editor/editor_menu.h"
#include "editor/selection.h"
#include "editor/selection_block.h"
#include "frame/palette.h"
#include "platform/clipboard_format.h"
#include "ui/list/list_cbmp_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>

#include <functional>
#include <set>

namespace {

class WindowKeysTest : public WindowInput {
protected:
    // Keys typed at the window reach its focus widget only while it is active, so activation must
    // come before any test moves the focus; the assert stops a test whose window never became
    // active.
    void SetUp() override
    {
        WindowInput::SetUp();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // Sends a press and release to the window, as the window system would, so the key passes
    // through the window's shortcuts and its focus widget rather than going straight to one
    // widget.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Window(), key, modifiers);
    }

    // The places the focus can be in: the screen list, a button and the disc.
    std::vector<std::pair<const char*, QWidget*>> FocusPlaces()
    {
        // Each test puts the focus on these in turn; the name goes into failure messages.
        return {{"list", &List()}, {"button", &Control(kIdClear)}, {"disc", &View()}};
    }

    int Undos() { return dialog->Document().UndoCount(); }
    int Redos() { return dialog->Document().RedoCount(); }
};

TEST_F(WindowKeysTest, UndoAndRedoReachTheEditorOnceWhereverTheFocusIs)
{
    // Two pencil clicks far apart give two undo steps. Undoing and redoing once records the
    // picture after each step and leaves both drawn with nothing to redo.
    Click(OnCanvas({140, 280}));
    Click(OnCanvas({400, 280}));
    const Pixels both = EditorPixels();
    View().OnCommand(kCmdEditUndo);
    const Pixels first = EditorPixels();
    View().OnCommand(kCmdEditRedo);
    ASSERT_EQ(Undos(), 2);

    // Each place must leave the same state for the next: two undos, no redos and both clicks
    // drawn. Ctrl+Z undoes one step, Ctrl+Y redoes it, and Ctrl+Shift+Z is a second redo key.
    for (const auto& [name, widget] : FocusPlaces()) {
        widget->setFocus();
        ASSERT_TRUE(widget->hasFocus()) << name;
        Type(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(EditorPixels(), first) << name;
        EXPECT_EQ(Undos(), 1) << name;
        Type(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(EditorPixels(), both) << name;
        Type(Qt::Key_Z, Qt::ControlModifier);
        Type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(EditorPixels(), both) << name;
        EXPECT_EQ(Undos(), 2) << name;
        EXPECT_EQ(Redos(), 0) << name;
    }
}

TEST_F(WindowKeysTest, ToolZoomAndSelectAllKeysWorkFromEveryPlace)
{
    for (const auto& [name, widget] : FocusPlaces()) {
        widget->setFocus();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int tool;
        } tools[] = {{Qt::Key_L, Qt::NoModifier, kToolLine},          {Qt::Key_U, Qt::ShiftModifier, kToolFilledRectangle},
                     {Qt::Key_G, Qt::NoModifier, kToolFill},          {Qt::Key_R, Qt::NoModifier, kToolRing},
                     {Qt::Key_O, Qt::NoModifier, kToolRotateRings},   {Qt::Key_B, Qt::NoModifier, kToolPencil}};
        // The focus is put back before each key, so every key starts from the place under test
        // whatever the key before did.
        for (const auto& t : tools) {
            widget->setFocus();
            Type(t.key, t.modifiers);
            EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), t.tool) << name << " " << t.key;
        }
        widget->setFocus();
        // The zoom starts at 8. Ctrl+= and Ctrl+Plus each step in (9, then 10), three Ctrl+Minus
        // step out to 7, and Ctrl+0 returns to 8, the start for the next place.
        Type(Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_EQ(View().Zoom(), 9) << name;
        Type(Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(View().Zoom(), 10) << name;
        Type(Qt::Key_Minus, Qt::ControlModifier);
        Type(Qt::Key_Minus, Qt::ControlModifier);
        Type(Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(View().Zoom(), 7) << name;
        Type(Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(View().Zoom(), 8) << name;

        widget->setFocus();
        // Ctrl+A switches to the select tool and selects. Dropping the selection and going back to
        // the pencil restores the starting state for the next place.
        Type(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), kToolSelect) << name;
        EXPECT_TRUE(View().Editor().HasSelection()) << name;
        View().DropSelection();
        dialog->MakeWnd().OnCommand(kCmdToolPencil);
    }
}

// A tool's key does what its button does, and nothing while the button is greyed (as the text
// tool's is until the tool can be used).
TEST_F(WindowKeysTest, AToolKeyDoesNothingWhileItsButtonIsGreyed)
{
    // Greying the action greys the toolbar button too; while they are greyed, L leaves the
    // fixture's pencil in place.
    QAction* line = dialog->MakeWnd().Actions().Action(kCmdToolLine);
    line->setEnabled(false);
    ASSERT_FALSE(dialog->MakeWnd().ToolBar().Button(kCmdToolLine)->isEnabled());
    Type(Qt::Key_L);
    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), kToolPencil);
    line->setEnabled(true);
    Type(Qt::Key_L);
    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), kToolLine);
}

// Ctrl+C and Ctrl+V stay the list's: its screen goes to the clipboard.
TEST_F(WindowKeysTest, TheListKeepsItsOwnKeys)
{
    // Cleared first, so the screen format can come only from this Ctrl+C.
    QApplication::clipboard()->clear();
    List().setFocus();
    Type(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(ClipboardFormatMime(kScreenClipboardFormat)));
}

// With a selection on the disc its keys act on it wherever the focus is: on a thumbnail Ctrl+C
// copies the selection, not the screen.
TEST_F(WindowKeysTest, TheSelectionsKeysActOnItWhereverTheFocusIs)
{
    const QString selectionFormat = ClipboardFormatMime(kSelectionBlockFormat);
    for (const auto& [name, widget] : FocusPlaces()) {
        // Ctrl+A is typed before the focus moves, so the selection on the disc already exists when
        // the keys are typed from each place.
        Type(Qt::Key_A, Qt::ControlModifier);
        widget->setFocus();
        QApplication::clipboard()->clear();
        Type(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr) << name;
        EXPECT_TRUE(data->hasFormat(selectionFormat)) << name;
        EXPECT_FALSE(data->hasFormat(ClipboardFormatMime(kScreenClipboardFormat))) << name;
        EXPECT_TRUE(View().Editor().HasSelection()) << name;

        Type(Qt::Key_X, Qt::ControlModifier);
        EXPECT_FALSE(View().Editor().HasSelection()) << name;

        widget->setFocus();
        // After the cut there is no selection, so Ctrl+V from a button or the disc pastes the cut
        // block as a selection, and from the list it pastes no selection.
        Type(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(View().Editor().HasSelection(), widget != &List()) << name << ": without a selection the list pastes screens";
        View().DropSelection();
        Type(Qt::Key_A, Qt::ControlModifier);
        widget->setFocus();
        // With a selection present, Ctrl+V pastes onto the disc from any place and hands the focus
        // to the disc.
        Type(Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(View().Editor().HasSelection()) << name;
        EXPECT_TRUE(View().Editor().CurrentSelection().FloatMoved()) << name << ": pasted";
        EXPECT_TRUE(View().hasFocus()) << name << ": after a paste the disc has the focus";

        widget->setFocus();
        Type(Qt::Key_Delete);
        EXPECT_FALSE(View().Editor().HasSelection()) << name;
        // The list still holds its one screen, so Delete took only the floating selection.
        EXPECT_EQ(List().List().Count(), 1) << name;
    }
}

// While a selection, a floating picture or a stroke is in progress, Escape ends it and nothing
// else: no question about closing, the window stays open; Enter drops a selection too.
TEST_F(WindowKeysTest, EscapeEndsWhatIsInProgressAndNothingElse)
{
    // The focus goes to a button, so Escape or Enter must reach what is in progress on the disc
    // through the window rather than through the disc's own focus.
    QWidget& button = Control(kIdSave);
    QImage picture(560, 560, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const struct {
        const char* name;
        Qt::Key key;
        std::function<void()> start;
    } cases[] = {
        {"Select All, nothing modified", Qt::Key_Escape, [&] { Type(Qt::Key_A, Qt::ControlModifier); }},
        {"floating picture", Qt::Key_Escape, [&] { View().PastePicture(picture); }},
        {"floating picture, Enter", Qt::Key_Return, [&] { View().PastePicture(picture); }},
        {"Select All, Enter", Qt::Key_Enter, [&] { Type(Qt::Key_A, Qt::ControlModifier); }},
    };
    // Each start puts the focus on the disc and something in progress. After the key there must be
    // no selection, no message box and the window must still be open.
    for (const auto& c : cases) {
        c.start();
        ASSERT_TRUE(View().hasFocus()) << c.name << ": the disc has the focus";
        button.setFocus();
        Type(c.key);
        EXPECT_FALSE(View().Editor().HasSelection()) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
        EXPECT_TRUE(dialog->isVisible()) << c.name;
    }

    // A line drag halted by Escape: later moves and the release change nothing, and the line as it
    // stood is what the document keeps.
    dialog->MakeWnd().OnCommand(kCmdToolLine);
    QTest::mousePress(Window(), Qt::LeftButton, {}, OnCanvas({140, 280}));
    QTest::mouseMove(Window(), OnCanvas({300, 120}));
    const Pixels drawn = EditorPixels();
    button.setFocus();
    Type(Qt::Key_Escape);
    QTest::mouseMove(Window(), OnCanvas({400, 420}));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, OnCanvas({400, 420}));
    EXPECT_EQ(EditorPixels(), drawn) << "the line ended where Escape found it";
    EXPECT_EQ(dialog->Document().CurrentScreenColors(), drawn);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(dialog->isVisible());

    // With nothing in progress Escape on a button is the window's own again.
    button.setFocus();
    // Nothing is in progress any more, so Escape closes the window.
    Type(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST(WindowKeys, EveryKeyRunsOneCommandOnly)
{
    std::set<QKeySequence> seen;
    // A key sequence that is already in the set fails insert, so each sequence appears in one
    // entry only; each entry must also have at least one key.
    for (const CommandKeys& entry : WindowKeys()) {
        EXPECT_FALSE(entry.keys.isEmpty()) << entry.command;
        for (const QKeySequence& key : entry.keys)
            EXPECT_TRUE(seen.insert(key).second) << key.toString().toStdString();
    }
    EXPECT_EQ(FirstKeyOf(kCmdToolPencil), QKeySequence(Qt::Key_B));
    // The command right after kCmdToolArrow has no key.
    EXPECT_TRUE(FirstKeyOf(kCmdToolArrow + 1).isEmpty());
}

} // namespace
