/*
 * Tests of the main window as the program opens it, each starting with Open() and reaching its
 * controls by id through the fixture's Control<T>. They check the fixed opening layout, the layout
 * kept after resizes, Clear and the language combo, and how the send-direction setting is shown.
 * They also check the save question asked on Exit and on Escape. Message boxes take their answers
 * from boxes.answers in order, and the state checked afterwards is read back from the dialog and
 * from the app's fields.
 */
#include "ui/main/main_window_fixture.h"

#include "lang/lang_table.h"
#include "ui/list/list_cbmp_view.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// geometry() is relative to the parent widget, so the rectangles compared below are positions
// inside the dialog.
QRect Rect(QWidget& widget)
{
    return widget.geometry();
}

TEST_F(MainWindowTest, OpensWithEveryControlInPlace)
{
    CVanecraftDlg& dlg = Open();
    EXPECT_EQ(dlg.size(), QSize(863, 698));
    EXPECT_EQ(dlg.minimumSize(), QSize(820, 600));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Gyrolux"));
    EXPECT_EQ(Rect(Control(kIdOpen)), QRect(7, 5, 89, 49));
    EXPECT_EQ(Rect(Control(kIdSend)), QRect(483, 5, 98, 49));
    EXPECT_FALSE(Control(kIdSend).isEnabled());
    EXPECT_TRUE(Control<QPushButton>(kIdExit).isDefault());
    EXPECT_EQ(Control<QPushButton>(kIdLoadPic).text(), QStringLiteral("Load PIC"));
    EXPECT_FALSE(Control<QPushButton>(kIdImport).icon().isNull());
    EXPECT_FALSE(Control<QLabel>(kIdUsbIndicator).pixmap().isNull());
    EXPECT_EQ(Control<QProgressBar>(kIdProgress).minimum(), 1);
    EXPECT_EQ(Control<QProgressBar>(kIdProgress).maximum(), 100);
    // The list's height works out as 698 - 23 - 90 - 20 - 62 = 503. The 23 is the progress bar's
    // height, matching the bar's rectangle in the resize test.
    EXPECT_EQ(Rect(Control(kListViewId)), QRect(8, 62, 106, 698 - 23 - 90 - 20 - 62));
    // The editor frame is 863 - 8 - 120 = 735 wide and 698 - 23 - 4 - 62 = 609 high. It ends 8
    // pixels from the right edge and 4 pixels above the progress bar.
    EXPECT_EQ(Rect(Control(kIdEditorFrame)), QRect(120, 62, 863 - 8 - 120, 698 - 23 - 4 - 62));
    EXPECT_EQ(app.m_pListView, &dlg.ListView());
    EXPECT_EQ(dlg.ListView().List().Count(), 1);
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_EQ(QApplication::focusWidget(), &dlg.ListView()) << "the list has the keyboard focus";

    // Destroying the window must also clear the app's pointer to its list view.
    dialog.reset();
    EXPECT_EQ(app.m_pListView, nullptr);
}

TEST_F(MainWindowTest, KeepsTheLayoutAfterResizesAndNotWhenMinimised)
{
    CVanecraftDlg& dlg = Open();
    // 500 × 300 is below the minimum size, so the window is expected to stay at least 820 × 600.
    // At 820 × 600 the progress bar is QRect(0, 577, 736, 23) and Cancel Send starts at x = 740.
    for (const QSize size : {QSize(1200, 900), QSize(820, 600), QSize(500, 300)}) {
        dlg.resize(size);
        const QSize client = dlg.size();
        ASSERT_GE(client.width(), 820);
        ASSERT_GE(client.height(), 600);
        const QRect progress = Rect(Control(kIdProgress));
        const QRect exit = Rect(Control(kIdExit));
        const QRect clear = Rect(Control(kIdClear));
        EXPECT_EQ(progress, QRect(0, client.height() - 23, client.width() - 84, 23));
        EXPECT_EQ(Rect(Control(kIdCancelSend)), QRect(client.width() - 80, progress.top(), 80, 23));
        EXPECT_EQ(exit.bottom() + 1, progress.top() - 4);
        EXPECT_EQ(clear.bottom() + 1, exit.top() - 8);
        EXPECT_EQ(clear.left(), Rect(Control(kListViewId)).left());
        EXPECT_EQ(exit.width(), Rect(Control(kListViewId)).width());
        EXPECT_EQ(Rect(Control(kIdEditorFrame)).right() + 1, client.width() - 8);
    }
    const QRect before = Rect(Control(kIdProgress));
    // A resize while minimised must leave the controls where they were.
    dlg.setWindowState(Qt::WindowMinimized);
    dlg.resize(1300, 1000);
    EXPECT_EQ(Rect(Control(kIdProgress)), before);
}

TEST_F(MainWindowTest, ClearAnsweredNoChangesNothingAndYesLeavesOneBlackScreen)
{
    CVanecraftDlg& dlg = Open();
    CListCBmpView& list = dlg.ListView();
    list.OnCommand(kCmdAddNew);
    list.OnCommand(kCmdAddNew);
    // Marking a byte of screen 1 lets the No answer be shown to keep the screens' contents, not
    // only their count.
    SetScreenByte(dlg.Document(), 1, 0, 0x3F);

    boxes.answers = {IDNO};
    Control<QPushButton>(kIdClear).click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, u"Do you want to clear all data(Y/N)?");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(list.List().Count(), 3);
    EXPECT_EQ(list.Screens().Screen(1)[0], 0x3F);

    boxes.answers = {IDYES};
    Control<QPushButton>(kIdClear).click();
    // Yes leaves a single screen whose first byte is 0, and it is current.
    EXPECT_EQ(list.List().Count(), 1);
    EXPECT_EQ(list.Screens().Screen(0)[0], 0);
    EXPECT_EQ(list.List().m_nCur, 0);
}

TEST_F(MainWindowTest, TheLanguageComboSwitchesEveryVisibleText)
{
    CVanecraftDlg& dlg = Open();
    auto& combo = Control<QComboBox>(kIdLanguage);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("English"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("简体中文"));

    combo.setCurrentIndex(1);
    // The combo's index is stored in the app's language setting, while the window title stays the
    // same in every language.
    EXPECT_EQ(app.m_languages.m_nCurLang, 1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Gyrolux"));
    const std::pair<int, const char16_t*> texts[] = {
        {kIdOpen, u"打开"},     {kIdSave, u"保存"},     {kIdClear, u"清除"},
        {kIdLoadPic, u"调入图片"}, {kIdSavePic, u"保存图片"}, {kIdImport, u"导入图片"},
        {kIdSend, u"发送"},     {kIdExit, u"退出"},     {kIdClockwise, u"顺时针"},
        {kIdCounterClockwise, u"逆时针"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Control<QAbstractButton>(id).text(), QString::fromStdU16String(text)) << id;

    combo.setCurrentIndex(0);
    EXPECT_EQ(Control<QAbstractButton>(kIdCounterClockwise).text(), QStringLiteral("CCW"));
}

TEST_F(MainWindowTest, TheDirectionIsTheSettingModuloTwo)
{
    const struct {
        int setting;
        int direction;
        bool clockwise;
        bool counterClockwise;
    } cases[] = {{0, 0, true, false}, {1, 1, false, true}, {2, 0, true, false}, {3, 1, false, true}, {-1, -1, false, false}};
    for (const auto& c : cases) {
        app.m_nSendDirect = c.setting;
        // Each Open replaces the previous window held in dialog, so each case starts from a fresh
        // window reading the setting.
        Open();
        EXPECT_EQ(dialog->Direction(), c.direction) << c.setting;
        EXPECT_EQ(Control<QRadioButton>(kIdClockwise).isChecked(), c.clockwise) << c.setting;
        EXPECT_EQ(Control<QRadioButton>(kIdCounterClockwise).isChecked(), c.counterClockwise) << c.setting;
    }
}

TEST_F(MainWindowTest, ExitAfterADirectionChangeAsksAndKeepsTheDirection)
{
    CVanecraftDlg& dlg = Open();
    Control<QRadioButton>(kIdCounterClockwise).click();
    // The first Exit takes Cancel and keeps the window open. The second Exit takes No and closes
    // the window without saving, which is why only one text is recorded after the first click.
    boxes.answers = {IDCANCEL, IDNO};
    Control<QPushButton>(kIdExit).click();
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{u"The content has been modified,do you want to save it?"})
        << "the direction is part of what is saved";
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(app.m_nSendDirect, 1) << "the setting follows the choice at once, so that a crash keeps it too";

    Control<QPushButton>(kIdExit).click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(app.m_nSendDirect, 1);
}

TEST_F(MainWindowTest, EscapeAsksLikeExitUnlessTheListHasTheFocus)
{
    CVanecraftDlg& dlg = Open();
    // Escape sent to the list leaves the window open.
    Key(dlg.ListView(), Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());

    Control<QRadioButton>(kIdCounterClockwise).click();
    boxes.answers = {IDCANCEL, IDNO};
    // Escape on another control behaves like Exit: Cancel keeps the window and No closes it, but
    // the result here is Rejected, not Accepted.
    Key(Control(kIdLanguage), Qt::Key_Escape);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(dlg.isVisible());
    Key(Control(kIdLanguage), Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(app.m_nSendDirect, 1);
}

} // namespace
