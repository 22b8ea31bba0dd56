#include "model/editor_link.h"
#include "model/led_palette.h"
#include "model/screen_list.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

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
};

// Counts the screens loaded into the editor and the selections ended before.
class CountingEditor : public EditorLink {
public:
    int ended = 0;
    int loaded = 0;
    std::uint8_t firstByte = 0;
    const ScreenList* list = nullptr;

    void SetTool(int) override { ++ended; }
    void EndPendingOperation() override {}
    void SetScreenPixels(const COLORREF*, std::size_t) override
    {
        ++loaded;
        firstByte = list->m_screens.Screen(list->m_screens.m_nCurIndex)[0];
    }
};

class ScreenListUndo : public ::testing::Test {
protected:
    SilentWindow window;
    ScreenList list{window};
    CountingEditor editor;

    void SetUp() override
    {
        editor.list = &list;
        list.SetEditor(&editor);
        list.OnInitialUpdate();
    }

    void Mark(std::uint8_t value) { list.m_screens.Screen(list.m_screens.m_nCurIndex)[0] = value; }
};

TEST_F(ScreenListUndo, UndoAndRedoReloadTheEditorAfterEndingItsSelection)
{
    EXPECT_EQ(list.PushUndo(), 1);
    Mark(7);
    ASSERT_TRUE(list.UndoStep(true));
    EXPECT_EQ(editor.ended, 1);
    EXPECT_EQ(editor.loaded, 1);
    EXPECT_EQ(editor.firstByte, 0);
    EXPECT_EQ(list.RedoCount(), 1);
    ASSERT_TRUE(list.Redo());
    EXPECT_EQ(editor.loaded, 2);
    EXPECT_EQ(editor.firstByte, 7);

    // Dropping a step leaves the editor alone.
    EXPECT_EQ(list.PushUndo(), 2);
    EXPECT_TRUE(list.TopEqualsCurrent());
    ASSERT_TRUE(list.UndoStep(false));
    EXPECT_EQ(editor.loaded, 2);
    EXPECT_EQ(list.UndoCount(), 1);
}

TEST_F(ScreenListUndo, WithoutACurrentScreenNothingHappens)
{
    list.PushUndo();
    list.m_screens.m_nCurIndex = 3;
    EXPECT_EQ(list.PushUndo(), 0);
    EXPECT_FALSE(list.UndoStep(true));
    EXPECT_FALSE(list.Redo());
    EXPECT_FALSE(list.TopEqualsCurrent());
    EXPECT_EQ(list.UndoCount(), 0);
    list.m_screens.RemoveAll();
    list.m_screens.m_nCurIndex = 0;
    EXPECT_EQ(list.PushUndo(), 0);
    EXPECT_FALSE(list.UndoStep(true));
    EXPECT_EQ(editor.loaded, 0);
}

} // namespace

namespace {

// Whole screens put into the current screen and the ones after it: screens are appended where the
// list ends and up to the limit, each screen changed takes one undo step that brings back what it
// held, and the screen that was current stays current and shown.
TEST_F(ScreenListUndo, FilledScreensTakeOneUndoStepEachAndStopAtTheLimit)
{
    list.m_screens.InsertScreen(1);
    list.m_screens.InsertScreen(2);
    list.m_nCur = 1;
    list.ShowCurrentInEditor();
    Mark(0x55);
    const auto fillWith = [](int k, std::span<COLORREF, kScreenPixels> screen) {
        std::ranges::fill(screen, LedPalette[static_cast<std::size_t>(k + 1)]);
    };
    const int loaded = editor.loaded;

    EXPECT_EQ(list.FillScreens(4, fillWith), 4);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.m_nCur, 1);
    EXPECT_EQ(list.m_screens.m_nCurIndex, 1);
    EXPECT_EQ(editor.loaded, loaded + 1);
    std::vector<COLORREF> colours(kScreenPixels);
    for (int i = 1; i < 5; ++i) {
        list.m_screens.UnpackPixels(list.m_screens.Screen(i), colours.data());
        EXPECT_EQ(std::ranges::count(colours, LedPalette[static_cast<std::size_t>(i)]), kScreenPixels) << "screen " << i;
        list.m_screens.m_nCurIndex = i;
        EXPECT_EQ(list.UndoCount(), 1) << "screen " << i;
    }
    list.m_screens.m_nCurIndex = 1;
    ASSERT_TRUE(list.UndoStep(true));
    EXPECT_EQ(list.m_screens.Screen(1)[0], 0x55);

    list.m_nCur = kMaxScreens - 2;
    while (list.Count() < kMaxScreens - 1)
        list.m_screens.InsertScreen(list.Count());
    EXPECT_EQ(list.FillScreens(5, fillWith), 2);
    EXPECT_EQ(list.Count(), kMaxScreens);
    EXPECT_EQ(list.m_nCur, kMaxScreens - 2);
}

} // namespace
