#include "model/project.h"

#include "model/led_palette.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Everything Undo and Redo are to bring back: every screen's bytes in order, each with the screens
// its undo steps and redo steps hold (newest last), and the edited screen.
struct SetState {
    std::vector<Bytes> screens;
    std::vector<std::vector<Bytes>> undo;
    std::vector<std::vector<Bytes>> redo;
    int current = -1;

    bool operator==(const SetState&) const = default;
};

void PrintTo(const SetState& state, std::ostream* out)
{
    *out << state.screens.size() << " screens, marks";
    for (const Bytes& screen : state.screens)
        *out << " " << int(screen[0]);
    *out << ", steps";
    for (std::size_t i = 0; i < state.undo.size(); ++i)
        *out << " " << state.undo[i].size() << "/" << state.redo[i].size();
    *out << ", at " << state.current;
}

// The state as a walk back or forth must find it: redo steps are made as it goes.
SetState WithoutRedo(SetState state)
{
    state.redo.clear();
    return state;
}

SetState StateOf(const Project& project)
{
    SetState state;
    const CCBmpData& set = project.Screens();
    const auto steps = [](const std::int32_t* slots, int count, const UndoRecord& record) {
        std::vector<Bytes> held;
        for (int k = 0; k < count; ++k)
            held.emplace_back(record.steps[slots[k]], record.steps[slots[k]] + kPackedScreenBytes);
        return held;
    };
    for (int i = 0; i < project.Count(); ++i) {
        state.screens.emplace_back(set.Screen(i), set.Screen(i) + set.ScreenBytes());
        const UndoRecord& record = *set.Undo(i);
        state.undo.push_back(steps(record.undoOrder, record.undoCount, record));
        state.redo.push_back(steps(record.redoStack, record.redoCount, record));
    }
    state.current = project.Current();
    return state;
}

// A project of screens marked by their first byte (i + 1), saved.
class Timeline : public testing::Test {
protected:
    Project project;

    void Make(int n)
    {
        project.ReplaceScreens([n](CCBmpData& screens) {
            screens.SetCount(n);
            for (int i = 0; i < n; ++i)
                screens.Screen(i)[0] = static_cast<std::uint8_t>(i + 1);
        });
        project.MarkSaved();
    }
    // A stroke on the edited screen as the editor makes it: the undo step, then its LED 1 changed.
    void Stroke(int colour)
    {
        project.PushUndo();
        std::vector<COLORREF> colours = project.CurrentScreenColors();
        colours[1] = LedPalette[static_cast<std::size_t>(colour)];
        project.SetCurrentScreenPixels(colours.data());
    }
    // Screen i drawn on `strokes` times.
    void Draw(int i, int strokes)
    {
        project.SetCurrent(i);
        for (int k = 0; k < strokes; ++k)
            Stroke(k % 7 + 1);
    }
};

// Each change of the list is one step: Undo brings back the set as it was, every screen with its
// whole history and the screen that was edited, and the saved state; Redo makes the change again.
TEST_F(Timeline, EachListChangeIsOneStepThatUndoTakesBackWholeAndRedoMakesAgain)
{
    const struct {
        const char* what;
        int screens;
        int current;
        std::function<void(Project&)> change;
    } cases[] = {
        {"insert new", 4, 1, [](Project& p) { p.InsertScreen(1); }},
        {"add new", 4, 1, [](Project& p) { p.InsertScreen(p.Count()); }},
        {"paste", 4, 2, [](Project& p) { p.PasteScreen(2, Bytes(3072, 0x55)); }},
        {"delete an item", 4, 1, [](Project& p) { p.DeleteScreen(1); }},
        {"delete the last item", 4, 3, [](Project& p) { p.DeleteScreen(3); }},
        {"delete the only item", 1, 0, [](Project& p) { p.DeleteScreen(0); }},
        {"delete all", 4, 2, [](Project& p) { p.Clear(); }},
        {"delete all of a full set", kMaxScreens, 20, [](Project& p) { p.Clear(); }},
        {"move down", 4, 0, [](Project& p) { p.MoveScreen(0, 3); }},
        {"move up", 4, 3, [](Project& p) { p.MoveScreen(3, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.screens);
        for (int i = 0; i < c.screens; ++i)
            Draw(i, i % 3 == 0 ? 11 : i % 3);
        project.SetCurrent(c.current);
        project.MarkSaved();
        const SetState before = StateOf(project);

        c.change(project);
        const SetState after = StateOf(project);
        ASSERT_NE(after, before);
        EXPECT_TRUE(project.Modified());

        ASSERT_TRUE(project.Undo());
        EXPECT_EQ(StateOf(project), before);
        EXPECT_FALSE(project.Modified());
        ASSERT_TRUE(project.Redo());
        EXPECT_EQ(StateOf(project), after);
        ASSERT_TRUE(project.Undo());
        EXPECT_EQ(StateOf(project), before);
    }
}

// Two screens drawn on between changes of the list: Undo goes back through strokes and changes in
// the order they were made, as far as the edited screen's own strokes lead, and Redo comes the
// same way forward.
TEST_F(Timeline, StrokesAndListChangesAreTakenBackNewestFirstAndMadeAgainInOrder)
{
    Make(2);
    Draw(0, 1);
    Draw(1, 1);
    std::vector<SetState> states{StateOf(project)};
    const std::vector<std::function<void()>> changes = {
        [&] { Stroke(2); },                   // screen 1
        [&] { project.InsertScreen(2); },     // a new screen 2, edited
        [&] { Stroke(3); },                   // on the new screen
        [&] { project.MoveScreen(2, 0); },    // the new screen to the top
        [&] { Stroke(4); },                   // on it again, now screen 0
        [&] { project.DeleteScreen(2); },     // screen 1 of the start goes; screen 2 is edited
    };
    for (const auto& change : changes) {
        change();
        states.push_back(StateOf(project));
    }
    for (std::size_t k = states.size() - 1; k > 0; --k) {
        ASSERT_TRUE(project.Undo()) << k;
        EXPECT_EQ(WithoutRedo(StateOf(project)), WithoutRedo(states[k - 1])) << k;
    }
    EXPECT_TRUE(project.Undo()) << "the stroke made on screen 1 before all of it";
    EXPECT_EQ(project.UndoCount(), 0);
    EXPECT_FALSE(project.Undo());
    EXPECT_TRUE(project.Redo());
    EXPECT_EQ(WithoutRedo(StateOf(project)), WithoutRedo(states[0]));
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(project.Redo()) << k;
        EXPECT_EQ(WithoutRedo(StateOf(project)), WithoutRedo(states[k])) << k;
    }
    EXPECT_FALSE(project.CanRedo());
}

// The frames of an animation fill the edited screen, one step of its own, and the screens appended
// are one step of the list before what was drawn on them.
TEST_F(Timeline, FramesAppendedGoWithTheUndoAfterTheFirstScreensFill)
{
    Make(3);
    project.SetCurrent(2);
    const SetState before = StateOf(project);
    project.FillScreens(2, 3, [](int, std::span<COLORREF, kScreenPixels> screen) { screen[5] = LedPalette[3]; });
    const SetState after = StateOf(project);
    ASSERT_TRUE(project.Undo());
    EXPECT_EQ(project.Count(), 5) << "the first screen's fill first";
    ASSERT_TRUE(project.Undo());
    EXPECT_EQ(WithoutRedo(StateOf(project)), WithoutRedo(before));
    ASSERT_TRUE(project.Redo());
    ASSERT_TRUE(project.Redo());
    EXPECT_EQ(StateOf(project), after);
}

TEST_F(Timeline, ANewChangeOfEitherKindDropsWhatWasToRedo)
{
    Make(2);
    Draw(0, 2);
    project.Undo();
    ASSERT_EQ(project.RedoCount(), 1);
    project.InsertScreen(1);
    project.SetCurrent(0);
    EXPECT_EQ(project.RedoCount(), 0) << "a change of the list drops the strokes' redo steps";
    EXPECT_FALSE(project.CanRedo());

    ASSERT_TRUE(project.Undo());
    ASSERT_EQ(project.Count(), 2) << "the insertion came after the stroke left on screen 0";
    EXPECT_TRUE(project.CanRedo());
    Stroke(5);
    EXPECT_FALSE(project.CanRedo()) << "a stroke drops the list's redo steps";
    EXPECT_EQ(project.Count(), 2);
}

// The strokes made on a screen before a change of the list are still taken back where the screen
// is then, also a deleted screen put back by Undo, all ten of them.
TEST_F(Timeline, AScreenBroughtBackKeepsItsTenStrokes)
{
    Make(3);
    Draw(1, 11);
    const Bytes afterFirstStroke = StateOf(project).undo[1][0];
    project.DeleteScreen(1);
    project.DeleteScreen(0);
    ASSERT_TRUE(project.Undo());
    ASSERT_TRUE(project.Undo());
    ASSERT_EQ(project.Current(), 1);
    for (int k = 0; k < 10; ++k)
        ASSERT_TRUE(project.Undo()) << k;
    EXPECT_EQ(StateOf(project).screens[1], afterFirstStroke);
    EXPECT_FALSE(project.Undo());
}

TEST_F(Timeline, TheNewestTenListChangesAreKeptAndOpeningAProjectForgetsThem)
{
    Make(1);
    for (int k = 0; k < 12; ++k)
        project.InsertScreen(0);
    int undone = 0;
    while (project.Undo())
        ++undone;
    EXPECT_EQ(undone, 10);
    EXPECT_EQ(project.Count(), 3);

    project.Clear();
    ASSERT_TRUE(project.CanUndo());
    project.ReplaceScreens([](CCBmpData& screens) { screens.SetCount(2); });
    EXPECT_FALSE(project.CanUndo());
    EXPECT_FALSE(project.CanRedo());
}

} // namespace
