/*
 * Exercises CInputTextDlg as held by a CMakeCBmpWnd frame: its layout and first values, its size
 * and number fields with their ranges and warnings, the text drawn onto the project's current
 * screen, and where the dialog is placed. The TextDialog fixture installs RecordingBoxes, sets red
 * on black and the test face as the system font, builds the frame and takes its text dialog, and
 * then sets up the screen list and hands the project to the frame. TextDialogFont builds a fresh
 * app and frame for each font setting, and TextDialogBesideTheWork uses the main window fixture to
 * check placement.
 */
#include "ui/text/input_text_dlg.h"

#include "app/vanecraft_app.h"
#include "frame/palette.h"
#include "model/led_palette.h"
#include "model/screen_list.h"
#include "platform/message_box.h"
#include "text/char_raster.h"
#include "text/test_font.h"
#include "ui/editor/make_cbmp_wnd.h"
#include "ui/main/vanecraft_dlg.h"

#include "editor/editor_fixture.h"
#include "ui/main/main_window_fixture.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Records each message text and answers IDOK, so no box waits for a user.
class RecordingBoxes : public MessageBoxes {
public:
    std::vector<std::u16string> texts;
    int Show(MessageIcon, MessageButtons, std::u16string_view text) override
    {
        texts.emplace_back(text);
        return IDOK;
    }
};

// The frame with its text dialog beside a screen list of one black screen, typing in the test face.
class TextDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousBoxes = InstallMessageBoxes(&boxes);
        app.m_editorSettings.SetDrawingColour(kRed);
        app.m_editorSettings.SetBackgroundColour(kBlack);
        // Set before the frame is built, so the dialog starts on the test face.
        app.m_strSysFont = TestFontFamily().toStdU16String();
        frame = std::make_unique<CMakeCBmpWnd>(app.m_editorSettings);
        // The cast gives null if the frame's text dialog is some other kind of window, and the
        // assertion stops the test there.
        dialog = dynamic_cast<CInputTextDlg*>(frame->TextDialog());
        ASSERT_NE(dialog, nullptr);
        list.OnInitialUpdate();
        frame->SetProject(&project);
        frame->resize(630, 580);
        frame->show();
    }
    void TearDown() override
    {
        // The frame goes first, so any box shown while it closes still reaches the recorder.
        frame.reset();
        InstallMessageBoxes(previousBoxes);
    }

    int CountInList(COLORREF colour) const
    {
        // Counts the pixels of one colour on the project's current screen; when only red and black
        // are drawn, the two counts add up to kScreenPixels.
        const std::vector<COLORREF> screen = project.CurrentScreenColors();
        return static_cast<int>(std::count(screen.begin(), screen.end(), colour));
    }
    // The size field loses the focus, as when the user moves on.
    void LeaveSizeField()
    {
        // Focus events reach the fields only while the dialog is the active window, so the dialog
        // is shown and activated first.
        if (!dialog->isActiveWindow()) {
            dialog->show();
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        // Focus goes to the size list and then away to the gap field, so the size list sees itself
        // left.
        dialog->SizeList().setFocus(Qt::TabFocusReason);
        dialog->m_editGap.setFocus(Qt::TabFocusReason);
    }
    void Type(const char* text) { QTest::keyClicks(&dialog->InputWindow(), text); }

    CVanecraftApp app;
    RecordingBoxes boxes;
    MessageBoxes* previousBoxes = nullptr;
    QuietListWindow listWindow;
    Project project;
    // Declared after listWindow and project, which it is built from.
    ScreenList list{listWindow, project};
    std::unique_ptr<CMakeCBmpWnd> frame;
    CInputTextDlg* dialog = nullptr;
};

TEST_F(TextDialog, StartsHiddenWithItsControlsInPlaceAndTheirFirstValues)
{
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->size(), QSize(515, 235));
    EXPECT_EQ(dialog->m_btnRefresh.geometry(), QRect(406, 63, 102, 44));
    EXPECT_EQ(dialog->m_editGap.geometry(), QRect(439, 4, 32, 23));
    EXPECT_EQ(dialog->KeyWindow().geometry(), QRect(4, 151, 504, 81));
    // The input window is as tall as the 24-point font (32 pixels) and its frame.
    EXPECT_EQ(dialog->InputWindow().geometry(), QRect(4, 63, 317, 44));
    // Fourteen preset sizes, with 24 chosen at the start.
    EXPECT_EQ(dialog->SizeList().count(), 14);
    EXPECT_EQ(dialog->SizeList().currentText(), QStringLiteral("24"));
    EXPECT_EQ(dialog->m_nFontSize, 24);
    EXPECT_EQ(dialog->m_strFontName, TestFontFamily());
    EXPECT_EQ(dialog->m_editGap.text(), QStringLiteral("2"));
    EXPECT_EQ(dialog->m_editX.text(), QStringLiteral("0"));
    EXPECT_EQ(dialog->m_cbAlign.currentIndex(), kAlignCentre);
    EXPECT_EQ(dialog->m_cbAlign.itemText(4), QStringLiteral("MultiRow"));
    EXPECT_EQ(dialog->m_cbVAlign.currentIndex(), kVAlignTop);
    EXPECT_FALSE(dialog->m_chkSquare.isChecked());
    EXPECT_EQ(dialog->m_chkInverse.text(), QStringLiteral("Inverse"));
}

TEST_F(TextDialog, TheSpinButtonsStepWithinTheirRanges)
{
    dialog->m_editX.setText(QStringLiteral("255"));
    // From 255, two steps up stop at 256, the top of the X range.
    dialog->m_spinX.Step(1);
    dialog->m_spinX.Step(1);
    EXPECT_EQ(dialog->m_editX.text(), QStringLiteral("256"));
    dialog->m_editGap.setText(QStringLiteral("-9"));
    // Down from -9 twice stops at -10, the bottom of the gap range; stepping at a bound shows no
    // warning.
    QTest::keyClick(&dialog->m_editGap, Qt::Key_Down);
    QTest::keyClick(&dialog->m_editGap, Qt::Key_Down);
    EXPECT_EQ(dialog->m_editGap.text(), QStringLiteral("-10"));
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(TextDialog, ATypedSizeIsHeldToTheRangeWhenTheFieldIsLeft)
{
    // Setting the edit text changes nothing yet; the value is read when the field loses focus.
    dialog->SizeList().setEditText(QStringLiteral("100"));
    EXPECT_EQ(dialog->m_nFontSize, 24) << "a typed size waits for the field to be left";
    LeaveSizeField();
    // 100 is held to 48, the largest size.
    EXPECT_EQ(dialog->SizeList().currentText(), QStringLiteral("48"));
    EXPECT_EQ(dialog->m_nFontSize, 48);
    // The app's text font takes the pixel size that CreateTextFont gives for 48 points.
    EXPECT_EQ(app.m_fontText.pixelSize(), CreateTextFont(TestFontFamily(), 48, 0).pixelSize());

    // The input window follows the font when its text changes: taller at once, lower only empty.
    Type("H");
    // At 48 points the window grows to 64 pixels plus 12 of frame as soon as a character is typed.
    EXPECT_EQ(dialog->InputWindow().height(), 64 + 12);
    dialog->SizeList().setEditText(QStringLiteral("big"));
    // Return on text that is no number does not add it to the list.
    QTest::keyClick(&dialog->SizeList(), Qt::Key_Return);
    EXPECT_EQ(dialog->SizeList().count(), 14) << "a typed size is not added to the list";
    LeaveSizeField();
    // big is no number, and the field leaves with 6, the smallest size.
    EXPECT_EQ(dialog->SizeList().currentText(), QStringLiteral("6"));
    dialog->SizeList().setEditText(QStringLiteral("12abc"));
    LeaveSizeField();
    EXPECT_EQ(dialog->SizeList().currentText(), QStringLiteral("6")) << "not a number, whatever it starts with";
    Type("i");
    // Typing at 6 points keeps the height at 76, because the window does not shrink while it holds
    // text.
    EXPECT_EQ(dialog->InputWindow().height(), 64 + 12);
    QTest::keyClick(&dialog->InputWindow(), Qt::Key_Backspace);
    QTest::keyClick(&dialog->InputWindow(), Qt::Key_Backspace);
    // Only when both characters are gone does it drop to 8 plus 12.
    EXPECT_EQ(dialog->InputWindow().height(), 8 + 12);
}

TEST_F(TextDialog, ChoosingTheTextToolShowsTheDialogAndTypingChangesTheScreen)
{
    const int undoSteps = project.UndoCount();
    // Choosing the tool adds one undo step before anything is typed.
    frame->OnCommand(kCmdToolText);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(project.UndoCount(), undoSteps + 1);
    Type("H");
    ASSERT_EQ(dialog->InputWindow().Line().CharCount(), 1);
    const int red = CountInList(kRed);
    EXPECT_GT(red, 20);
    // Every screen pixel is red or black, and one H turns more than 20 of them red.
    EXPECT_EQ(red + CountInList(kBlack), kScreenPixels);

    // A new background colour shows at once around the text, which keeps the colours it was
    // typed in.
    frame->OnCommand(kCmdBackBlue);
    // Blue appears around the text while the red count stays the same.
    EXPECT_GT(CountInList(kBlue), 0);
    EXPECT_EQ(CountInList(kRed), red);

    // Switching tools hides the dialog, and the text survives the hiding.
    frame->OnCommand(kCmdToolPencil);
    EXPECT_FALSE(dialog->isVisible());
    frame->OnCommand(kCmdToolText);
    EXPECT_EQ(dialog->InputWindow().Line().CharCount(), 1) << "the text stays while hidden";
}

TEST_F(TextDialog, EnterEscapeAndArrowsStayInTheInputWindow)
{
    frame->OnCommand(kCmdToolText);
    Type("ab");
    // Left moves the caret to 1; Return and Escape then neither close the dialog nor edit the
    // line.
    QTest::keyClick(&dialog->InputWindow(), Qt::Key_Left);
    QTest::keyClick(&dialog->InputWindow(), Qt::Key_Return);
    QTest::keyClick(&dialog->InputWindow(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->InputWindow().Line().CaretPosition(), 1);
    EXPECT_EQ(dialog->InputWindow().Line().CharCount(), 2);

    // Escape elsewhere closes the dialog, which only hides it.
    QTest::keyClick(&dialog->m_editGap, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->InputWindow().Line().CharCount(), 2);
}

TEST_F(TextDialog, AFieldOutOfRangeShowsTheRangeAndKeepsTheValueReadBefore)
{
    frame->OnCommand(kCmdToolText);
    Type("H");
    const std::vector<COLORREF> before = project.CurrentScreenColors();
    // 300 is past the X range of -256 to 256, so one warning shows, the offset keeps 0, and the
    // screen is not redrawn.
    dialog->m_editX.setText(QStringLiteral("300"));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], u"Please enter an integer between -256 and 256.");
    EXPECT_EQ(dialog->m_nOffsetX, 0);
    EXPECT_EQ(project.CurrentScreenColors(), before);

    // The font does not change while a field is wrong.
    dialog->m_chkBold.click();
    EXPECT_EQ(dialog->m_nFontStyle, 0);
    dialog->m_editX.setText(QStringLiteral("10"));
    // The first click still toggled the box, so two more leave it checked, and now that X is valid
    // bold is taken.
    dialog->m_chkBold.click();
    dialog->m_chkBold.click();
    EXPECT_EQ(dialog->m_nFontStyle, kTextFontBold);
}

TEST_F(TextDialog, AFieldBeingTypedIsNoMistakeUntilItsValueIsUsed)
{
    frame->OnCommand(kCmdToolText);
    Type("H");
    dialog->m_editX.setText(QStringLiteral("5"));
    ASSERT_EQ(dialog->m_nOffsetX, 5);
    // Each field gets a lone minus and then a plus between spaces, neither of them a number, and
    // neither is warned about while typed.
    for (QLineEdit* field : {&dialog->m_editGap, &dialog->m_editX, &dialog->m_editY}) {
        field->clear();
        QTest::keyClicks(field, QStringLiteral("-"));
        field->setText(QStringLiteral(" + "));
    }
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(dialog->m_nOffsetX, 5) << "the text keeps the value read before";
    dialog->m_editX.clear();
    // A complete number is taken at once.
    QTest::keyClicks(&dialog->m_editX, QStringLiteral("-7"));
    EXPECT_EQ(dialog->m_nOffsetX, -7);
    EXPECT_TRUE(boxes.texts.empty());

    // Used by a change of font, a field that is no number says so.
    dialog->m_chkBold.click();
    // The gap and Y fields both hold no number, yet a single message shows, naming the range -10
    // to 96.
    EXPECT_EQ(boxes.texts, std::vector<std::u16string>{u"Please enter an integer between -10 and 96."});
    EXPECT_EQ(dialog->m_nFontStyle, 0);
}

TEST_F(TextDialog, TheTitleAndTheInputMenuFollowTheLanguage)
{
    frame->OnCommand(kCmdToolText);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Text input"));
    frame->OnCommand(kCmdToolPencil);
    // The title is read when the tool is chosen, so the language change shows at the next opening.
    app.m_languages.m_nCurLang = 1;
    frame->OnCommand(kCmdToolText);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("文本输入"));
}

TEST_F(TextDialog, TheFontListNamesTheChosenFaceWholeAndTheStyleBoxesShowTheirLetters)
{
    EXPECT_EQ(dialog->FontList().toolTip(), TestFontFamily());
    EXPECT_GE(dialog->FontList().PopupWidth(), dialog->FontList().width());
    // The popup must be wider than the text indent plus each name drawn in its own face, so no
    // name is cut off.
    for (int i = 0; i < dialog->FontList().count(); ++i) {
        const QModelIndex line = dialog->FontList().model()->index(i, 0);
        const QFont font = dialog->FontList().ItemDelegate().NameFont(line, dialog->FontList().font());
        EXPECT_GT(dialog->FontList().PopupWidth(),
                  CFontItemDelegate::kTextIndent + QFontMetrics(font).horizontalAdvance(dialog->FontList().itemText(i)))
            << dialog->FontList().itemText(i).toStdString();
    }
    // Each style box is at least as wide as its size hint, and Bold ends before Italic begins.
    for (QCheckBox* box : {&dialog->m_chkBold, &dialog->m_chkItalic})
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
    EXPECT_LE(dialog->m_chkBold.geometry().right(), dialog->m_chkItalic.geometry().left());
}

TEST_F(TextDialog, InverseOfAnEmptyLineFillsTheStripWithTheDrawingColour)
{
    frame->OnCommand(kCmdToolText);
    // With nothing typed, Inverse fills the whole screen with the drawing colour.
    dialog->m_chkInverse.click();
    EXPECT_EQ(CountInList(kRed), kScreenPixels);
}

TEST_F(TextDialog, SquareTextIsSeventyPixelsSquareAndStoresTheTextMode)
{
    frame->OnCommand(kCmdToolText);
    Type("H");
    dialog->m_chkInverse.click();
    // In square mode the inverse picture fills 70 by 70 from the origin: pixel 69,69 is red, while
    // column 70 and row 70 are black.
    dialog->m_chkSquare.click();
    EXPECT_EQ(app.m_editorSettings.TextMode(), kTextSquare);
    const Surface& picture = dialog->TextPicture();
    EXPECT_EQ(picture.Pixel(69, 69), kRed);
    EXPECT_EQ(picture.Pixel(70, 0), kBlack);
    EXPECT_EQ(picture.Pixel(0, 70), kBlack);
    dialog->m_chkSquare.click();
    EXPECT_EQ(app.m_editorSettings.TextMode(), kTextStrip);
    // Back in strip mode, pixel 255,31 is red, so the inverse strip reaches at least 256 by 32.
    EXPECT_EQ(dialog->TextPicture().Pixel(255, 31), kRed);
}

TEST_F(TextDialog, SymbolsAreTypedInTheSymbolFaceAndTheDialogsFontComesBack)
{
    const QString dialogFace = QStringLiteral("DejaVu Serif");
    ASSERT_TRUE(dialog->FontList().SelectFace(dialogFace));
    // Emitting activated, as a user's choice would, makes the dialog take the selected face.
    emit dialog->FontList().activated(dialog->FontList().currentIndex());
    ASSERT_EQ(dialog->m_strFontName, dialogFace);
    // The symbol as the symbol face draws it, which is not how the dialog's face draws it.
    CharGlyph inSymbolFace;
    CharGlyph inDialogFace;
    // The symbol is rasterised at 24 points in both faces; unless the two pictures differ, the
    // test could not tell which face drew it.
    ASSERT_TRUE(RasterizeChar(CreateTextFont(QStringLiteral("宋体"), 24, 0), kInputCellFormat, u'#', inSymbolFace));
    ASSERT_TRUE(RasterizeChar(CreateTextFont(dialogFace, 24, 0), kInputCellFormat, u'#', inDialogFace));
    const auto ink = [](const CharGlyph& glyph) {
        return std::vector<std::uint8_t>(glyph.bits.begin(), glyph.bits.begin() + glyph.dataLength);
    };
    ASSERT_NE(ink(inSymbolFace), ink(inDialogFace)) << "the two faces must draw the symbol apart";

    frame->OnCommand(kCmdToolText);
    // The key window's KeyChar signal types the symbol into the input window.
    emit dialog->KeyWindow().KeyChar(u'#');
    ASSERT_EQ(dialog->InputWindow().Line().CharCount(), 1);
    CharGraphic typed;
    dialog->InputWindow().Line().ReadGraphics(0, 1, std::span(&typed, 1));
    const CharGraphic expected = GlyphToGraphic(inSymbolFace, kRed, kBlack);
    // The line keeps the cell's full height; the symbol face's picture is its top rows.
    Surface drawn(typed.width, typed.height, kBlack);
    DrawGraphic(typed, drawn, 0, 0, kBlack);
    Surface wanted(typed.width, typed.height, kBlack);
    DrawGraphic(expected, wanted, 0, 0, kBlack);
    EXPECT_EQ(int{typed.width}, int{inSymbolFace.width});
    // Both graphics are drawn onto equal black surfaces and compared pixel for pixel.
    EXPECT_TRUE(std::ranges::equal(drawn.Pixels(), wanted.Pixels())) << "the symbol is drawn in the symbol face";
    // A packed record's fields are compared as copies: a reference to one may be misaligned.
    EXPECT_EQ(char16_t{dialog->InputWindow().Line().Char(0).code}, u'#');
    // After the symbol is typed, the dialog's face and the app's text font are the dialog face
    // again.
    EXPECT_EQ(dialog->m_strFontName, dialogFace);
    EXPECT_EQ(app.m_fontText.family(), dialogFace);
    EXPECT_GT(CountInList(kRed), 0);
}

} // namespace

namespace {

TEST(TextDialogFont, AFaceNotInstalledShowsTheFaceThatDrawsInItsPlace)
{
    struct Case {
        std::u16string setting;
        bool writesChinese;
    };
    // Three settings: a face that is not installed, one that writes Simplified Chinese, and an
    // empty setting; each must end up naming the face that actually draws.
    for (const Case& c : {Case{u"No Such Face Anywhere", false}, Case{u"宋体", true}, Case{u"", false}}) {
        SCOPED_TRACE(std::string(QString::fromStdU16String(c.setting).toUtf8()));
        CVanecraftApp app;
        app.m_strSysFont = c.setting;
        CMakeCBmpWnd frame{app.m_editorSettings};
        auto* dialog = dynamic_cast<CInputTextDlg*>(frame.TextDialog());
        ASSERT_NE(dialog, nullptr);
        const QString shown = dialog->FontList().currentText();
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(dialog->m_strFontName, shown);
        // QFontInfo reports the family the font really resolves to, so the box cannot show a
        // requested name that fell back to another face.
        EXPECT_EQ(QFontInfo(app.m_fontText).family(), shown) << "the face shown is the face that draws";
        // The setting itself is rewritten to the face shown.
        EXPECT_EQ(app.m_strSysFont, shown.toStdU16String());
        EXPECT_EQ(QFontDatabase::writingSystems(shown).contains(QFontDatabase::SimplifiedChinese), c.writesChinese);
    }
}

} // namespace

namespace {

using TextDialogBesideTheWork = MainWindowTest;

TEST_F(TextDialogBesideTheWork, ItOpensWithItsCornerAtTheEditorsCentreInsideTheScreen)
{
    CVanecraftDlg& window = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CMakeCBmpWnd& frame = window.MakeWnd();
    frame.OnCommand(kCmdToolText);
    auto* textDialog = dynamic_cast<CInputTextDlg*>(frame.TextDialog());
    ASSERT_NE(textDialog, nullptr);
    ASSERT_TRUE(textDialog->isVisible());

    // The editor's centre in global coordinates, where the dialog's top-left corner should go.
    const QPoint centre = frame.mapToGlobal(QPoint(frame.width() / 2, frame.height() / 2));
    const QRect area = textDialog->screen()->availableGeometry();
    const QRect placed = textDialog->frameGeometry();
    EXPECT_TRUE(area.contains(placed)) << "inside the screen";
    // At the centre, or as near to it as the screen lets it be.
    SCOPED_TRACE("centre " + std::to_string(centre.x()) + "," + std::to_string(centre.y()) + " placed " +
                 std::to_string(placed.left()) + "," + std::to_string(placed.top()) + " " +
                 std::to_string(placed.width()) + "x" + std::to_string(placed.height()) + " area " +
                 std::to_string(area.width()) + "x" + std::to_string(area.height()));
    // Either the left edge is at the centre, or it was pushed left until the right edge met the
    // screen's edge; the next line checks the top in the same way.
    EXPECT_TRUE(placed.left() == centre.x() || (placed.left() < centre.x() && placed.right() == area.right()));
    EXPECT_TRUE(placed.top() == centre.y() || (placed.top() < centre.y() && placed.bottom() == area.bottom()));
    const QRect palette(frame.ToolBar().mapToGlobal(QPoint(0, 0)), frame.ToolBar().size());
    EXPECT_FALSE(placed.intersects(palette)) << "the palette stays in view";
}

TEST_F(TextDialogBesideTheWork, NearTheScreensEdgeItMovesInside)
{
    CMakeCBmpWnd frame{app.m_editorSettings};
    auto* textDialog = dynamic_cast<CInputTextDlg*>(frame.TextDialog());
    ASSERT_NE(textDialog, nullptr);
    const QRect area = textDialog->screen()->availableGeometry();
    // Asked to stand 10 pixels from the bottom-right, the dialog is moved so its frame's
    // bottom-right corner meets the available area's.
    textDialog->MoveTo({area.right() - 10, area.bottom() - 10});
    EXPECT_EQ(textDialog->frameGeometry().bottomRight(), area.bottomRight());
    textDialog->MoveTo({area.left() + 20, area.top() + 30});
    // Where the dialog fits, MoveTo keeps the asked position.
    EXPECT_EQ(textDialog->pos(), area.topLeft() + QPoint(20, 30));
}

} // namespace
