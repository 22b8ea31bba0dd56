/*
 * Tests the text dialog inside the real frame window, beside a screen list of one black screen.
 * The fixture installs a message-box recorder and the drawing colours before building the frame,
 * and restores the old message boxes only after destroying it. The tests cover the first layout
 * and values, spin limits, reading and clamping the size field, showing and hiding with the text
 * tool, keys kept by the input window, range messages on fields, inverse and square text, symbol
 * typing, and a missing font face. Results are read from dialog members and from the colours of
 * the list's current screen.
 */
#include "text/input_text_dlg.h"

#include "app/vanecraft_app.h"
#include "frame/make_cbmp_wnd.h"
#include "frame/palette.h"
#include "model/led_palette.h"
#include "model/screen_list.h"
#include "platform/message_box.h"
#include "text/char_raster.h"
#include "text/test_font.h"

#include "editor/editor_fixture.h"

#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each message is recorded and answered with OK, so no box waits for a user.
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
    // The recorder, colours and font face are set before the frame is built, so anything the frame
    // and dialog do while starting uses them. The list is joined to the frame before its first
    // update and before being handed to it.
    void SetUp() override
    {
        previousBoxes = InstallMessageBoxes(&boxes);
        g_crCurColor = kRed;
        g_crBkColor = kBlack;
        app.m_strSysFont = TestFontFamily().toStdU16String();
        frame = std::make_unique<CMakeCBmpWnd>();
        dialog = dynamic_cast<CInputTextDlg*>(frame->TextDialog());
        ASSERT_NE(dialog, nullptr);
        list.SetEditor(frame.get());
        list.OnInitialUpdate();
        frame->SetScreens(&list);
        frame->resize(630, 580);
        frame->show();
    }
    // The frame goes first, so any message shown while it is destroyed still reaches the recorder.
    void TearDown() override
    {
        frame.reset();
        InstallMessageBoxes(previousBoxes);
    }

    int CountInList(COLORREF colour) const
    {
        const std::vector<COLORREF> screen = list.CurrentScreenColors();
        return static_cast<int>(std::count(screen.begin(), screen.end(), colour));
    }
    // The size field loses the focus, as when the user moves on.
    void LeaveSizeField()
    {
        // Qt sends focus changes only to an active window, so the dialog is shown and activated
        // first. Focusing the size list and then the gap field makes the size list lose the focus.
        if (!dialog->isActiveWindow()) {
            dialog->show();
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        dialog->SizeList().setFocus(Qt::TabFocusReason);
        dialog->m_editGap.setFocus(Qt::TabFocusReason);
    }
    void Type(const char* text) { QTest::keyClicks(&dialog->InputWindow(), text); }

    CVanecraftApp app;
    RecordingBoxes boxes;
    MessageBoxes* previousBoxes = nullptr;
    QuietListWindow listWindow;
    ScreenList list{listWindow};
    std::unique_ptr<CMakeCBmpWnd> frame;
    CInputTextDlg* dialog = nullptr;
};

// The input window is 44 tall, 32 for the font plus 12. There are 14 sizes, with 24 as the first
// value.
TEST_F(TextDialog, StartsHiddenWithItsControlsInPlaceAndTheirFirstValues)
{
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->size(), QSize(515, 235));
    EXPECT_EQ(dialog->m_btnRefresh.geometry(), QRect(406, 63, 102, 44));
    EXPECT_EQ(dialog->m_editGap.geometry(), QRect(439, 4, 32, 23));
    EXPECT_EQ(dialog->KeyWindow().geometry(), QRect(4, 151, 504, 81));
    // The input window is as tall as the 24-point font (32 pixels) and its frame.
    EXPECT_EQ(dialog->InputWindow().geometry(), QRect(4, 63, 317, 44));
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

// From 255, X stops at 256 after two steps, and from -9 the gap stops at -10 after two Down keys.
// Neither shows a message.
TEST_F(TextDialog, TheSpinButtonsStepWithinTheirRanges)
{
    dialog->m_editX.setText(QStringLiteral("255"));
    dialog->m_spinX.Step(1);
    dialog->m_spinX.Step(1);
    EXPECT_EQ(dialog->m_editX.text(), QStringLiteral("256"));
    dialog->m_editGap.setText(QStringLiteral("-9"));
    QTest::keyClick(&dialog->m_editGap, Qt::Key_Down);
    QTest::keyClick(&dialog->m_editGap, Qt::Key_Down);
    EXPECT_EQ(dialog->m_editGap.text(), QStringLiteral("-10"));
    EXPECT_TRUE(boxes.texts.empty());
}

// 100 becomes 48 only once the field is left. The app's text font then has the pixel size
// CreateTextFont gives for 48.
TEST_F(TextDialog, ATypedSizeIsHeldToTheRangeWhenTheFieldIsLeft)
{
    dialog->SizeList().setEditText(QStringLiteral("100"));
    EXPECT_EQ(dialog->m_nFontSize, 24) << "a typed size waits for the field to be left";
    LeaveSizeField();
    EXPECT_EQ(dialog->SizeList().currentText(), QStringLiteral("48"));
    EXPECT_EQ(dialog->m_nFontSize, 48);
    EXPECT_EQ(app.m_fontText.pixelSize(), CreateTextFont(TestFontFamily(), 48, 0).pixelSize());

    // The input window follows the font when its text changes: taller at once, lower only empty.
    Type("H");
    EXPECT_EQ(dialog->InputWindow().height(), 64 + 12);
    // "big" cannot be read, so it becomes 6, and Return does not add it to the list. The window
    // stays 76 tall while 'H' and 'i' are in it. Only once both are deleted does it shrink to the
    // least height, 20.
    dialog->SizeList().setEditText(QStringLiteral("big"));
    QTest::keyClick(&dialog->SizeList(), Qt::Key_Return);
    EXPECT_EQ(dialog->SizeList().count(), 14) << "a typed size is not added to the list";
    LeaveSizeField();
    EXPECT_EQ(dialog->SizeList().currentText(), QStringLiteral("6"));
    Type("i");
    EXPECT_EQ(dialog->InputWindow().height(), 64 + 12);
    QTest::keyClick(&dialog->InputWindow(), Qt::Key_Backspace);
    QTest::keyClick(&dialog->InputWindow(), Qt::Key_Backspace);
    EXPECT_EQ(dialog->InputWindow().height(), 8 + 12);
}

// Choosing the tool adds one undo step to the list. 'H' is drawn in red, and every other pixel of
// the screen stays black.
TEST_F(TextDialog, ChoosingTheTextToolShowsTheDialogAndTypingChangesTheScreen)
{
    const int undoSteps = list.UndoCount();
    frame->OnCommand(kCmdToolText);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(list.UndoCount(), undoSteps + 1);
    Type("H");
    ASSERT_EQ(dialog->InputWindow().Line().CharCount(), 1);
    const int red = CountInList(kRed);
    EXPECT_GT(red, 20);
    EXPECT_EQ(red + CountInList(kBlack), kScreenPixels);

    // A new background colour shows at once around the text, which keeps the colours it was
    // typed in.
    frame->OnCommand(kCmdBackBlue);
    EXPECT_GT(CountInList(kBlue), 0);
    EXPECT_EQ(CountInList(kRed), red);

    frame->OnCommand(kCmdToolPencil);
    EXPECT_FALSE(dialog->isVisible());
    frame->OnCommand(kCmdToolText);
    EXPECT_EQ(dialog->InputWindow().Line().CharCount(), 1) << "the text stays while hidden";
}

// Return, Escape and Left are all handled by the input window: the dialog stays, 'b' remains and
// the caret is at 1.
TEST_F(TextDialog, EnterEscapeAndArrowsStayInTheInputWindow)
{
    frame->OnCommand(kCmdToolText);
    Type("ab");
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

// 300 is out of range, so one message names the range, the offset stays 0 and the screen is
// unchanged.
TEST_F(TextDialog, AFieldOutOfRangeShowsTheRangeAndKeepsTheValueReadBefore)
{
    frame->OnCommand(kCmdToolText);
    Type("H");
    const std::vector<COLORREF> before = list.CurrentScreenColors();
    dialog->m_editX.setText(QStringLiteral("300"));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], u"Please enter an integer between -256 and 256.");
    EXPECT_EQ(dialog->m_nOffsetX, 0);
    EXPECT_EQ(list.CurrentScreenColors(), before);

    // The font does not change while a field is wrong.
    dialog->m_chkBold.click();
    EXPECT_EQ(dialog->m_nFontStyle, 0);
    dialog->m_editX.setText(QStringLiteral("10"));
    dialog->m_chkBold.click();
    dialog->m_chkBold.click();
    EXPECT_EQ(dialog->m_nFontStyle, kTextFontBold);
}

// The empty line's strip is inverted, so every screen pixel is red.
TEST_F(TextDialog, InverseOfAnEmptyLineFillsTheStripWithTheDrawingColour)
{
    frame->OnCommand(kCmdToolText);
    dialog->m_chkInverse.click();
    EXPECT_EQ(CountInList(kRed), kScreenPixels);
}

// The inverse 'H' fills with red up to (69, 69), and just past that the square is black. Unticking
// square sets the strip mode again, with red at (255, 31).
TEST_F(TextDialog, SquareTextIsSeventyPixelsSquareAndStoresTheTextMode)
{
    frame->OnCommand(kCmdToolText);
    Type("H");
    dialog->m_chkInverse.click();
    dialog->m_chkSquare.click();
    EXPECT_EQ(app.m_nTxtBmpMode, kTextSquare);
    const Surface& picture = dialog->TextPicture();
    EXPECT_EQ(picture.Pixel(69, 69), kRed);
    EXPECT_EQ(picture.Pixel(70, 0), kBlack);
    EXPECT_EQ(picture.Pixel(0, 70), kBlack);
    dialog->m_chkSquare.click();
    EXPECT_EQ(app.m_nTxtBmpMode, kTextStrip);
    EXPECT_EQ(dialog->TextPicture().Pixel(255, 31), kRed);
}

// A character from the key window is typed in the symbol face, after which the dialog's face and
// the app's text font are the test family again.
TEST_F(TextDialog, SymbolsAreTypedInTheSymbolFaceAndTheDialogsFontComesBack)
{
    frame->OnCommand(kCmdToolText);
    emit dialog->KeyWindow().KeyChar(u'#');
    ASSERT_EQ(dialog->InputWindow().Line().CharCount(), 1);
    // A packed record's fields are compared as copies: a reference to one may be misaligned.
    EXPECT_EQ(char16_t{dialog->InputWindow().Line().Char(0).code}, u'#');
    EXPECT_EQ(dialog->m_strFontName, TestFontFamily());
    EXPECT_EQ(app.m_fontText.family(), TestFontFamily());
    EXPECT_GT(CountInList(kRed), 0);
}

} // namespace

namespace {

// The face is not installed, so the face list has no current entry, the dialog's font name is
// empty and the app's face setting is cleared.
TEST(TextDialogFont, AFaceNotInTheListGivesTheDefaultFaceAndAnEmptySetting)
{
    CVanecraftApp app;
    app.m_strSysFont = u"No Such Face Anywhere";
    CMakeCBmpWnd frame;
    auto* dialog = dynamic_cast<CInputTextDlg*>(frame.TextDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FontList().currentIndex(), -1);
    EXPECT_TRUE(dialog->m_strFontName.isEmpty());
    EXPECT_TRUE(app.m_strSysFont.empty());
}

} // namespace
