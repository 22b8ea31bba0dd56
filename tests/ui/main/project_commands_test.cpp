/*
 * Runs the project commands Save, Open, Clear and Exit on the main window with scripted dialogs.
 * Each test checks some of the .BIN bytes on disk, the list view's screens and current index, the
 * rotation radio buttons, and the modified mark in the window title. Answers to message boxes are
 * queued in the order the window asks its questions, such as Clear's confirmation before Open's
 * prompt to save. Files are written into the TempDir member.
 */
#include "ui/main/main_window_fixture.h"

#include "editor/editor_menu.h"
#include "model/led_palette.h"
#include "support/temp_dir.h"
#include "ui/list/list_cbmp_view.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The prompt Open shows when the content differs from what was last saved. It is compared
// character for character.
constexpr char16_t kModified[] = u"The content has been modified,do you want to save it?";

class ProjectCommands : public MainWindowTest {
protected:
    std::u16string PathOf(const std::string& name) { return temp.Path(name).u16string(); }
    void Click(int id) { Control<QPushButton>(id).click(); }
    CListCBmpView& List() { return dialog->ListView(); }

    TempDir temp;
};

TEST_F(ProjectCommands, OpenSaveReopenLeavesNothingModified)
{
    Open();
    // Open starts with one screen, so Add New makes two, which the length checked below counts.
    List().OnCommand(kCmdAddNew);
    SetScreenByte(dialog->Document(), 1, 7, 0x24);
    Control<QRadioButton>(kIdCounterClockwise).click();

    files.answers = {PathOf("show.bin")};
    Click(kIdSave);
    ASSERT_EQ(files.requests.size(), 1u);
    const FileDialogRequest& save = files.requests[0];
    EXPECT_EQ(save.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(save.title, u"Save File");
    EXPECT_EQ(save.filter, u"Color Led File(*.BIN)|*.BIN||");
    EXPECT_EQ(save.defaultExtension, u"BIN");
    EXPECT_EQ(save.initialName, u"*.BIN");
    const std::vector<std::uint8_t> saved = ReadBytes(temp.Path("show.bin"));
    // The file is 256 bytes plus 3072 bytes for each of the two screens.
    ASSERT_EQ(saved.size(), 2u * 3072 + 256);
    // Byte 128 holds 2 with two screens saved. Byte 136 is checked after choosing
    // counter-clockwise, and the last test checks the same byte after the same choice.
    EXPECT_EQ(saved[128], 2);
    EXPECT_EQ(saved[136], 0x81);

    boxes.answers = {IDYES};
    // Clear is confirmed with IDYES. Clockwise is then chosen so that Open has a change to ask
    // about, and that question is answered IDNO.
    Click(kIdClear);
    Control<QRadioButton>(kIdClockwise).click();
    boxes.answers = {IDNO};
    files.answers = {PathOf("show.bin")};
    Click(kIdOpen);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::u16string>{u"Do you want to clear all data(Y/N)?", kModified}));
    const FileDialogRequest& open = files.requests[1];
    EXPECT_EQ(open.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(open.title, u"Open Data File");
    EXPECT_EQ(open.filter, u"Color Led File(*.Bin)|*.Bin||");
    EXPECT_EQ(open.defaultExtension, u"Bin");
    // Open's dialog starts at the path just saved, and its filter and extension spell Bin where
    // Save's spell BIN.
    EXPECT_EQ(open.initialName, PathOf("show.bin"));

    EXPECT_EQ(List().List().Count(), 2);
    EXPECT_EQ(List().Screens().Screen(1)[7], 0x24);
    // After Open the first screen is current, and counter-clockwise comes back from the file,
    // replacing the clockwise click.
    EXPECT_EQ(List().List().m_nCur, 0);
    EXPECT_TRUE(Control<QRadioButton>(kIdCounterClockwise).isChecked());
    Click(kIdExit);
    // Exit after a fresh open asks nothing, so the box count stays at the two from Clear and Open.
    EXPECT_EQ(boxes.shown.size(), 2u) << "nothing to ask about";
    EXPECT_FALSE(dialog->isVisible());
}

// The title follows every change as it is made, with no event processed in between: a stroke,
// its undo back to the saved screen, the direction chosen and chosen back, a save.
TEST_F(ProjectCommands, TheTitleMarksUnsavedChangesAsTheyAreMadeAndUndone)
{
    Open();
    const auto marked = [&] { return dialog->windowTitle().endsWith(QLatin1Char('*')); };
    ASSERT_FALSE(marked());
    CEditCBmpView& view = dialog->MakeWnd().View();
    // Pressing and releasing 200 pixels above the editor's centre draws one stroke.
    const Point centre = view.Editor().Geometry().Centre();
    view.Editor().Press({centre.x, centre.y - 200}, MouseButton::Left);
    view.Editor().Release({centre.x, centre.y - 200}, MouseButton::Left);
    EXPECT_TRUE(marked()) << "a stroke";
    view.OnCommand(kCmdEditUndo);
    // Undo clears the mark, so the mark follows how the content compares with the saved state
    // rather than counting edits.
    EXPECT_FALSE(marked()) << "undone back to the screen as saved";

    Control<QRadioButton>(kIdCounterClockwise).click();
    EXPECT_TRUE(marked()) << "the direction";
    Control<QRadioButton>(kIdClockwise).click();
    // Choosing clockwise again returns to the saved direction, so the mark goes.
    EXPECT_FALSE(marked());

    List().OnCommand(kCmdAddNew);
    EXPECT_TRUE(marked()) << "a screen added";
    files.answers = {PathOf("marked.Bin")};
    Click(kIdSave);
    EXPECT_FALSE(marked());
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("marked.Bin")));
}

TEST_F(ProjectCommands, ARefusedFileChangesNothing)
{
    Open();
    // This byte is the content every refused file must leave unchanged. It also makes Open ask
    // about saving first, answered IDNO, which is why two boxes show for each file.
    SetScreenByte(dialog->Document(), 0, 0, 0x07);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::u16string message;
    } refused[] = {
        {"short.bin", std::vector<std::uint8_t>(255), u"The file length is not right!"},
        {"long.bin", std::vector<std::uint8_t>(65536), u"The file length is not right!"},
        {"count.bin", std::vector<std::uint8_t>(256 + 3072), u"Wrong file format!"},
    };
    for (const auto& file : refused) {
        WriteBytes(temp.Path(file.name), file.bytes);
        boxes.shown.clear();
        boxes.answers = {IDNO};
        files.answers = {PathOf(file.name)};
        Click(kIdOpen);
        ASSERT_EQ(boxes.shown.size(), 2u) << file.name;
        EXPECT_EQ(boxes.shown[1].text, file.message);
        EXPECT_EQ(boxes.shown[1].icon, MessageIcon::Error);
        EXPECT_EQ(List().List().Count(), 1);
        EXPECT_EQ(List().Screens().Screen(0)[0], 0x07);
    }
    // No answer is queued; only the initial name of Save's request is looked at.
    files.answers = {};
    Click(kIdSave);
    EXPECT_EQ(files.requests.back().initialName, u"*.BIN") << "the last path stays as it was";
}

TEST_F(ProjectCommands, SavingAnEmptySetWarnsAndAnEmptySetCountsAsUnmodified)
{
    // EmptyProject() holds no screens, as the count of 0 after opening it shows.
    WriteBytes(temp.Path("empty.bin"), EmptyProject());
    Open();
    files.answers = {PathOf("empty.bin")};
    Click(kIdOpen);
    ASSERT_EQ(List().List().Count(), 0);

    // Save with no screens only warns, and it writes nothing.
    Click(kIdSave);
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{u"No Data!"});
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Warning);
    // With no screens, even a changed direction leaves Exit asking nothing, so an empty set counts
    // as unmodified.
    Control<QRadioButton>(kIdCounterClockwise).click();
    Click(kIdExit);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ProjectCommands, ChangesTheUserWantedSavedStayWhenTheSaveDoesNotHappen)
{
    Open();
    Control<QRadioButton>(kIdCounterClockwise).click();

    boxes.answers = {IDYES};
    // std::nullopt cancels the save dialog, so Exit stops and the window stays open.
    files.answers = {std::nullopt};
    Click(kIdExit);
    EXPECT_TRUE(dialog->isVisible()) << "the save dialog was cancelled";

    boxes.answers = {IDYES};
    // A folder that does not exist makes the write fail, which also keeps the window open.
    files.answers = {PathOf("missing/folder/show.bin")};
    Click(kIdExit);
    EXPECT_TRUE(boxes.Texts().back().starts_with(u"Write file error!\n" + PathOf("missing/folder/show.bin") + u": "));
    EXPECT_TRUE(dialog->isVisible()) << "the file could not be written";

    boxes.answers = {IDYES};
    files.answers = {PathOf("show.bin")};
    Click(kIdExit);
    EXPECT_FALSE(dialog->isVisible());
    // The third try writes the file, and byte 136 holds the same 0x81 as after the
    // counter-clockwise choice in the first test.
    EXPECT_EQ(ReadBytes(temp.Path("show.bin")).at(136), 0x81);
}

// Opened after a screen was drawn on, a project without screens leaves the editor black and
// drawing nothing; the screen that Clear then makes is shown and drawn on.
TEST_F(ProjectCommands, AProjectWithoutScreensLeavesTheEditorBlackAndIdleUntilAScreenIsMade)
{
    WriteBytes(temp.Path("empty.bin"), EmptyProject());
    // A red drawing colour makes the first click leave pixels that are not black.
    app.m_editorSettings.SetDrawingColour(LedPalette[kPaletteRed]);
    Open();
    CEditCBmpView& view = dialog->MakeWnd().View();
    const std::vector<COLORREF> black(kScreenPixels, 0);
    auto editorPixels = [&] {
        return std::vector<COLORREF>(view.Editor().Pixels().begin(), view.Editor().Pixels().end());
    };
    // This viewport point is drawn on by a click while a screen exists.
    const QPoint onTheDisc(100, 280);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onTheDisc);
    const QImage drawn = view.viewport()->grab().toImage();
    ASSERT_NE(editorPixels(), black);

    boxes.answers = {IDNO};
    files.answers = {PathOf("empty.bin")};
    Click(kIdOpen);
    ASSERT_EQ(List().List().Count(), 0);
    // m_nCur is -1 when there is no current screen.
    EXPECT_EQ(List().List().m_nCur, -1);
    EXPECT_EQ(editorPixels(), black);
    const QImage blackDisc = view.viewport()->grab().toImage();
    // The grab now differs from the one taken after drawing, so the painted view is redrawn on the
    // open, not only the pixel buffer.
    EXPECT_NE(blackDisc, drawn);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onTheDisc);
    EXPECT_EQ(editorPixels(), black) << "no screen to draw on";
    // A click with no screen changes neither the pixels nor the painted view.
    EXPECT_EQ(view.viewport()->grab().toImage(), blackDisc);

    boxes.answers = {IDYES};
    // Clear, confirmed with IDYES, makes one screen. The click then draws on it, and the
    // document's colours match the editor's.
    Click(kIdClear);
    ASSERT_EQ(List().List().Count(), 1);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onTheDisc);
    EXPECT_NE(editorPixels(), black);
    EXPECT_EQ(dialog->Document().CurrentScreenColors(), editorPixels());
}

} // namespace
