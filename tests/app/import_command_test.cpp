/*
 * Drives the Import and Load Picture buttons of the main window. The fixture scripts the file
 * dialog's answers and records its requests and message boxes. An imported picture lands centred
 * as a floating selection with the select tool and is laid again when the paste mode changes.
 * Escape drops it, and one undo step takes it back. A file that is no picture shows an error and
 * changes nothing, but its path is offered at the next import. A new picture load first drops the
 * floating picture into the editor.
 */
#include "main_window_fixture.h"

#include "editor/selection.h"
#include "frame/palette.h"
#include "model/led_palette.h"
#include "support/temp_dir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

class ImportCommand : public MainWindowTest {
protected:
    std::u16string PathOf(const std::string& name) { return temp.Path(name).u16string(); }
    void Click(int id) { Control<QPushButton>(id).click(); }
    CEditCBmpView& View() { return dialog->MakeWnd().View(); }
    std::vector<COLORREF> ListScreen() { return dialog->ListView().CurrentScreenColors(); }
    void ShowScreen(const std::vector<COLORREF>& screen)
    {
        // The editor view and the list's current screen both get the same pixels, so the two agree
        // before the import. The byte count is the screen size times the size of a COLORREF.
        View().SetScreenPixels(screen.data(), screen.size() * sizeof(COLORREF));
        dialog->ListView().SetCurrentScreenPixels(screen.data());
    }
    // The colours that occur on the list's current screen.
    std::set<COLORREF> ColoursOnScreen()
    {
        const std::vector<COLORREF> screen = ListScreen();
        return {screen.begin(), screen.end()};
    }

    TempDir temp;
};

TEST_F(ImportCommand, APictureLandsCentredAsAFloatingSelectionThatCanBeUndone)
{
    Open();
    ASSERT_EQ(g_crBkColor, LedPalette[kPaletteBlack]);
    const std::vector<COLORREF> blue(kScreenPixels, LedPalette[4]);
    ShowScreen(blue);

    // Twice the canvas: the left half see-through, the right half red.
    QImage picture(1120, 1120, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Columns 560 to 1119 are red, and columns 0 to 559 keep the transparent fill.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 560; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    ASSERT_TRUE(picture.save(QString::fromStdU16String(PathOf("half.png"))));
    // The one scripted answer is the path the next open-file dialog returns.
    files.answers = {PathOf("half.png")};
    Click(kIdImport);

    ASSERT_EQ(files.requests.size(), 1u);
    const FileDialogRequest& request = files.requests[0];
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(request.title, u"Import File");
    // Only the start of the filter is fixed: the BMP, JPG and PNG pairs.
    EXPECT_TRUE(request.filter.starts_with(u"BMP file(*.BMP)|*.bmp|JPG file(*.JPG)|*.jpg|PNG file(*.PNG)|*.png|"));
    EXPECT_EQ(request.defaultExtension, u"BMP");
    EXPECT_EQ(request.initialName, u"*.Bmp");
    EXPECT_TRUE(boxes.shown.empty());

    EXPECT_EQ(dialog->MakeWnd().m_nTool, kToolSelect);
    ASSERT_TRUE(View().Editor().HasSelection());
    const Selection& selection = View().Editor().CurrentSelection();
    EXPECT_EQ(selection.Scale(), 1);
    // The 1120 × 1120 picture becomes 560 × 560 cells, so the inclusive rectangle runs from 0 to
    // 559 on both axes.
    EXPECT_EQ(selection.Cells(), (InclusiveRect{0, 0, 559, 559})) << "shrunk to the 560 × 560 canvas";
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(560, 560)) << "the clipboard holds the picture";
    // The see-through half is laid over black and covers the blue below it.
    EXPECT_EQ(ColoursOnScreen(), (std::set<COLORREF>{LedPalette[0], LedPalette[kPaletteRed]}));

    // A change of paste mode lays the picture again at once: now its black lets the blue through.
    const std::vector<COLORREF> opaque = ListScreen();
    // In transparent mode, the picture's black lets the blue screen below show through. Every
    // other LED keeps its colour, which the loop checks one LED at a time.
    dialog->MakeWnd().OnCommand(kCmdPasteTransparent);
    const std::vector<COLORREF> transparent = ListScreen();
    for (std::size_t i = 0; i < opaque.size(); ++i)
        ASSERT_EQ(transparent[i], opaque[i] == LedPalette[0] ? LedPalette[4] : opaque[i]) << "LED " << i;

    // Escape drops the floating selection into the picture; it does not remove it.
    QTest::keyClick(&View(), Qt::Key_Escape);
    EXPECT_FALSE(View().Editor().HasSelection());
    EXPECT_EQ(ListScreen(), transparent) << "the dropped picture stays";
    // A single Ctrl+Z brings back the all-blue screen, so the import, the mode change and the drop
    // count as one undo step.
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ListScreen(), blue) << "one undo step takes the import back";
}

TEST_F(ImportCommand, AFileThatIsNoPictureChangesNothingButIsRemembered)
{
    Open();
    const std::vector<COLORREF> before = ListScreen();
    const std::u16string path = PathOf("notes.png");
    // The 2000 bytes of 'x' carry a picture's extension but cannot be read as an image.
    WriteBytes(temp.Path("notes.png"), std::vector<std::uint8_t>(2000, 'x'));
    files.answers = {path};
    Click(kIdImport);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, u"Open file error!");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_FALSE(View().Editor().HasSelection());
    EXPECT_EQ(dialog->MakeWnd().m_nTool, kToolPencil);
    EXPECT_EQ(ListScreen(), before);

    // The second dialog starts at the path that failed.
    Click(kIdImport);
    EXPECT_EQ(files.requests.back().initialName, path);
}

TEST_F(ImportCommand, OpeningAPictureDropsTheFloatingSelectionFirst)
{
    Open();
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(qRgb(0, 255, 0));
    ASSERT_TRUE(picture.save(QString::fromStdU16String(PathOf("green.bmp"))));
    files.answers = {PathOf("green.bmp")};
    Click(kIdImport);
    ASSERT_TRUE(View().Editor().HasSelection());
    // The 300 × 200 picture fits unscaled and is centred on the 560 canvas. Left is (560 − 300) /
    // 2 = 130 and right 130 + 299 = 429. Top is (560 − 200) / 2 = 180 and bottom 180 + 199 = 379.
    EXPECT_EQ(View().Editor().CurrentSelection().Cells(), (InclusiveRect{130, 180, 429, 379})) << "unscaled, centred";
    const std::vector<COLORREF> composed = ListScreen();
    // The picture's green shows as LedPalette[2] on the list's screen.
    ASSERT_TRUE(std::count(composed.begin(), composed.end(), LedPalette[2]) > 0);

    // Even a load that goes no further drops the floating selection: the list keeps the composed
    // screen, and so do the editor's own pixels.
    Click(kIdLoadPic);  // cancelled
    EXPECT_FALSE(View().Editor().HasSelection());
    EXPECT_EQ(ListScreen(), composed);
    EXPECT_TRUE(std::equal(composed.begin(), composed.end(), View().Editor().Pixels().begin()))
        << "the editor keeps the dropped picture too";
}

} // namespace
