/*
 * Checks that undo, redo and filling screens through the project reload the editor only when they
 * should, and that each step is kept for the screen it belongs to. SilentWindow lets ScreenList
 * run without a real window. CountingEditor is registered in SetUp, before anything else runs, so
 * it sees every ProjectChanging and every Current change. Mark changes only byte 0 of the current
 * screen through SetScreen, so a restored screen can be told apart by that byte alone.
 */
#include "model/led_palette.h"
#include "model/project.h"
#include "model/screen_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// No scrolling, a fixed 500-pixel client height, and delete-all confirmed without asking; only
// repaints are counted.
class SilentWindow : public ScreenListWindow {
public:
    int repaints = 0;
    int ScrollX() const override { return 0; }
    int ScrollY() const override { return 0; }
    int ClientHeight() const override { return 500; }
    void SetContentSize(int, int) override {}
    void ScrollToY(int) override {}
    void Repaint() override { ++repaints; }
    void RedrawItem(int) override {}
    void WarnSetFull(int) override {}
    bool ConfirmDeleteAll() override { return true; }
};

// Counts the screens loaded into the editor and the selections ended before.
class CountingEditor : public ProjectObserver {
public:
    int ended = 0;
    int loaded = 0;
    std::uint8_t firstByte = 0;
    // Must be set before any Current change reaches ProjectChanged, which reads the current screen
    // through it; SetUp sets it before registering the observer.
    const Project* project = nullptr;

    void ProjectChanging() override { ++ended; }
    void ProjectChanged(const ProjectChange& change) override
    {
        if (change.kind != ProjectChange::Kind::Current)
            return;
        ++loaded;
        // A null packed screen leaves firstByte at its last value, while loaded is still counted.
        if (const std::uint8_t* packed = project->Screens().Screen(project->Current()))
            firstByte = packed[0];
    }
};

class ScreenListUndo : public ::testing::Test {
protected:
    SilentWindow window;
    Project project;
    // Declared after window and project, which it takes by reference, so both are built before it.
    ScreenList list{window, project};
    CountingEditor editor;

    void SetUp() override
    {
        editor.project = &project;
        project.AddObserver(&editor);
        // Runs after the editor is registered, so the editor counts any change this first update
        // sends.
        list.OnInitialUpdate();
    }

    void Mark(std::uint8_t value)
    {
        // Copies the whole packed current screen, ScreenBytes long, so SetScreen gets the same
        // screen with only byte 0 replaced.
        std::vector<std::uint8_t> screen(project.Screens().Screen(project.Current()),
                                         project.Screens().Screen(project.Current()) + project.Screens().ScreenBytes());
        screen[0] = value;
        project.SetScreen(project.Current(), screen);
    }
};

TEST_F(ScreenListUndo, UndoAndRedoReloadTheEditorAfterEndingItsSelection)
{
    // PushUndo returns the number of steps now held, and saves the screen before Mark changes it.
    EXPECT_EQ(project.PushUndo(), 1);
    Mark(7);
    // Undo brings back the pushed screen, byte 0 still 0, and ends the editor's selection (ended
    // 1) before reloading it (loaded 1).
    ASSERT_TRUE(project.UndoStep(true));
    EXPECT_EQ(editor.ended, 1);
    EXPECT_EQ(editor.loaded, 1);
    EXPECT_EQ(editor.firstByte, 0);
    EXPECT_EQ(project.RedoCount(), 1);
    ASSERT_TRUE(project.Redo());
    EXPECT_EQ(editor.loaded, 2);
    EXPECT_EQ(editor.firstByte, 7);

    // Dropping a step leaves the editor alone.
    EXPECT_EQ(project.PushUndo(), 2);
    // The redone screen was just pushed, so the newest step equals the current screen;
    // UndoStep(false) drops that step without restoring anything.
    EXPECT_TRUE(project.TopEqualsCurrent());
    ASSERT_TRUE(project.UndoStep(false));
    EXPECT_EQ(editor.loaded, 2);
    EXPECT_EQ(project.UndoCount(), 1);
}

TEST_F(ScreenListUndo, WithoutACurrentScreenNothingHappens)
{
    project.PushUndo();
    // A fresh project has no screen 3, so from here there is no current screen and every undo call
    // returns 0 or false.
    project.SetCurrent(3);
    const int loaded = editor.loaded;
    EXPECT_EQ(project.PushUndo(), 0);
    EXPECT_FALSE(project.UndoStep(true));
    EXPECT_FALSE(project.Redo());
    EXPECT_FALSE(project.TopEqualsCurrent());
    EXPECT_EQ(project.UndoCount(), 0);
    // Emptying the set is the only change here that reaches the editor as a Current change.
    project.ReplaceScreens([](CCBmpData& screens) { screens.RemoveAll(); });
    EXPECT_EQ(project.PushUndo(), 0);
    EXPECT_FALSE(project.UndoStep(true));
    EXPECT_EQ(editor.loaded, loaded + 1) << "only the emptied set was shown";
}

} // namespace

namespace {

// Whole screens put into the current screen and the ones after it: screens are appended where the
// list ends and up to the limit, each screen changed takes one undo step that brings back what it
// held, and the screen that was current stays current and shown.
TEST_F(ScreenListUndo, FilledScreensTakeOneUndoStepEachAndStopAtTheLimit)
{
    project.InsertScreen(1);
    project.InsertScreen(2);
    // Moves the list's cursor directly and shows it, which makes screen 1 the project's current
    // screen.
    list.m_nCur = 1;
    list.ShowCurrentInEditor();
    Mark(0x55);
    // The k-th filled screen, counted from 0, gets palette entry k + 1, so with filling starting
    // at index 1 the screen at index i gets LedPalette[i], as the loop below checks.
    const auto fillWith = [](int k, std::span<COLORREF, kScreenPixels> screen) {
        std::ranges::fill(screen, LedPalette[static_cast<std::size_t>(k + 1)]);
    };
    const int loaded = editor.loaded;

    // Screens 0, 1 and 2 exist, so filling 4 from index 1 overwrites 1 and 2 and appends 3 and 4,
    // giving 5.
    EXPECT_EQ(list.FillScreens(4, fillWith), 4);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.m_nCur, 1);
    EXPECT_EQ(project.Current(), 1);
    EXPECT_EQ(editor.loaded, loaded + 1);
    std::vector<COLORREF> colours(kScreenPixels);
    for (int i = 1; i < 5; ++i) {
        project.Screens().UnpackPixels(project.Screens().Screen(i), colours.data());
        EXPECT_EQ(std::ranges::count(colours, LedPalette[static_cast<std::size_t>(i)]), kScreenPixels) << "screen " << i;
        project.SetCurrent(i);
        // UndoCount is read for the current screen, so each filled screen shows its own single
        // step.
        EXPECT_EQ(project.UndoCount(), 1) << "screen " << i;
    }
    project.SetCurrent(1);
    ASSERT_TRUE(project.UndoStep(true));
    // The step on screen 1 holds what Mark put there before the fill.
    EXPECT_EQ(project.Screens().Screen(1)[0], 0x55);

    while (list.Count() < kMaxScreens - 1)
        project.InsertScreen(list.Count());
    list.m_nCur = kMaxScreens - 2;
    // With kMaxScreens - 1 screens and the cursor on the last one, only that screen and one
    // appended screen fit, so 2 of the 5 asked are filled.
    EXPECT_EQ(list.FillScreens(5, fillWith), 2);
    EXPECT_EQ(list.Count(), kMaxScreens);
    EXPECT_EQ(list.m_nCur, kMaxScreens - 2);
}

} // namespace
