/*
 * Drives ScreenList, the vertical list of screen thumbnails, through a fake window and a fake
 * editor. The window clamps scrolling and logs repaints, warnings and the Delete All question; the
 * editor observes the Project. Keys, clicks, context menu commands and pastes go into the list,
 * which changes the project, and the project then tells its observers. The tests check the set's
 * first bytes, the list's current item and selection, the scroll position, and what the editor was
 * shown. Items sit 96 pixels apart with thumbnails inset by 8, and ItemFromPoint is tested on its
 * own.
 */
#include "model/screen_list.h"

#include "model/led_palette.h"
#include "model/project.h"
#include "model/screen_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A window of a given client height whose scrolling clamps like the real one.
class FakeWindow : public ScreenListWindow {
public:
    int scrollY = 0;
    int clientHeight = 300;
    int contentHeight = 0;
    int repaints = 0;
    std::vector<int> redrawn;
    std::vector<int> repaintedItems;
    std::vector<int> warnings;
    // The answer to Delete All's question, and how often it was asked.
    bool deleteAll = true;
    int questions = 0;

    int ScrollX() const override { return 0; }
    int ScrollY() const override { return scrollY; }
    int ClientHeight() const override { return clientHeight; }
    void SetContentSize(int, int cy) override
    {
        // Changing the content size clamps the current scroll again, so shrinking the list pulls
        // the view back, as after Delete All.
        contentHeight = cy;
        ScrollToY(scrollY);
    }
    // Scrolling is clamped to [0, content height - client height], and to 0 when the content fits.
    void ScrollToY(int y) override { scrollY = std::clamp(y, 0, std::max(0, contentHeight - clientHeight)); }
    void Repaint() override { ++repaints; }
    void RedrawItem(int i) override { redrawn.push_back(i); }
    void RepaintItem(int i) override { repaintedItems.push_back(i); }
    void WarnSetFull(int maxScreens) override { warnings.push_back(maxScreens); }
    bool ConfirmDeleteAll() override
    {
        ++questions;
        return deleteAll;
    }
};

// Records what the project asks of the editor (to let go of its selection, to show a screen), and
// how many screens the set held when it was asked to let go.
class FakeEditor : public ProjectObserver {
public:
    explicit FakeEditor(const Project& project) : m_project(project) {}
    std::vector<int> countsAtSetTool;
    std::vector<COLORREF> shown;
    int screensShown = 0;

    // Records the screen count before each change, which shows whether the editor was told before
    // the set changed.
    void ProjectChanging() override { countsAtSetTool.push_back(m_project.Count()); }
    void ProjectChanged(const ProjectChange& change) override
    {
        // Only a change of the current screen is shown; other kinds are ignored.
        if (change.kind != ProjectChange::Kind::Current)
            return;
        // If the index has no screen, shown stays all zeros, but screensShown still counts the
        // call.
        shown.assign(kScreenPixels, 0);
        if (const std::uint8_t* packed = m_project.Screens().Screen(change.index))
            m_project.Screens().UnpackPixels(packed, shown.data());
        ++screensShown;
    }

private:
    const Project& m_project;
};

// A list of n screens, screen i marked by its first byte i + 1 (pixel 0 gets palette index i + 1).
class ListFixture : public testing::Test {
protected:
    FakeWindow window;
    Project project;
    // The list is built after the window and project it refers to, as members are constructed in
    // declaration order.
    ScreenList list{window, project};
    FakeEditor editor{project};

    // The editor is registered before any test action, so it sees every change.
    void SetUp() override { project.AddObserver(&editor); }
    void Make(int n)
    {
        // OnInitialUpdate comes first, so the set that ReplaceScreens installs replaces the list's
        // starting screen.
        list.OnInitialUpdate();
        project.ReplaceScreens([n](CCBmpData& screens) {
            screens.SetCount(n);
            for (int i = 0; i < n; ++i)
                screens.Screen(i)[0] = static_cast<std::uint8_t>(i + 1);
        });
        // Resets the selection and the editor's logs, so each test counts only its own actions.
        list.m_bSelected = false;
        editor.countsAtSetTool.clear();
        editor.screensShown = 0;
    }
    int Mark(int i) { return project.Screens().Screen(i)[0]; }
    std::vector<int> Marks()
    {
        std::vector<int> marks;
        for (int i = 0; i < list.Count(); ++i)
            marks.push_back(Mark(i));
        return marks;
    }
};

struct PointCase {
    int count;
    bool anyGap;
    int x;
    int y;
    int scrollY;
    int expected;
};

// From the cases: x from 8 to 78 hits and 7 or 79 misses. Item i's thumbnail starts at y = i * 96
// + 8, so y 104 is item 1 while y 103, in the gap above it, misses unless anyGap is set. Scrolling
// adds to y: y 10 scrolled by 96 is 106, item 1. Points past the last item (290 with three items)
// or above 0 miss, and an empty list gives kNoScreens.
TEST(ListLayout, ItemFromPoint)
{
    const PointCase cases[] = {
        {0, true, 40, 40, 0, kNoScreens},
        {3, false, 7, 40, 0, -1},   {3, false, 8, 40, 0, 0},   {3, false, 78, 40, 0, 0},
        {3, false, 79, 40, 0, -1},  {3, false, 40, 5, 0, -1},  {3, true, 40, 5, 0, 0},
        {3, false, 40, 8, 0, 0},    {3, false, 40, 103, 0, -1}, {3, false, 40, 104, 0, 1},
        {3, false, 40, 95, 0, 0},   {3, true, 40, 290, 0, -1}, {3, false, 40, 10, 96, 1},
        {3, true, 40, -1, 0, -1},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(ItemFromPoint(c.count, c.anyGap, c.x, c.y, 0, c.scrollY), c.expected)
            << "count " << c.count << " at " << c.x << ", " << c.y << " scrolled " << c.scrollY;
}

TEST_F(ListFixture, ItemRectsFollowTheCellsAndStopAtTheEnd)
{
    Make(3);
    // Item i's rect is (8, i * 96 + 8, 77, i * 96 + 77); for item 2 that is 200 to 269.
    EXPECT_EQ(list.GetItemRect(2), (ItemRect{8, 200, 77, 269}));
    project.SetCurrent(1);
    // -1 asks for the current item's rect.
    EXPECT_EQ(list.GetItemRect(-1), (ItemRect{8, 104, 77, 173}));
    EXPECT_EQ(list.GetItemRect(3), std::nullopt);
}

TEST_F(ListFixture, StartsWithOneBlackScreenCurrent)
{
    list.OnInitialUpdate();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.m_nCur, 0);
    EXPECT_EQ(project.Current(), 0);
    // One item is 96 pixels of content.
    EXPECT_EQ(window.contentHeight, 96);
}

TEST_F(ListFixture, PageDownWithAThreeHundredPixelClientMovesThreeItemsOn)
{
    Make(10);
    // With 300 pixels of client, a page is 300 / 96 = 3 items, so item 3 becomes current. Its
    // bottom, 4 * 96 = 384, is brought into view, giving a scroll of 84.
    list.OnKey(ListKey::PageDown);
    EXPECT_EQ(list.m_nCur, 3);
    EXPECT_TRUE(list.m_bSelected);
    EXPECT_EQ(window.scrollY, 4 * 96 - 300);
    EXPECT_EQ(project.Current(), 3);
    EXPECT_EQ(editor.shown[0], LedPalette[4]);

    list.OnKey(ListKey::PageDown);
    EXPECT_EQ(window.scrollY, 7 * 96 - 300);
    // Going up, the view scrolls so that item 3's top, 288, is the first row.
    list.OnKey(ListKey::PageUp);
    EXPECT_EQ(list.m_nCur, 3);
    EXPECT_EQ(window.scrollY, 3 * 96);
    list.OnKey(ListKey::Last);
    EXPECT_EQ(list.m_nCur, 9);
    list.OnKey(ListKey::Next);
    // Next at the last item stays there and shows nothing.
    EXPECT_EQ(list.m_nCur, 9);
    list.OnKey(ListKey::First);
    EXPECT_EQ(list.m_nCur, 0);
    EXPECT_EQ(window.scrollY, 0);
    // Both PageDowns, PageUp, Last and First each changed the screen: five in all.
    EXPECT_EQ(editor.screensShown, 5);
}

TEST_F(ListFixture, AKeyOnTheSameItemOnlySelectsIt)
{
    Make(2);
    list.m_bSelected = false;
    const int repaints = window.repaints;
    // Previous at item 0 stays on it: one repaint for the selection, and no screen shown.
    list.OnKey(ListKey::Previous);
    EXPECT_TRUE(list.m_bSelected);
    EXPECT_EQ(window.repaints, repaints + 1);
    EXPECT_EQ(editor.screensShown, 0);
}

TEST_F(ListFixture, DeleteItemMakesTheNextOrThePreviousCurrent)
{
    Make(3);
    // The command acts on m_nCur, set here directly.
    list.m_nCur = 2;
    list.OnCommand(kCmdDeleteItem);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2}));
    // With no next item, the previous one (index 1) becomes current.
    EXPECT_EQ(list.m_nCur, 1);
    EXPECT_EQ(project.Current(), 1);
    EXPECT_EQ(editor.shown[0], LedPalette[2]);
    EXPECT_EQ(editor.countsAtSetTool.front(), 3) << "the editor lets go before the set changes";

    list.m_nCur = 0;
    list.OnCommand(kCmdDeleteItem);
    EXPECT_EQ(Marks(), (std::vector<int>{2}));
    // Deleting item 0 leaves the next screen, now at index 0, current.
    EXPECT_EQ(list.m_nCur, 0);
}

TEST_F(ListFixture, DeletingTheOnlyScreenLeavesOneBlackScreen)
{
    Make(1);
    list.OnCommand(kCmdDeleteItem);
    // Mark 0 is the fresh black screen, which unpacks to LedPalette[0] in every pixel.
    EXPECT_EQ(Marks(), (std::vector<int>{0}));
    EXPECT_EQ(list.m_nCur, 0);
    EXPECT_EQ(editor.shown, std::vector<COLORREF>(kScreenPixels, LedPalette[0]));
}

TEST_F(ListFixture, DeleteAllLeavesOneBlackScreenAtTheTop)
{
    Make(8);
    list.OnKey(ListKey::Last);
    list.OnCommand(kCmdDeleteAll);
    EXPECT_EQ(Marks(), (std::vector<int>{0}));
    EXPECT_EQ(list.m_nCur, 0);
    // The view returns to the top, and the content shrinks to one item.
    EXPECT_EQ(window.scrollY, 0);
    EXPECT_EQ(window.contentHeight, 96);
}

TEST_F(ListFixture, DeleteAllAsksFirstAndNoKeepsEveryScreen)
{
    Make(3);
    window.deleteAll = false;
    list.OnCommand(kCmdDeleteAll);
    EXPECT_EQ(window.questions, 1);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2, 3}));
    // Refusing changes nothing and leaves no undo step.
    EXPECT_FALSE(project.CanUndo());
}

TEST_F(ListFixture, AClickInTheGapAboveAThumbnailSelectsNothing)
{
    Make(3);
    // y 136 is inside item 1's thumbnail, which starts at 104.
    list.LeftButtonDown(40, 96 + 40);
    EXPECT_EQ(list.m_nCur, 1);
    EXPECT_TRUE(list.m_bSelected);
    EXPECT_EQ(editor.screensShown, 1);

    // y 197 lies in the gap above item 2's thumbnail, at 200: the click misses and clears the
    // selection, yet the context menu at the same point still finds item 2.
    list.LeftButtonDown(40, 2 * 96 + 5);
    EXPECT_EQ(list.m_nCur, 1);
    EXPECT_FALSE(list.m_bSelected);
    ASSERT_TRUE(list.PrepareContextMenu(40, 2 * 96 + 5));
    EXPECT_EQ(list.m_nContextItem, 2);
    EXPECT_EQ(editor.screensShown, 1);
}

TEST_F(ListFixture, MenuForAnotherItemAllowsOnlyWhatMakesSenseThere)
{
    Make(5);
    list.m_nCur = 1;
    // The menu is for item 3 while item 1 is current, so the commands that act on the current item
    // are off.
    ASSERT_TRUE(list.PrepareContextMenu(40, 3 * 96 + 40));
    for (int command : {kCmdMoveUp, kCmdMoveDown, kCmdDeleteItem, kCmdInsertNew})
        EXPECT_FALSE(list.IsMenuCommandEnabled(command)) << command;
    for (int command : {kCmdAddNew, kCmdInsertToCurrent, kCmdDeleteAll, kCmdMoveToCurrent, kCmdCopyScreen, kCmdPasteScreen})
        EXPECT_TRUE(list.IsMenuCommandEnabled(command)) << command;

    // The current screen (mark 2) moves to the clicked item's place, index 3, and stays current.
    // The editor is not told to show anything, as its screen is unchanged.
    list.OnCommand(kCmdMoveToCurrent);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 3, 4, 2, 5}));
    EXPECT_EQ(list.m_nCur, 3);
    EXPECT_EQ(project.Current(), 3);
    EXPECT_EQ(editor.screensShown, 0) << "the editor still shows the moved screen";
}

TEST_F(ListFixture, MenuOnTheCurrentItemOrOnNoItem)
{
    Make(3);
    // The menu on item 0, which is also current: it cannot move up or move onto itself.
    ASSERT_TRUE(list.PrepareContextMenu(40, 40));
    EXPECT_FALSE(list.IsMenuCommandEnabled(kCmdMoveUp));
    EXPECT_TRUE(list.IsMenuCommandEnabled(kCmdMoveDown));
    EXPECT_FALSE(list.IsMenuCommandEnabled(kCmdMoveToCurrent));
    EXPECT_TRUE(list.IsMenuCommandEnabled(kCmdDeleteItem));

    // y 290 is past the last item, so the menu has no item.
    ASSERT_TRUE(list.PrepareContextMenu(40, 290));
    EXPECT_EQ(list.m_nContextItem, -1);
    for (int command : {kCmdMoveToCurrent, kCmdInsertToCurrent, kCmdMoveUp, kCmdDeleteItem})
        EXPECT_FALSE(list.IsMenuCommandEnabled(command)) << command;

    project.ReplaceScreens([](CCBmpData& screens) { screens.SetCount(0); });
    // An empty set gives no menu.
    EXPECT_FALSE(list.PrepareContextMenu(40, 40));
}

TEST_F(ListFixture, MovesKeepTheMovedScreenCurrent)
{
    Make(3);
    // Moving up the first item does nothing.
    list.OnCommand(kCmdMoveUp);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2, 3}));
    list.OnCommand(kCmdMoveDown);
    list.OnCommand(kCmdMoveDown);
    EXPECT_EQ(Marks(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(list.m_nCur, 2);
    // Moving down the last item does nothing, and the current index stays 2.
    list.OnCommand(kCmdMoveDown);
    EXPECT_EQ(Marks(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(project.Current(), 2);
}

TEST_F(ListFixture, InsertionsPutABlackScreenInPlaceAndShowIt)
{
    Make(3);
    list.m_nCur = 1;
    // Insert New puts a black screen before the current one and makes the new screen current.
    list.OnCommand(kCmdInsertNew);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(list.m_nCur, 1);
    list.OnCommand(kCmdAddNew);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 2, 3, 0}));
    EXPECT_EQ(list.m_nCur, 4);
    // Add New appends at index 4 and scrolls its bottom, 480, into view: 480 - 300 = 180.
    EXPECT_EQ(window.scrollY, 5 * 96 - 300);
    // Converts the content y of item 2 to a window y by taking off the scroll.
    ASSERT_TRUE(list.PrepareContextMenu(40, 40 - window.scrollY + 96 * 2));
    list.OnCommand(kCmdInsertToCurrent);
    // Insert To Current puts a black screen at the menu's item, index 2, which becomes current.
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 0, 2, 3, 0}));
    EXPECT_EQ(list.m_nCur, 2);
    EXPECT_EQ(editor.screensShown, 3);
    EXPECT_EQ(window.contentHeight, 6 * 96);
}

TEST_F(ListFixture, AFullSetTakesNoMoreScreens)
{
    Make(kMaxScreens);
    list.OnCommand(kCmdAddNew);
    // Only Add New warns, with the limit it was refused at.
    EXPECT_EQ(window.warnings, (std::vector<int>{21}));
    list.OnCommand(kCmdInsertNew);
    list.OnCommand(kCmdInsertToCurrent);
    const std::uint8_t block[3072] = {7};
    list.PasteScreen(block);
    // Insert New, Insert To Current and Paste are refused as well, with no further warning, and
    // the editor is never told to let go.
    EXPECT_EQ(list.Count(), kMaxScreens);
    EXPECT_TRUE(editor.countsAtSetTool.empty());
    EXPECT_EQ(window.warnings.size(), 1u);
}

TEST_F(ListFixture, CopyThenPasteInsertsACopyBeforeTheCurrentScreen)
{
    Make(3);
    list.m_nCur = 2;
    // The bytes of the current screen, index 2.
    const std::uint8_t* copied = list.ScreenToCopy();
    ASSERT_NE(copied, nullptr);
    const std::vector<std::uint8_t> block(copied, copied + 3072);
    list.PasteScreen(block);
    // The copy goes in before the current screen and becomes current at index 2.
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(list.m_nCur, 2);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), project.Screens().Screen(2)));
    EXPECT_EQ(editor.shown[0], LedPalette[3]);
}

TEST_F(ListFixture, APastedBlockIsReadOnlyWithinItsLengthAndAScreensLength)
{
    Make(1);
    // A two-byte block fills only the first two bytes; the rest of the new screen stays zero.
    list.PasteScreen(std::vector<std::uint8_t>{0xFF, 0x07});
    EXPECT_EQ(project.Screens().Screen(0)[0], 0xFF);
    EXPECT_EQ(project.Screens().Screen(0)[1], 0x07);
    EXPECT_TRUE(std::all_of(project.Screens().Screen(0) + 2, project.Screens().Screen(0) + 3072, [](auto b) { return b == 0; }));

    std::vector<std::uint8_t> longBlock(5000, 0x24);
    // Only the first 3072 bytes of a 5000-byte block are read, and each paste adds one screen: 1 +
    // 1 + 1 = 3.
    list.PasteScreen(longBlock);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(std::all_of(project.Screens().Screen(0), project.Screens().Screen(0) + 3072, [](auto b) { return b == 0x24; }));

    project.ReplaceScreens([](CCBmpData& screens) { screens.SetCount(0); });
    // Pasting into an empty set leaves one screen, current at 0.
    list.PasteScreen(longBlock);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.m_nCur, 0);
}

TEST_F(ListFixture, TheEditorsChangeGoesIntoItsScreenAndThumbnail)
{
    Make(3);
    list.LeftButtonDown(40, 96 + 40);
    std::vector<COLORREF> colours(kScreenPixels, LedPalette[0]);
    colours[0] = LedPalette[7];
    project.SetCurrentScreenPixels(colours.data());
    // Pixel 0 set to LedPalette[7] packs into a first byte of 7, and only item 1 is redrawn.
    EXPECT_EQ(Mark(1), 7);
    EXPECT_EQ(window.redrawn, (std::vector<int>{1}));
    EXPECT_EQ(project.CurrentScreenColors(), colours);

    // Index 5 is past the three screens: nothing is written or redrawn, and there are no colours
    // to read back.
    project.SetCurrent(5);
    project.SetCurrentScreenPixels(colours.data());
    EXPECT_EQ(window.redrawn.size(), 1u);
    EXPECT_TRUE(project.CurrentScreenColors().empty());
}

// Records the changes of the screens the project tells.
class RecordingWatcher : public ProjectObserver {
public:
    struct Told {
        ProjectChange::Kind kind;
        int index;
        int to;
        // Taken from the list at the moment of telling, so it shows whether the list had already
        // caught up with the change.
        int count;  // screens in the set when it was told
    };
    explicit RecordingWatcher(const ScreenList& list) : m_list(list) {}
    std::vector<Told> told;

    void ProjectChanged(const ProjectChange& change) override
    {
        // Only changes for which TouchesScreens holds are kept, so plain changes of the current
        // screen do not appear in the expected list.
        if (change.TouchesScreens())
            told.push_back({change.kind, change.index, change.to, m_list.Count()});
    }

private:
    const ScreenList& m_list;
};

// Needed by EXPECT_EQ on vectors of Told; PrintTo below names a mismatch readably.
bool operator==(const RecordingWatcher::Told& a, const RecordingWatcher::Told& b)
{
    return a.kind == b.kind && a.index == b.index && a.to == b.to && a.count == b.count;
}

void PrintTo(const RecordingWatcher::Told& t, std::ostream* out)
{
    *out << static_cast<int>(t.kind) << " " << t.index << "->" << t.to << " of " << t.count;
}

TEST_F(ListFixture, EveryChangeOfTheScreensIsToldToTheWatcherOnceItIsMade)
{
    using Kind = ProjectChange::Kind;
    Make(3);
    RecordingWatcher watcher(list);
    project.AddObserver(&watcher);
    std::vector<COLORREF> colours(kScreenPixels, LedPalette[2]);

    project.SetCurrentScreenPixels(colours.data());  // a stroke on screen 0
    list.OnCommand(kCmdMoveDown);                    // 0 → 1
    list.OnCommand(kCmdInsertNew);                   // before 1
    list.OnCommand(kCmdAddNew);                      // at the end, 4
    list.OnCommand(kCmdDeleteItem);                  // 4 again
    // Opens the menu on item 0 at the top of the view; the current screen is then 3, the one
    // before the deleted last screen.
    ASSERT_TRUE(list.PrepareContextMenu(40, 40 - window.scrollY));
    list.OnCommand(kCmdMoveToCurrent);               // 3 → 0
    list.PasteScreen(std::vector<std::uint8_t>(3072, 0));  // before 0
    project.PushUndo();
    project.SetCurrentScreenPixels(colours.data());
    project.UndoStep(true);                           // screen 0 goes back
    // ReplaceScreens is told as Replaced even when the callback changes nothing.
    project.ReplaceScreens([](CCBmpData&) {});
    list.OnCommand(kCmdDeleteAll);
    // Each entry carries the count after its own change: for example, the insert before 1 gives 4
    // screens and the append gives 5.
    const std::vector<RecordingWatcher::Told> expected = {
        {Kind::Content, 0, -1, 3},  {Kind::Moved, 0, 1, 3},     {Kind::Inserted, 1, -1, 4},
        {Kind::Inserted, 4, -1, 5}, {Kind::Deleted, 4, -1, 4},  {Kind::Moved, 3, 0, 4},
        {Kind::Inserted, 0, -1, 5}, {Kind::Content, 0, -1, 5},  {Kind::Content, 0, -1, 5},
        {Kind::Replaced, -1, -1, 5}, {Kind::Replaced, -1, -1, 1},
    };
    EXPECT_EQ(watcher.told, expected);

    // Deleting the only screen leaves a fresh black one: the set was replaced.
    watcher.told.clear();
    list.OnCommand(kCmdDeleteItem);
    EXPECT_EQ(watcher.told, (std::vector<RecordingWatcher::Told>{{Kind::Replaced, -1, -1, 1}}));

    // Frames of an animation put into the screen and one appended after it.
    watcher.told.clear();
    // From one screen, two frames: the first fills screen 0, then screen 1 is inserted before it
    // is filled.
    list.FillScreens(2, [](int, std::span<COLORREF, kScreenPixels>) {});
    EXPECT_EQ(watcher.told, (std::vector<RecordingWatcher::Told>{
                                {Kind::Content, 0, -1, 1}, {Kind::Inserted, 1, -1, 2}, {Kind::Content, 1, -1, 2}}));
    watcher.told.clear();

    // Once removed, the watcher hears nothing more.
    project.RemoveObserver(&watcher);
    project.SetCurrentScreenPixels(colours.data());
    EXPECT_TRUE(watcher.told.empty());
}

TEST_F(ListFixture, ThePreviewedItemRepaintsTheCellItLeavesAndTheOneItReaches)
{
    Make(3);
    EXPECT_EQ(list.PreviewedItem(), -1);
    // Reaching item 1 repaints it; setting 1 again repaints nothing; moving to 2 repaints 1 and 2;
    // clearing with -1 repaints 2. That gives {1, 1, 2, 2}.
    list.SetPreviewedItem(1);
    list.SetPreviewedItem(1);
    list.SetPreviewedItem(2);
    list.SetPreviewedItem(-1);
    EXPECT_EQ(window.repaintedItems, (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(list.PreviewedItem(), -1);
}

} // namespace
