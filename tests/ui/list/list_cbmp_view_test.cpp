/*
 * Tests for CListCBmpView, the scrolling list of screen thumbnails over a Project. Helpers send
 * key or mouse events straight to the view or its viewport. They also rewrite a screen's bytes or
 * the screen count through the project, and find an item's point from kListCellHeight and the
 * scroll position. The tests check painted thumbnails, labels and preview marks, copy and paste by
 * keys and by menu, and the context menu's texts, enabled states and reuse. They also check the
 * full-list warning, paging, key handling and focus loss.
 */
#include "ui/list/list_cbmp_view.h"

#include "app/vanecraft_app.h"
#include "model/led_palette.h"
#include "platform/message_box.h"
#include "support/warning_boxes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

namespace {

void Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Only a press is sent, with no release, and QApplication::sendEvent delivers it at once.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&widget, &press);
}

void LeftClick(CListCBmpView& view, QPoint at)
{
    // A press only, given in viewport coordinates, with its global position mapped from the
    // viewport.
    QMouseEvent press(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
}

// The menu's entries that are not separators.
QList<QAction*> EntriesOf(const QMenu& menu)
{
    QList<QAction*> entries;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            entries << action;
    return entries;
}

class ListView : public testing::Test {
protected:
    void SetUp() override
    {
        // The main window's place for the list: 106 pixels wide, 580 high, a one-pixel edge.
        view.Create(nullptr, QRect(8, 44, 106, 302), kListViewId);
        view.setFocus();
    }
    // Screen i's byte `at` set to `value`.
    void Poke(int i, std::size_t at, std::uint8_t value)
    {
        // Copies the whole screen, changes one byte and sets the copy back through the project.
        std::vector<std::uint8_t> bytes(project.Screens().Screen(i), project.Screens().Screen(i) + 3072);
        bytes[at] = value;
        project.SetScreen(i, bytes);
    }
    void SetCount(int n)
    {
        // The count changes through ReplaceScreens, so the project applies it.
        project.ReplaceScreens([n](CCBmpData& screens) { screens.SetCount(n); });
    }
    // The client point in the middle of item i's thumbnail, or under the last item for i = Count().
    QPoint On(int i) { return QPoint(40, i * kListCellHeight + 40 - view.GetScrollPosition().y); }

    CVanecraftApp app;
    Project project;
    CListCBmpView view{project};
};

TEST_F(ListView, PaintsEachThumbnailAsItsDiscAndTheSelectedLabelAsABlueBand)
{
    // One Add New gives two items; item 1 is then filled with palette entry 5.
    view.OnCommand(kCmdAddNew);
    std::vector<COLORREF> colours(kScreenPixels, LedPalette[5]);
    project.SetCurrentScreenPixels(colours.data());
    SquarePicture disc;
    ASSERT_TRUE(RenderSquare(view.Screens(), 1, {}, disc));

    // 302 pixels high less the one-pixel edge at the top and the bottom.
    ASSERT_EQ(view.viewport()->height(), 300);
    const QImage client = view.viewport()->grab().toImage();
    // Samples every fifth column of every seventh row of the thumbnail, which item 1 paints at (8,
    // 104), 96 pixels below item 0's.
    for (int y = 0; y < kThumbSize; y += 7)
        for (int x = 0; x < kThumbSize; x += 5) {
            const COLORREF c = disc[static_cast<std::size_t>(y * kThumbSize + x)];
            ASSERT_EQ(client.pixel(8 + x, 104 + y), qRgb(GetRValue(c), GetGValue(c), GetBValue(c))) << x << ", " << y;
        }
    // Item 1's blue band: full blue 80 pixels into the cell, and 40 steps darker at rows 88 and
    // 89.
    EXPECT_EQ(client.pixel(40, 96 + 80), qRgb(0, 0, 255));
    EXPECT_EQ(client.pixel(40, 96 + 88), qRgb(0, 0, 255 - 40));
    EXPECT_EQ(client.pixel(40, 96 + 89), qRgb(0, 0, 255 - 40));
    EXPECT_EQ(client.pixel(6, 96 + 6), qRgb(0, 0, 255)) << "the outer frame";
    // A point in item 0's label, white because item 0 is not selected.
    EXPECT_EQ(client.pixel(10, 85), qRgb(255, 255, 255)) << "the other label";
}

TEST_F(ListView, CtrlCThenCtrlVInsertsACopyOfTheCurrentScreenBeforeIt)
{
    Poke(0, 100, 0x5A);
    Key(view, Qt::Key_C, Qt::ControlModifier);
    Key(view, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(view.List().Count(), 2);
    EXPECT_EQ(view.Screens().Screen(0)[100], 0x5A);
    EXPECT_EQ(view.Screens().Screen(1)[100], 0x5A);
    // The copy goes in before the current item, and item 0 stays current.
    EXPECT_EQ(view.List().m_nCur, 0);

    // Clipboard text that is not a screen is ignored by paste.
    QApplication::clipboard()->setText(QStringLiteral("not a screen"));
    Key(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view.List().Count(), 2);
}

TEST_F(ListView, ContextMenuTakesItsTextsFromTheLanguageAndItsStatesFromTheItem)
{
    for (int i = 0; i < 4; ++i)
        view.OnCommand(kCmdAddNew);
    view.OnCommand(kCmdMoveUp);
    view.ScrollToPosition({0, 0});
    // Five items with item 1 moved up; the click then makes item 1 current.
    LeftClick(view, QPoint(40, 96 + 40));
    ASSERT_EQ(view.List().m_nCur, 1);

    // The click is on item 3 while item 1 is current, so the greyed entries depend on both.
    const auto menu = view.ContextMenuAt(QPoint(40, 3 * 96 + 40 - view.GetScrollPosition().y));
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    QStringList disabled;
    for (const QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        if (!action->isSeparator() && !action->isEnabled())
            disabled << action->text();
    }
    EXPECT_EQ(texts.join(u','), QStringLiteral("Insert New,Add New,Insert to Current,|,Delete Item,Delete All,|,"
                                               "Move Up,Move Down,Move to Curent,|,Copy,Paste"));
    EXPECT_EQ(disabled.join(u','), QStringLiteral("Insert New,Delete Item,Move Up,Move Down"));

    // Switching the language index changes the texts at the next opening.
    app.m_languages.m_nCurLang = 1;
    EXPECT_EQ(view.ContextMenuAt(QPoint(40, 40))->actions().first()->text(), QStringLiteral("插入新图"));
}

TEST_F(ListView, TheMenuIsMadeOnceOfTheListsActionsWhichCarryNoKeys)
{
    SetCount(3);
    QMenu* menu = view.ContextMenuAt(On(0));
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = EntriesOf(*menu);
    EXPECT_EQ(entries, view.Actions().All());
    // Three separators split the entries into four groups.
    EXPECT_EQ(menu->actions().size(), entries.size() + 3) << "three separators";

    view.OnCommand(kCmdAddNew);
    // The next opening returns the same menu object holding the same actions.
    EXPECT_EQ(view.ContextMenuAt(On(2)), menu);
    EXPECT_EQ(EntriesOf(*menu), entries);
    // The list's numbers are also the editor frame's (Add New is its arrow tool): its keys are not
    // the list's.
    for (const QAction* action : entries)
        EXPECT_TRUE(action->shortcuts().isEmpty()) << action->text().toStdString();
}

// Each opening greys the entries afresh for the item clicked and the current one, also those an
// earlier opening greyed.
TEST_F(ListView, EachOpeningGreysTheEntriesForTheItemClickedAndTheCurrentOne)
{
    SetCount(4);
    const struct {
        int current;
        int clicked;  // 4: under the last item
        const char* disabled;
    } cases[] = {
        {1, 3, "Insert New,Delete Item,Move Up,Move Down"},
        {1, 1, "Move to Curent"},
        {0, 0, "Move Up,Move to Curent"},
        {3, 3, "Move Down,Move to Curent"},
        {2, 4, "Insert New,Insert to Current,Delete Item,Move Up,Move Down,Move to Curent"},
        {3, 0, "Insert New,Delete Item,Move Up,Move Down"},
    };
    for (const auto& c : cases) {
        // Home, then Down once per step, sets the current item by keyboard alone.
        Key(view, Qt::Key_Home);
        for (int i = 0; i < c.current; ++i)
            Key(view, Qt::Key_Down);
        ASSERT_EQ(view.List().m_nCur, c.current);
        const QMenu* menu = view.ContextMenuAt(On(c.clicked));
        ASSERT_NE(menu, nullptr);
        QStringList disabled;
        for (const QAction* action : EntriesOf(*menu))
            if (!action->isEnabled())
                disabled << action->text();
        EXPECT_EQ(disabled.join(u',').toStdString(), c.disabled) << c.current << " clicked " << c.clicked;
    }
}

TEST_F(ListView, CtrlCAndCtrlVTriggerTheMenusCopyAndPaste)
{
    const QList<QAction*> entries = EntriesOf(*view.ContextMenuAt(On(0)));
    // Copy and Paste are the last two entries; the spies count the triggers the keys cause.
    QAction* copy = entries.at(entries.size() - 2);
    QAction* paste = entries.back();
    ASSERT_EQ(copy->text(), QStringLiteral("Copy"));
    ASSERT_EQ(paste->text(), QStringLiteral("Paste"));
    QSignalSpy copies(copy, &QAction::triggered);
    QSignalSpy pastes(paste, &QAction::triggered);

    Poke(0, 100, 0x5A);
    Key(view, Qt::Key_C, Qt::ControlModifier);
    Key(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(copies.count(), 1);
    EXPECT_EQ(pastes.count(), 1);
    EXPECT_EQ(view.List().Count(), 2);
    paste->trigger();
    // Triggering Paste directly inserts one more copy, giving 3 items.
    ASSERT_EQ(view.List().Count(), 3) << "the menu's Paste";
    EXPECT_EQ(view.Screens().Screen(0)[100], 0x5A);
}

TEST_F(ListView, AddNewOnAFullSetWarnsWithTheLimit)
{
    WarningBoxes boxes;
    // The message boxes are captured and restored right after the command, before any check runs.
    MessageBoxes* previous = InstallMessageBoxes(&boxes);
    SetCount(kMaxScreens);
    view.OnCommand(kCmdAddNew);
    InstallMessageBoxes(previous);
    // Exactly one warning text, and the count stays at kMaxScreens.
    EXPECT_EQ(boxes.texts, (std::vector<std::u16string>{u"最多21个图!"}));
    EXPECT_EQ(view.List().Count(), kMaxScreens);
}

TEST_F(ListView, PageDownWithAThreeHundredPixelClientScrollsThreeItemsOn)
{
    SetCount(10);
    // With 96-pixel cells, PageDown moves the current item from 0 to 3 and scrolls until item 3's
    // bottom, 4 × 96 = 384, meets the 300-pixel bottom edge: 384 - 300 = 84.
    Key(view, Qt::Key_PageDown);
    EXPECT_EQ(view.List().m_nCur, 3);
    EXPECT_EQ(view.verticalScrollBar()->value(), 4 * 96 - 300);
}

TEST_F(ListView, TabAndArrowsStayInTheListWithEnterAndEscape)
{
    SetCount(3);
    Key(view, Qt::Key_Tab);
    // Tab moves the current item on by one, like Down, so Tab then Down reaches item 2.
    Key(view, Qt::Key_Down);
    EXPECT_EQ(view.List().m_nCur, 2);
    Key(view, Qt::Key_Up);
    EXPECT_EQ(view.List().m_nCur, 1);
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Each event starts out ignored, and the view must accept it so that it goes no further to
        // a parent.
        press.ignore();
        QApplication::sendEvent(&view, &press);
        EXPECT_TRUE(press.isAccepted()) << key;
    }
}

TEST_F(ListView, LosingTheFocusClearsTheSelection)
{
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    LeftClick(view, QPoint(40, 40));
    ASSERT_TRUE(view.List().m_bSelected);
    // A focus-out sent directly clears the selection the click made.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&view, &out);
    EXPECT_FALSE(view.List().m_bSelected);
}

} // namespace

namespace {

TEST_F(ListView, TheScreenThePreviewShowsIsMarkedBesideItsThumbnailApartFromTheSelection)
{
    view.OnCommand(kCmdAddNew);
    view.OnCommand(kCmdAddNew);
    const auto markAt = [&](int item) {
        const ItemRect mark = PreviewMarkRect(item);
        // One pixel just inside the mark's left edge, at mid height.
        return view.viewport()->grab().toImage().pixel(mark.left + 1, (mark.top + mark.bottom) / 2);
    };
    const QRgb orange = kPreviewMarkColour.rgb();
    EXPECT_NE(markAt(1), orange);
    // Marking item 1 paints only its mark; item 2, which is current after the two adds, gets none.
    view.List().SetPreviewedItem(1);
    EXPECT_EQ(markAt(1), orange);
    EXPECT_NE(markAt(0), orange);
    EXPECT_NE(markAt(2), orange) << "the current item is not marked for that";
    // -1 clears the mark.
    view.List().SetPreviewedItem(-1);
    EXPECT_NE(markAt(1), orange);
}

} // namespace
