/*
 * Drives the main window's Save PIC and Load PIC buttons through the fixture's scripted file
 * dialogs and message boxes, then checks the bytes on disk, the editor's pixels and the document's
 * current screen. Each test calls Open() first and queues paths in files.answers before a click.
 * It then reads what the window asked for in files.requests and what it reported in boxes.shown.
 * Pictures are written into the TempDir member, so no test touches files outside it.
 */
#include "ui/main/main_window_fixture.h"

#include "model/led_palette.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

class PictureCommands : public MainWindowTest {
protected:
    std::u16string PathOf(const std::string& name) { return temp.Path(name).u16string(); }
    void Click(int id) { Control<QPushButton>(id).click(); }
    CEditCBmpView& View() { return dialog->MakeWnd().View(); }
    // The editor's pixel range is copied into a vector so it can be compared directly with
    // ListScreen, which reads the document rather than the view.
    std::vector<COLORREF> EditorPixels() { return {View().Editor().Pixels().begin(), View().Editor().Pixels().end()}; }
    std::vector<COLORREF> ListScreen() { return dialog->Document().CurrentScreenColors(); }

    TempDir temp;
};

TEST_F(PictureCommands, SaveThenLoadBringsTheScreenBack)
{
    Open();
    // Index 8191 is the last pixel of a 32768-byte file at four bytes a pixel. The same colours go
    // to both the view and the document, so the two agree before the save.
    std::vector<COLORREF> screen(kScreenPixels, LedPalette[0]);
    screen[0] = LedPalette[kPaletteRed];
    screen[8191] = LedPalette[6];
    View().SetScreenPixels(screen.data(), screen.size() * sizeof(COLORREF));
    dialog->Document().SetCurrentScreenPixels(screen.data());

    files.answers = {PathOf("one.pic")};
    Click(kIdSavePic);
    ASSERT_EQ(files.requests.size(), 1u);
    const FileDialogRequest& save = files.requests[0];
    EXPECT_EQ(save.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(save.title, u"Save File");
    EXPECT_EQ(save.filter, u"PIC File(*.PIC)|*.PIC||");
    EXPECT_EQ(save.defaultExtension, u"PIC");
    EXPECT_EQ(save.initialName, u"*.PIC");
    const std::vector<std::uint8_t> saved = ReadBytes(temp.Path("one.pic"));
    // 32768 bytes is four bytes for each of the 8192 pixels.
    ASSERT_EQ(saved.size(), 32768u);
    // Only pixel 0 is red, so its four bytes read 00 FF 00 00, and black pixel 1 that follows is
    // all zeros.
    EXPECT_EQ((std::vector<std::uint8_t>(saved.begin(), saved.begin() + 8)),
              (std::vector<std::uint8_t>{0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));

    // Clearing first means the equality checks below can only pass if the pixels came back from
    // the file.
    View().OnCommand(kCmdEditClearAll);
    files.answers = {PathOf("one.pic")};
    Click(kIdLoadPic);
    const FileDialogRequest& open = files.requests[1];
    EXPECT_EQ(open.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(open.title, u"Open File");
    EXPECT_EQ(open.filter, u"PIC File(*.PIC)|*.PIC||");
    EXPECT_EQ(open.defaultExtension, u"PIC");
    // The save dialog started at *.PIC, but this open dialog starts at the path just saved,
    // because a successful save is remembered.
    EXPECT_EQ(open.initialName, PathOf("one.pic")) << "the last picture path";
    EXPECT_EQ(EditorPixels(), screen);
    EXPECT_EQ(ListScreen(), screen);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PictureCommands, AShortFileFillsTheFirstPixelsAndCanBeUndone)
{
    Open();
    std::vector<std::uint8_t> body(1024);
    // Each pixel takes four bytes, so 1024 bytes make 256 pixels, and setting each fourth byte to
    // 0xFF makes every one load as palette colour 4.
    for (std::size_t i = 0; i < body.size(); i += 4)
        body[i + 3] = 0xFF;  // blue
    WriteBytes(temp.Path("ring.pic"), body);
    files.answers = {PathOf("ring.pic")};
    Click(kIdLoadPic);
    const std::vector<COLORREF> pixels = ListScreen();
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.begin() + 256, [](COLORREF c) { return c == LedPalette[4]; }));
    // The pixels past the end of the file keep the black of the starting screen.
    EXPECT_TRUE(std::all_of(pixels.begin() + 256, pixels.end(), [](COLORREF c) { return c == 0; }));

    // Ctrl+Z on the view takes back the whole load as one step.
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ListScreen(), std::vector<COLORREF>(kScreenPixels, 0)) << "the screen before the picture";
}

TEST_F(PictureCommands, ARefusedPictureChangesNothing)
{
    Open();
    View().OnCommand(kCmdEditClearAll);
    const std::vector<COLORREF> before = ListScreen();
    // Lengths of 1023 and 65537 sit one byte outside each end of the accepted range, 1024 to
    // 65536, so both bounds are tried.
    for (const auto& [name, length] : {std::pair{"short.pic", 1023}, std::pair{"long.pic", 65537}}) {
        WriteBytes(temp.Path(name), std::vector<std::uint8_t>(static_cast<std::size_t>(length), 0xFF));
        boxes.shown.clear();
        files.answers = {PathOf(name)};
        Click(kIdLoadPic);
        ASSERT_EQ(boxes.shown.size(), 1u) << name;
        EXPECT_EQ(boxes.shown[0].text, u"Open file error!\n" + PathOf(name) + u": not a screen's picture file (.PIC, 1024 to 65536 bytes)");
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(ListScreen(), before) << name;
    }
    // No answer is queued for this click; only the initialName of the request it makes is checked.
    Click(kIdLoadPic);
    EXPECT_EQ(files.requests.back().initialName, u"*.PIC") << "a refused file is not remembered";
}

TEST_F(PictureCommands, SavingWarnsWithoutScreensAndReportsAFailedWrite)
{
    Open();
    // The folder does not exist, so the write fails. Only the prefix of the message is compared,
    // because the reason after ": " is not pinned down by this test.
    files.answers = {PathOf("missing/folder/x.pic")};
    Click(kIdSavePic);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const std::u16string writeError = u"Write file error!\n" + PathOf("missing/folder/x.pic") + u": ";
    EXPECT_EQ(boxes.shown[0].text.substr(0, writeError.size()), writeError);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);

    // Emptying the screens through ReplaceScreens must also empty the list view, which is checked
    // before the click.
    dialog->Document().ReplaceScreens([](CCBmpData& screens) { screens.SetCount(0); });
    ASSERT_EQ(dialog->ListView().List().Count(), 0);
    Click(kIdSavePic);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, u"No Data!");
    EXPECT_EQ(boxes.shown[1].icon, MessageIcon::Warning);
    // The warning comes before any file dialog opens, so the request count stays at the one left
    // by the first save.
    EXPECT_EQ(files.requests.size(), 1u) << "no dialog without screens";
}

// Save and Save PIC never put a file in the place of a device or a pipe named like a project.
TEST_F(PictureCommands, SavingOverWhatIsNotAFileIsRefusedAndLeavesItAsItWas)
{
    Open();
    // The special files are made in the temp folder under names based on show.Bin. Both Save and
    // Save PIC are tried on each one, and each must report an error and leave the file where it
    // was.
    for (const SpecialFile& special : MakeSpecialFiles(temp.Path(""), "show.Bin")) {
        for (const int command : {kIdSave, kIdSavePic}) {
            boxes.shown.clear();
            files.answers = {special.path.u16string()};
            Click(command);
            ASSERT_EQ(boxes.shown.size(), 1u) << special.path;
            EXPECT_TRUE(boxes.shown[0].text.starts_with(u"Write file error!\n" + special.path.u16string() + u": "))
                << special.path;
            EXPECT_TRUE(StillThere(special)) << special.path;
        }
    }
    // The last box comes from Save PIC on the last special file, a folder named show.Bin-folder,
    // and its message states the reason.
    EXPECT_EQ(boxes.shown.back().text, u"Write file error!\n" + temp.Path("show.Bin-folder").u16string() + u": a folder, not a file");
}

} // namespace
