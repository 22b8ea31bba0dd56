/*
 * Drives CInputChrWnd through Qt test events: typed keys, mouse drags, clipboard pastes, and its
 * context and colour menus. Each test starts from the fixture, which routes message boxes to a
 * WarningBoxes recorder, sets the drawing colour to LedPalette[1] and the background to
 * LedPalette[0], and gives the window the test font before showing it focused at 320 by 32.
 * Assertions read the line's character codes and selection, the recorded warning texts, and the
 * enabled and checked states of the menus' actions. TearDown puts the previous message boxes back.
 */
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

#include <functional>

namespace {

class InputWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The previous handler is kept so TearDown can restore it; otherwise later tests would
        // keep a pointer to this fixture's boxes after the fixture is gone.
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

    // Collects the line's character codes in order, so a test can compare the whole line with one
    // UTF-16 literal.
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
        // The character's x plus half its width, shifted by the text rectangle's left edge, lands
        // mid-character; y 15 is near the middle of the 32-pixel window.
        return {line.TextRect().left + line.Char(i).x + line.Char(i).width / 2, 15};
    }
    // Separators become "|" so a menu's layout can be compared as one list of strings.
    static std::vector<QString> Texts(const QMenu& menu)
    {
        std::vector<QString> texts;
        for (const QAction* action : menu.actions())
            texts.push_back(action->isSeparator() ? QStringLiteral("|") : action->text());
        return texts;
    }
    // The menu's entry for a command: the window's action, where the menu holds it.
    QAction* Item(const QMenu& menu, int command) const
    {
        // A command whose action is not in this menu yields null.
        QAction* action = wnd.Actions().Action(command);
        return menu.actions().contains(action) ? action : nullptr;
    }

    CVanecraftApp app;
    WarningBoxes boxes;
    MessageBoxes* previousBoxes = nullptr;
    QFont font = TestFont();
    // Declared after app, so the editor settings it is built from already exist when it is
    // constructed.
    CInputChrWnd wnd{app.m_editorSettings};
};

TEST_F(InputWindow, TypingAndBackspaceChangeTheLineAndTellTheDialog)
{
    QSignalSpy changed(&wnd, &CInputChrWnd::Changed);
    QTest::keyClicks(&wnd, QStringLiteral("Hi!"));
    EXPECT_EQ(Codes(), u"Hi!");
    // One Changed signal per typed character: three keys give three.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(wnd.GetTextExtent(), QSize(wnd.Line().TextWidth(), 64));

    // Left puts the caret between i and !, so the Backspace that follows removes i, and Changed
    // fires once more.
    QTest::keyClick(&wnd, Qt::Key_Left);
    QTest::keyClick(&wnd, Qt::Key_Backspace);
    EXPECT_EQ(Codes(), u"H!");
    EXPECT_EQ(changed.count(), 4);

    // Enter and Escape are not typed.
    QTest::keyClick(&wnd, Qt::Key_Return);
    QTest::keyClick(&wnd, Qt::Key_Escape);
    EXPECT_EQ(Codes(), u"H!");
    // These keys showed no warning box.
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(InputWindow, TheFortyFirstCharacterIsRefusedWithAWarning)
{
    // Forty dots fill the line to its limit; the forty-first is refused, the count stays 40, and
    // exactly one Out of range warning is recorded.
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
    // The pasted text holds an emoji between c and d and a combining accent after cafe; the emoji
    // is left out with one message, and the rest is pasted.
    QApplication::clipboard()->setText(QString::fromUtf16(u"c\U0001F600d cafe\u0301"));
    wnd.OnCommand(kCmdInputPasteText);
    EXPECT_EQ(Codes(), u"abcd café");
    EXPECT_EQ(boxes.texts, std::vector<std::u16string>{u"This character cannot be shown in the text."});
}

TEST_F(InputWindow, SelectionByMouseDragShiftClickAndKeys)
{
    QTest::keyClicks(&wnd, QStringLiteral("abcd"));
    // Pressing on character 1, dragging, and releasing on character 3 gives anchor 1 and end 3.
    QTest::mousePress(&wnd, Qt::LeftButton, {}, On(1));
    QTest::mouseMove(&wnd, On(3));
    QTest::mouseRelease(&wnd, Qt::LeftButton, {}, On(3));
    EXPECT_EQ(wnd.Line().SelectionAnchor(), 1);
    EXPECT_EQ(wnd.Line().SelectionEnd(), 3);

    // A plain click clears the selection and leaves the caret at 2, which becomes the anchor for
    // the shift-click to 0.
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, On(2));
    EXPECT_FALSE(wnd.Line().HasSelection());
    QTest::mouseClick(&wnd, Qt::LeftButton, Qt::ShiftModifier, On(0));
    EXPECT_EQ(wnd.Line().SelectionAnchor(), 2);
    EXPECT_EQ(wnd.Line().SelectionEnd(), 0);

    QTest::keyClick(&wnd, Qt::Key_Home);
    QTest::keyClick(&wnd, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(wnd.Line().SelectionAnchor(), 0);
    EXPECT_EQ(wnd.Line().SelectionEnd(), 4);
    // Delete with everything selected empties the line; one Ctrl+Z brings all four characters
    // back.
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
    // The clipboard is cleared so Paste Character Pictures starts disabled.
    QApplication::clipboard()->clear();

    // The menu speaks the language chosen at the moment it opens.
    app.m_languages.m_nCurLang = 1;
    // With language 1 the entries are the Chinese texts; the menu reads the language each time it
    // opens, as the switch back to 0 shows next.
    EXPECT_EQ(Texts(*wnd.ContextMenu()), (std::vector<QString>{"撤消(&U)", "重复(&R)", "|", "剪切(&X)", "复制(&C)",
                                                                     "粘贴字符图形(&P)", "粘贴自文本(&T)", "删除(&D)", "|",
                                                                     "全选(&A)"}));
    app.m_languages.m_nCurLang = 0;
    QMenu* menu = wnd.ContextMenu();
    EXPECT_EQ(Texts(*menu), (std::vector<QString>{"&Undo", "&Redo", "|", "Cu&t", "&Copy", "&Paste Character Pictures",
                                                  "Paste as &Text", "&Delete", "|", "Select &All"}));
    EXPECT_FALSE(Item(*menu, kCmdInputPasteGraphics)->isEnabled());
    // Select All is greyed because the whole line is already selected.
    EXPECT_FALSE(Item(*menu, kCmdInputSelectAll)->isEnabled());
    ASSERT_TRUE(Item(*menu, kCmdInputCopy)->isEnabled());
    Item(*menu, kCmdInputCopy)->trigger();

    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // Copy puts two formats on the clipboard: character records of 1549 bytes for each of the
    // three characters, and the plain text.
    EXPECT_EQ(data->data(ClipboardFormatMime(kCharRecordsFormat)).size(), 3 * 1549);
    EXPECT_EQ(data->text(), QStringLiteral("xyz"));

    // End drops the selection and puts the caret after z, so the pasted pictures are appended.
    QTest::keyClick(&wnd, Qt::Key_End);
    menu = wnd.ContextMenu();
    ASSERT_TRUE(Item(*menu, kCmdInputPasteGraphics)->isEnabled());
    ASSERT_TRUE(Item(*menu, kCmdInputPasteText)->isEnabled());
    Item(*menu, kCmdInputPasteGraphics)->trigger();
    EXPECT_EQ(Codes(), u"xyzxyz");

    QApplication::clipboard()->setText(QStringLiteral("ab"));
    // The text paste goes straight through OnCommand rather than the menu.
    wnd.OnCommand(kCmdInputPasteText);
    EXPECT_EQ(Codes(), u"xyzxyzab");
}

TEST_F(InputWindow, TheColourMenuShowsTheColoursAndSetsTheDrawingColour)
{
    const QMenu* menu = wnd.ColourMenu();
    // Eight colours in this order; red is checked because the fixture set LedPalette[1].
    EXPECT_EQ(Texts(*menu), (std::vector<QString>{"Red", "Blue", "Green", "Fuchsia", "Cyan", "Yellow", "White", "Black"}));
    EXPECT_TRUE(Item(*menu, kCmdColourRed)->isChecked());
    EXPECT_FALSE(Item(*menu, kCmdColourBlue)->isChecked());
    wnd.OnCommand(kCmdColourCyan);
    EXPECT_EQ(app.m_editorSettings.DrawingColour(), LedPalette[6]);
    app.m_editorSettings.SetDrawingColour(LedPalette[1]);
}

TEST_F(InputWindow, BothMenusAreMadeOnceOfTheWindowsActionsWhichCarryNoKeys)
{
    QMenu* context = wnd.ContextMenu();
    QMenu* colours = wnd.ColourMenu();
    ASSERT_NE(context, colours);
    QList<QAction*> entries;
    // The non-separator entries of both menus, in order, must equal all the window's actions, so
    // every action appears in exactly one menu.
    for (QAction* action : context->actions() + colours->actions())
        if (!action->isSeparator())
            entries << action;
    EXPECT_EQ(entries, wnd.Actions().All());
    EXPECT_EQ(context->actions().size(), 8 + 2) << "two separators";

    QTest::keyClicks(&wnd, QStringLiteral("ab"));
    // Typing does not rebuild the menus: the same objects come back, and the context menu still
    // has ten entries.
    EXPECT_EQ(wnd.ContextMenu(), context);
    EXPECT_EQ(wnd.ColourMenu(), colours);
    EXPECT_EQ(context->actions().size(), 10);
    // The menus' numbers are also other windows' numbers: their keys are not the line's.
    for (const QAction* action : entries)
        EXPECT_TRUE(action->shortcuts().isEmpty()) << action->text().toStdString();
}

// Each opening sets the states afresh, also those an earlier opening or a choice left.
TEST_F(InputWindow, EachOpeningGreysTheEntriesForTheLineAndTheClipboardAndChecksTheDrawingColour)
{
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&wnd, k, modifiers); };
    // Each case applies its step on top of the state the earlier cases left, then lists the
    // commands it expects disabled, in the order of the commands below.
    const struct {
        const char* name;
        std::function<void()> then;
        std::vector<int> disabled;
    } cases[] = {
        {"an empty line, an empty clipboard", [] { QApplication::clipboard()->clear(); },
         {kCmdInputUndo, kCmdInputRedo, kCmdInputCut, kCmdInputCopy, kCmdInputPasteGraphics, kCmdInputPasteText,
          kCmdInputDelete, kCmdInputSelectAll}},
        {"typed, text offered",
         [&] {
             QTest::keyClicks(&wnd, QStringLiteral("ab"));
             QApplication::clipboard()->setText(QStringLiteral("q"));
         },
         {kCmdInputRedo, kCmdInputCut, kCmdInputCopy, kCmdInputPasteGraphics, kCmdInputDelete}},
        {"all selected",
         [&] {
             key(Qt::Key_Home);
             key(Qt::Key_End, Qt::ShiftModifier);
         },
         {kCmdInputRedo, kCmdInputPasteGraphics, kCmdInputSelectAll}},
        {"copied, nothing selected",
         [&] {
             // Copying the selection puts character records on the clipboard, which enables Paste
             // Character Pictures once End drops the selection.
             wnd.OnCommand(kCmdInputCopy);
             key(Qt::Key_End);
         },
         {kCmdInputRedo, kCmdInputCut, kCmdInputCopy, kCmdInputDelete}},
        {"all deleted",
         [&] {
             key(Qt::Key_Home);
             key(Qt::Key_End, Qt::ShiftModifier);
             key(Qt::Key_Delete);
         },
         {kCmdInputRedo, kCmdInputCut, kCmdInputCopy, kCmdInputDelete, kCmdInputSelectAll}},
        {"the deletion undone", [&] { key(Qt::Key_Z, Qt::ControlModifier); },
         {kCmdInputCut, kCmdInputCopy, kCmdInputDelete}},
    };
    // Commands are checked in this fixed order, so the collected disabled list compares element by
    // element with each case's list.
    const int commands[] = {kCmdInputUndo,          kCmdInputRedo,     kCmdInputCut,    kCmdInputCopy,
                            kCmdInputPasteGraphics, kCmdInputPasteText, kCmdInputDelete, kCmdInputSelectAll};
    for (const auto& c : cases) {
        c.then();
        const QMenu* menu = wnd.ContextMenu();
        std::vector<int> disabled;
        for (int command : commands)
            if (!Item(*menu, command)->isEnabled())
                disabled.push_back(command);
        EXPECT_EQ(disabled, c.disabled) << c.name;
    }

    const auto checked = [this] {
        QList<QAction*> shown;
        for (QAction* action : wnd.ColourMenu()->actions())
            if (action->isChecked())
                shown << action;
        return shown;
    };
    QAction* red = wnd.Actions().Action(kCmdColourRed);
    QAction* cyan = wnd.Actions().Action(kCmdColourCyan);
    EXPECT_EQ(checked(), QList<QAction*>{red});
    // Triggering cyan sets LedPalette[6] and moves the check from red to cyan; triggering it again
    // leaves it checked instead of toggling it off.
    cyan->trigger();
    EXPECT_EQ(app.m_editorSettings.DrawingColour(), LedPalette[6]);
    EXPECT_EQ(checked(), QList<QAction*>{cyan});
    cyan->trigger();
    EXPECT_EQ(checked(), QList<QAction*>{cyan}) << "choosing the checked colour keeps it";
    app.m_editorSettings.SetDrawingColour(LedPalette[1]);
    // A colour set outside the menu shows at the next opening, because checked() asks ColourMenu
    // each time.
    EXPECT_EQ(checked(), QList<QAction*>{red});
}

TEST_F(InputWindow, PaintsItsFrameAndText)
{
    QTest::keyClicks(&wnd, QStringLiteral("W"));
    const QImage shown = wnd.grab().toImage();
    // The top-left corner and the right edge are in the frame colour, and two pixels inside the
    // right edge is another colour.
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0x31, 0x6A, 0xC5));
    EXPECT_EQ(shown.pixel(wnd.width() - 1, 10), qRgb(0x31, 0x6A, 0xC5));
    EXPECT_EQ(shown.pixel(wnd.width() - 3, 10), qRgb(0xDC, 0xF0, 0xF0));
    bool red = false;
    // Red is looked for in rows 6 to 25 from x 4, across the width of the text, where the W is
    // drawn in the fixture's red.
    for (int y = 6; y < 26; ++y)
        for (int x = 4; x < 4 + wnd.Line().TextWidth(); ++x)
            red = red || shown.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
}

} // namespace
