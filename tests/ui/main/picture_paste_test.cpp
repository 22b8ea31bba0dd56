/*
 * Tests Ctrl+V in the editor view for three kinds of clipboard content. A picture from another
 * program becomes a floating selection at scale 1, fitted to the canvas, with the Select tool
 * chosen. The editor's own copy pastes back as a grid selection at the view's zoom. Text alone
 * pastes nothing and leaves the Pencil tool in place.
 */
#include "ui/main/main_window_fixture.h"

#include "editor/selection.h"
#include "frame/palette.h"
#include "model/led_palette.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <algorithm>

namespace {

class PicturePaste : public MainWindowTest {
protected:
    CEditCBmpView& View() { return dialog->MakeWnd().View(); }
    const Selection& CurrentSelection() { return View().Editor().CurrentSelection(); }
    // The shortcut is sent to the view itself, so the paste goes through its key handling.
    void CtrlV() { QTest::keyClick(&View(), Qt::Key_V, Qt::ControlModifier); }
};

TEST_F(PicturePaste, APictureFromAnotherProgramFloatsShrunkAndCentredAsAnImport)
{
    Open();
    // Four times as wide as high and twice the canvas wide: 560 × 140 on the 560 × 560 canvas.
    QImage picture(1120, 280, QImage::Format_RGB32);
    picture.fill(qRgb(200, 20, 20));
    QGuiApplication::clipboard()->setImage(picture);

    CtrlV();
    ASSERT_TRUE(View().Editor().HasSelection());
    EXPECT_EQ(CurrentSelection().Scale(), 1);
    // A 560 × 140 picture centred on 560 rows starts at (560 − 140) / 2 = 210 and ends at 349
    // inclusive, and it spans columns 0 to 559.
    EXPECT_EQ(CurrentSelection().Cells(), (InclusiveRect{0, 210, 559, 349}));
    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), kToolSelect);
    const std::vector<COLORREF> screen = dialog->Document().CurrentScreenColors();
    // The red fill is mapped to the palette's red, so at least one screen pixel holds that colour.
    EXPECT_GT(std::count(screen.begin(), screen.end(), LedPalette[kPaletteRed]), 0) << "reduced to red";
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(1120, 280)) << "the clipboard keeps the picture";

    // One undo step takes the paste back.
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
    const std::vector<COLORREF> undone = dialog->Document().CurrentScreenColors();
    // After the undo no pixel holds palette red, which matches the black screen Open starts with.
    EXPECT_EQ(std::count(undone.begin(), undone.end(), LedPalette[kPaletteRed]), 0);
}

TEST_F(PicturePaste, TheEditorsOwnCopyPastesAsTheGridSelectionNotItsPicture)
{
    Open();
    dialog->MakeWnd().OnCommand(kCmdToolSelect);
    View().OnCommand(kCmdEditSelectAll);
    View().OnCommand(kCmdEditCopy);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The copy also puts an image on the clipboard, yet the paste below must take the editor's own
    // grid data in preference to it.
    ASSERT_TRUE(data && data->hasImage()) << "the copy offers other programs a picture too";

    CtrlV();
    ASSERT_TRUE(View().Editor().HasSelection());
    EXPECT_EQ(CurrentSelection().Scale(), View().Zoom());
    // The pasted selection covers the same cells, 0 to 69, that Select All took, at the view's
    // zoom rather than scale 1.
    EXPECT_EQ(CurrentSelection().Cells(), (InclusiveRect{0, 0, 69, 69}));
}

TEST_F(PicturePaste, NothingOnTheClipboardPastesNothing)
{
    Open();
    QGuiApplication::clipboard()->setText(QStringLiteral("words"));
    CtrlV();
    EXPECT_FALSE(View().Editor().HasSelection());
    // Pencil is still the tool, so a paste that finds no picture does not switch to Select.
    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), kToolPencil);
}

} // namespace
