#include "ui/text/input_chr_wnd.h"

#include "app/vanecraft_app.h"
#include "frame/palette.h"
#include "model/led_palette.h"
#include "platform/clipboard_format.h"
#include "platform/message_box.h"
#include "support/warning_boxes.h"
#include "text/test_font.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class InputWindow : public testing::Test {
protected:
    void SetUp() override
    {
        previousBoxes = InstallMessageBoxes(&boxes);
        app.m_editorSettings.SetDrawingColour(LedPalette[1]);
        app.m_editorSettings.SetBackgroundColour(LedPalette[0]);
        wnd.SetTextFont(&font);
        wnd.Line().SetGlyphVAlign(0);
        wnd.resize(320, 32);
        wnd.show();
        wnd.setFocus();
    }
    void TearDown() override { InstallMessageBoxes(previousBoxes); }

    std::u16string Codes() const
    {
        std::u16string codes;
        for (int i = 0; i < wnd.Line().CharCount(); ++i)
            codes.push_back(wnd.Line().Char(i).code);
        return codes;
    }
    // A point inside character i of the line, in the window.
    QPoint On(int i) const
    {
        const InputLine& line = wnd.Line();
        return {line.TextRect().left + line.Char(i).x + line.Char(i).width / 2, 15};
    }
    static std::vector<QString> Texts(const QMenu& menu)
    {
        std::vector<QString> texts;
        for (const QAction* action : menu.actions())
            texts.push_back(action->isSeparator() ? QStringLiteral("|") : action->text());
        return texts;
    }
    static QAction* Item(const QMenu& menu, int command)
    {
        for (QAction* action : menu.actions())
            if (!action->isSeparator() && action->data().toInt() == command)
                return action;
        return nullptr;
    }

    CVanecraftApp app;
    WarningBoxes boxes;
    MessageBoxes* previousBoxes = nullptr;
    QFont font = TestFont();
    CInputChrWnd wnd{app.m_editorSettings};
};

TEST_F(InputWindow, TypingAndBackspaceChangeTheLineAndTellTheDialog)
{
    QSignalSpy changed(&wnd, &CInputChrWnd::Changed);
    QTest::keyClicks(&wnd, QStringLiteral("Hi!"));
    EXPECT_EQ(Codes(), u"Hi!");
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(wnd.GetTextExtent(), QSize(wnd.Line().TextWidth(), 64));

    QTest::keyClick(&wnd, Qt::Key_Left);
    QTest::keyClick(&wnd, Qt::Key_Backspace);
    EXPECT_EQ(Codes(), u"H!");
    EXPECT_EQ(changed.count(), 4);

    // Enter and Escape are not typed.
    QTest::keyClick(&wnd, Qt::Key_Return);
    QTest::keyClick(&wnd, Qt::Key_Escape);
    EXPECT_EQ(Codes(), u"H!");
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(InputWindow, TheFortyFirstCharacterIsRefusedWithAWarning)
{
    QTest::keyClicks(&wnd, QString(40, QLatin1Char('.')));
    ASSERT_EQ(wnd.Line().CharCount(), 40);
    QTest::keyClicks(&wnd, QStringLiteral("."));
    EXPECT_EQ(wnd.Line().CharCount(), 40);
    EXPECT_EQ(boxes.texts, std::vector<std::u16string>{u"Out of range!"});
}

TEST_F(InputWindow, ACharacterOutsideTheLinesReachIsRefusedOnceAsOneThatCannotBeShown)
{
    QTest::keyClicks(&wnd, QStringLiteral("ab"));
    // An emoji arrives as one key with a surrogate pair as its text.
    QKeyEvent emoji(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf16(u"\U0001F600"));
    QApplication::sendEvent(&wnd, &emoji);
    EXPECT_EQ(Codes(), u"ab");
    EXPECT_EQ(boxes.texts, std::vector<std::u16string>{u"This character cannot be shown in the text."});

    // Pasted, it is left out with the same one message, and what follows it arrives.
    boxes.texts.clear();
    QApplication::clipboard()->setText(QString::fromUtf16(u"c\U0001F600d cafe\u0301"));
    wnd.OnCommand(kCmdInputPasteText);
    EXPECT_EQ(Codes(), u"abcd café");
    EXPECT_EQ(boxes.texts, std::vector<std::u16string>{u"This character cannot be shown in the text."});
}

TEST_F(InputWindow, SelectionByMouseDragShiftClickAndKeys)
{
    QTest::keyClicks(&wnd, QStringLiteral("abcd"));
    QTest::mousePress(&wnd, Qt::LeftButton, {}, On(1));
    QTest::mouseMove(&wnd, On(3));
    QTest::mouseRelease(&wnd, Qt::LeftButton, {}, On(3));
    EXPECT_EQ(wnd.Line().SelectionAnchor(), 1);
    EXPECT_EQ(wnd.Line().SelectionEnd(), 3);

    QTest::mouseClick(&wnd, Qt::LeftButton, {}, On(2));
    EXPECT_FALSE(wnd.Line().HasSelection());
    QTest::mouseClick(&wnd, Qt::LeftButton, Qt::ShiftModifier, On(0));
    EXPECT_EQ(wnd.Line().SelectionAnchor(), 2);
    EXPECT_EQ(wnd.Line().SelectionEnd(), 0);

    QTest::keyClick(&wnd, Qt::Key_Home);
    QTest::keyClick(&wnd, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(wnd.Line().SelectionAnchor(), 0);
    EXPECT_EQ(wnd.Line().SelectionEnd(), 4);
    QTest::keyClick(&wnd, Qt::Key_Delete);
    EXPECT_EQ(Codes(), u"");
    QTest::keyClick(&wnd, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Codes(), u"abcd");
}

TEST_F(InputWindow, TheContextMenuCopiesAndPastesRecordsAndText)
{
    QTest::keyClicks(&wnd, QStringLiteral("xyz"));
    QTest::keyClick(&wnd, Qt::Key_Home);
    QTest::keyClick(&wnd, Qt::Key_End, Qt::ShiftModifier);
    QApplication::clipboard()->clear();

    // The menu speaks the language chosen at the moment it opens.
    app.m_languages.m_nCurLang = 1;
    EXPECT_EQ(Texts(*wnd.CreateContextMenu()), (std::vector<QString>{"撤消(&U)", "重复(&R)", "|", "剪切(&X)", "复制(&C)",
                                                                     "粘贴字符图形(&P)", "粘贴自文本(&T)", "删除(&D)", "|",
                                                                     "全选(&A)"}));
    app.m_languages.m_nCurLang = 0;
    std::unique_ptr<QMenu> menu = wnd.CreateContextMenu();
    EXPECT_EQ(Texts(*menu), (std::vector<QString>{"&Undo", "&Redo", "|", "Cu&t", "&Copy", "&Paste Character Pictures",
                                                  "Paste as &Text", "&Delete", "|", "Select &All"}));
    EXPECT_FALSE(Item(*menu, kCmdInputPasteGraphics)->isEnabled());
    EXPECT_FALSE(Item(*menu, kCmdInputSelectAll)->isEnabled());
    ASSERT_TRUE(Item(*menu, kCmdInputCopy)->isEnabled());
    wnd.OnCommand(Item(*menu, kCmdInputCopy)->data().toInt());

    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->data(ClipboardFormatMime(kCharRecordsFormat)).size(), 3 * 1549);
    EXPECT_EQ(data->text(), QStringLiteral("xyz"));

    QTest::keyClick(&wnd, Qt::Key_End);
    menu = wnd.CreateContextMenu();
    ASSERT_TRUE(Item(*menu, kCmdInputPasteGraphics)->isEnabled());
    ASSERT_TRUE(Item(*menu, kCmdInputPasteText)->isEnabled());
    wnd.OnCommand(Item(*menu, kCmdInputPasteGraphics)->data().toInt());
    EXPECT_EQ(Codes(), u"xyzxyz");

    QApplication::clipboard()->setText(QStringLiteral("ab"));
    wnd.OnCommand(kCmdInputPasteText);
    EXPECT_EQ(Codes(), u"xyzxyzab");
}

TEST_F(InputWindow, TheColourMenuShowsTheColoursAndSetsTheDrawingColour)
{
    const std::unique_ptr<QMenu> menu = wnd.CreateColourMenu();
    EXPECT_EQ(Texts(*menu), (std::vector<QString>{"Red", "Blue", "Green", "Fuchsia", "Cyan", "Yellow", "White", "Black"}));
    EXPECT_TRUE(Item(*menu, kCmdColourRed)->isChecked());
    EXPECT_FALSE(Item(*menu, kCmdColourBlue)->isChecked());
    wnd.OnCommand(kCmdColourCyan);
    EXPECT_EQ(app.m_editorSettings.DrawingColour(), LedPalette[6]);
    app.m_editorSettings.SetDrawingColour(LedPalette[1]);
}

TEST_F(InputWindow, PaintsItsFrameAndText)
{
    QTest::keyClicks(&wnd, QStringLiteral("W"));
    const QImage shown = wnd.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0x31, 0x6A, 0xC5));
    EXPECT_EQ(shown.pixel(wnd.width() - 1, 10), qRgb(0x31, 0x6A, 0xC5));
    EXPECT_EQ(shown.pixel(wnd.width() - 3, 10), qRgb(0xDC, 0xF0, 0xF0));
    bool red = false;
    for (int y = 6; y < 26; ++y)
        for (int x = 4; x < 4 + wnd.Line().TextWidth(); ++x)
            red = red || shown.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
}

} // namespace
