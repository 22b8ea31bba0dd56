#include "model/editor_link.h"
#include "model/screen_list.h"

#include <gtest/gtest.h>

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
