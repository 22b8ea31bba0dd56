/*
 * Checks through the main window's keyboard and mouse that a selection edit of the current screen
 * is one undo step, and that a selection alone leaves a saved project unchanged. The fixture fills
 * the screen with seeded random LED colours and shows it in the editor. Its helpers send keys and
 * one-move drags to the window and read the stored bytes of screen 0. The import helper queues an
 * answer for the file dialog before sending the command. Each test runs a table of named cases in
 * turn on the same window, so every case must leave the screen and selection as it found them.
 */
#include "ui/main/window_input_fixture.h"

#include "editor/editor_menu.h"
#include "model/led_palette.h"
#include "support/temp_dir.h"

#include <QImage>

#include <functional>
#include <random>

namespace {

// The main window with a screen of random LED colours, driven through its window as a user does.
class SelectionSteps : public WindowInput {
protected:
    void SetUp() override
    {
        WindowInput::SetUp();
        // Key clicks go to the active window, so the window has to be active before any case
        // types.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // A fixed seed gives the same screen on every run, and mixed colours make a cut or move
        // show up in the bytes.
        std::mt19937 random(5);
        Pixels screen(kScreenPixels);
        for (COLORREF& colour : screen)
            colour = LedPalette[random() % LedPalette.size()];
        dialog->Document().SetCurrentScreenPixels(screen.data());
        // Loads the document's current screen into the editor, which is the screen that the drags
        // act on.
        List().List().ShowCurrentInEditor();
    }

    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Window(), key, modifiers);
    }
    // Sends a press, exactly one move and a release, so the editor sees a single drag from one
    // point to the other.
    void Drag(Point from, Point to)
    {
        QTest::mousePress(Window(), Qt::LeftButton, {}, OnCanvas(from));
        QTest::mouseMove(Window(), OnCanvas(to));
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, OnCanvas(to));
    }
    // The current screen as the project stores it.
    std::vector<std::uint8_t> Stored()
    {
        // Copies exactly ScreenBytes bytes of screen 0, which lets two states of the screen be
        // compared with ==.
        const std::uint8_t* screen = List().Screens().Screen(0);
        return {screen, screen + List().Screens().ScreenBytes()};
    }
    void Import(const std::filesystem::path& picture)
    {
        // The file dialog answers from this queue, so the picture's path must be queued before the
        // import command.
        files.answers = {picture.u16string()};
        dialog->OnCommand(kIdImport);
    }

    TempDir temp;
};

// However the selection was made, what it does to the screen is one step: Undo gives back the
// screen byte for byte, Redo the changed one.
TEST_F(SelectionSteps, EveryChangeASelectionMakesIsOneStepThatUndoTakesBack)
{
    // A plain yellow picture on disk gives the import case something to place as a selection.
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    const std::filesystem::path file = temp.Path("yellow.png");
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"Select All, Cut", [&] { Type(Qt::Key_A, Qt::ControlModifier); Type(Qt::Key_X, Qt::ControlModifier); }},
        {"Select All, Delete", [&] { Type(Qt::Key_A, Qt::ControlModifier); Type(Qt::Key_Delete); }},
        {"Select All, move, Enter",
         [&] { Type(Qt::Key_A, Qt::ControlModifier); Drag({200, 200}, {240, 216}); Type(Qt::Key_Return); }},
        {"mouse, Cut", [&] { Type(Qt::Key_M); Drag({100, 100}, {300, 260}); Type(Qt::Key_X, Qt::ControlModifier); }},
        {"mouse, move, click beside",
         [&] { Type(Qt::Key_M); Drag({100, 100}, {300, 260}); Drag({200, 200}, {120, 150}); Click(OnCanvas({8, 550})); }},
        {"import, move, Enter", [&] { Import(file); Drag({280, 280}, {200, 330}); Type(Qt::Key_Return); }},
    };
    const std::vector<std::uint8_t> before = Stored();
    for (const auto& c : cases) {
        c.change();
        // Each case must end with its selection committed, because an open selection would not yet
        // be a step of its own.
        ASSERT_FALSE(View().Editor().HasSelection()) << c.name;
        const std::vector<std::uint8_t> changed = Stored();
        ASSERT_NE(changed, before) << c.name;
        Type(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Stored(), before) << c.name;
        // After Undo the editor has to show the same colours that the document holds, not only the
        // stored bytes.
        EXPECT_EQ(EditorPixels(), dialog->Document().CurrentScreenColors()) << c.name;
        Type(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Stored(), changed) << c.name;
        Type(Qt::Key_Z, Qt::ControlModifier);
        // This is an ASSERT because every later case compares against before and must start from
        // that screen.
        ASSERT_EQ(Stored(), before) << c.name;
    }
}

// A selection that has not moved changes nothing that is saved: the file is written byte for byte
// as before, and the title shows no unsaved change.
TEST_F(SelectionSteps, SelectingAloneChangesNoFile)
{
    const std::filesystem::path saved = temp.Path("saved.Bin");
    // Queues the save path and then saves, which gives the reference bytes that each case's file
    // must match.
    files.answers = {saved.u16string()};
    dialog->OnCommand(kIdSave);
    const std::vector<std::uint8_t> bytes = ReadBytes(saved);
    ASSERT_FALSE(bytes.empty());
    const struct {
        const char* name;
        std::function<void()> select;
    } cases[] = {
        {"mouse", [&] { Type(Qt::Key_M); Drag({150, 150}, {190, 180}); }},
        {"Select All", [&] { Type(Qt::Key_A, Qt::ControlModifier); }},
    };
    for (const auto& c : cases) {
        c.select();
        ASSERT_TRUE(View().Editor().HasSelection()) << c.name;
        // Waits so that any delayed update of the title has time to appear before it is checked.
        QTest::qWait(600);
        EXPECT_FALSE(dialog->windowTitle().endsWith(QLatin1Char('*'))) << c.name;
        // Each case saves under its own name, so no file is overwritten by a later case.
        const std::filesystem::path again = temp.Path(std::string("again ") + c.name + ".Bin");
        files.answers = {again.u16string()};
        dialog->OnCommand(kIdSave);
        EXPECT_EQ(ReadBytes(again), bytes) << c.name;
        // Drops the selection unchanged so the next case starts with none.
        View().DropSelection();
    }
}

} // namespace
