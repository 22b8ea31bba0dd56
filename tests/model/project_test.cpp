/*
 * Tests Project, which owns the screen set, the edited screen, an undo and redo history for each
 * screen, the saved state that Modified compares against, the direction and path, and a list of
 * observers. Recorder logs each notice together with the count and the current screen at that
 * moment, so a test can check the order of notices. That order is: ProjectChanging, which has no
 * kind, before the set or the edited screen changes; then a notice of the change's kind once it is
 * made; then Current where the editor must load the screen again. A command that cannot run
 * changes nothing and tells nothing.
 */
#include "model/project.h"

#include "model/led_palette.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using Kind = ProjectChange::Kind;

// One thing an observer was told, with the number of screens and the edited one at that moment;
// a notice before a change has no kind.
struct Told {
    std::optional<Kind> kind;
    int index = -1;
    int to = -1;
    int count = 0;
    int current = -1;

    bool operator==(const Told&) const = default;
};

// Lets googletest print a Told value in failure messages.
void PrintTo(const Told& t, std::ostream* out)
{
    if (!t.kind)
        *out << "changing";
    else
        *out << "kind " << static_cast<int>(*t.kind) << " " << t.index << "->" << t.to;
    *out << " of " << t.count << " at " << t.current;
}

class Recorder : public ProjectObserver {
public:
    explicit Recorder(const Project& project) : m_project(project) {}
    std::vector<Told> told;

    // Reads the count and the current screen when the notice arrives, so a changing notice records
    // the state before the change.
    void ProjectChanging() override { told.push_back({std::nullopt, -1, -1, m_project.Count(), m_project.Current()}); }
    void ProjectChanged(const ProjectChange& change) override
    {
        told.push_back({change.kind, change.index, change.to, m_project.Count(), m_project.Current()});
    }
    // Returns the notices so far and empties the log.
    std::vector<Told> Take() { return std::exchange(told, {}); }

private:
    const Project& m_project;
};

constexpr Told Changing(int count, int current)
{
    return {std::nullopt, -1, -1, count, current};
}

// A project of n screens, screen i marked by its first byte i + 1, saved that way.
class ProjectTest : public testing::Test {
protected:
    Project project;
    Recorder recorder{project};

    // The recorder is added after MarkSaved, so the notices from setting up are not logged.
    void Make(int n)
    {
        project.ReplaceScreens([n](CCBmpData& screens) {
            screens.SetCount(n);
            for (int i = 0; i < n; ++i)
                screens.Screen(i)[0] = static_cast<std::uint8_t>(i + 1);
        });
        project.MarkSaved();
        project.AddObserver(&recorder);
    }
    int Mark(int i) const { return project.Screens().Screen(i)[0]; }
    std::vector<int> Marks() const
    {
        std::vector<int> marks;
        for (int i = 0; i < project.Count(); ++i)
            marks.push_back(Mark(i));
        return marks;
    }
    // The edited screen with its first LED in palette colour `colour`.
    void Draw(int colour)
    {
        // Copies the edited screen's colours, changes its first LED and writes the whole screen
        // back.
        std::vector<COLORREF> colours = project.CurrentScreenColors();
        colours[0] = LedPalette[static_cast<std::size_t>(colour)];
        project.SetCurrentScreenPixels(colours.data());
    }
};

TEST_F(ProjectTest, StartsWithOneBlackScreenEditedAndSaved)
{
    EXPECT_EQ(project.Count(), 1);
    EXPECT_EQ(project.Current(), 0);
    EXPECT_EQ(project.CurrentScreenColors(), std::vector<COLORREF>(kScreenPixels, LedPalette[0]));
    EXPECT_FALSE(project.Modified());
    EXPECT_EQ(project.Direction(), 0);
    EXPECT_TRUE(project.Path().empty());
}

// Every command of the list, what it does to the set and the edited screen, and what it tells:
// a notice before anything changes where a pending selection must be laid down, the change once it
// is made, then the edited screen where the editor is to load it again.
TEST_F(ProjectTest, EveryCommandTellsWhatChangedOnceItIsMade)
{
    Make(3);
    struct Step {
        const char* what;
        std::function<void()> run;
        std::vector<int> marks;
        int current;
        std::vector<Told> told;
    };
    // Screen i's mark of i + 1 is its first byte, which holds pixel 0's three-bit palette index,
    // so drawing LedPalette[7] gives a mark of 7. A stroke and a move tell no changing notice. An
    // inserted or pasted screen becomes the edited one. Deleting the last screen moves the edit to
    // the one before it. Clearing, or deleting the only screen, leaves one black screen.
    const std::vector<Step> steps = {
        {"a stroke", [&] { Draw(7); }, {7, 2, 3}, 0, {{Kind::Content, 0, -1, 3, 0}, {Kind::Modified, -1, -1, 3, 0}}},
        {"move down", [&] { project.MoveScreen(0, 1); }, {2, 7, 3}, 1, {{Kind::Moved, 0, 1, 3, 1}}},
        {"insert before", [&] { project.InsertScreen(1); }, {2, 0, 7, 3}, 1,
         {Changing(3, 1), {Kind::Inserted, 1, -1, 4, 1}, {Kind::Current, 1, -1, 4, 1}}},
        {"append", [&] { project.InsertScreen(4); }, {2, 0, 7, 3, 0}, 4,
         {Changing(4, 1), {Kind::Inserted, 4, -1, 5, 4}, {Kind::Current, 4, -1, 5, 4}}},
        {"delete the last", [&] { project.DeleteScreen(4); }, {2, 0, 7, 3}, 3,
         {Changing(5, 4), {Kind::Deleted, 4, -1, 4, 3}, {Kind::Current, 3, -1, 4, 3}}},
        {"paste", [&] { project.PasteScreen(0, std::vector<std::uint8_t>{9}); }, {9, 2, 0, 7, 3}, 0,
         {Changing(4, 3), {Kind::Inserted, 0, -1, 5, 0}, {Kind::Current, 0, -1, 5, 0}}},
        {"choose a screen", [&] { project.SetCurrent(2); }, {9, 2, 0, 7, 3}, 2,
         {Changing(5, 0), {Kind::Current, 2, -1, 5, 2}}},
        {"clear", [&] { project.Clear(); }, {0}, 0,
         {Changing(5, 2), {Kind::Replaced, -1, -1, 1, 0}, {Kind::Current, 0, -1, 1, 0}}},
        {"delete the only screen", [&] { project.DeleteScreen(0); }, {0}, 0,
         {Changing(1, 0), {Kind::Replaced, -1, -1, 1, 0}, {Kind::Current, 0, -1, 1, 0}}},
    };
    // The steps share one project, and each starts from the state the one before left.
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(Marks(), step.marks) << step.what;
        EXPECT_EQ(project.Current(), step.current) << step.what;
        EXPECT_EQ(recorder.Take(), step.told) << step.what;
    }
}

TEST_F(ProjectTest, CommandsThatCannotRunChangeAndTellNothing)
{
    // With the set full, inserting and pasting return -1. Deleting at kMaxScreens is out of range,
    // and moving to the same or an out-of-range index is refused. There is no history to undo or
    // redo.
    Make(kMaxScreens);
    EXPECT_EQ(project.InsertScreen(0), -1);
    EXPECT_EQ(project.PasteScreen(0, std::vector<std::uint8_t>(3072, 1)), -1);
    EXPECT_FALSE(project.DeleteScreen(kMaxScreens));
    EXPECT_FALSE(project.MoveScreen(3, 3));
    EXPECT_FALSE(project.MoveScreen(0, kMaxScreens));
    EXPECT_FALSE(project.Redo());
    EXPECT_FALSE(project.UndoStep(true));
    EXPECT_EQ(project.Count(), kMaxScreens);
    EXPECT_TRUE(recorder.told.empty());
}

TEST_F(ProjectTest, ModifiedFollowsTheChangesAndTheLastSave)
{
    // Modified compares the content and direction with the saved state, so undoing a change or
    // drawing it back clears it. Screen 0 was saved with mark 1, palette index 1, which is why
    // Draw(1) restores it.
    Make(2);
    const auto modifiedAfter = [&](const std::function<void()>& change) {
        change();
        return project.Modified();
    };
    EXPECT_TRUE(modifiedAfter([&] { project.PushUndo(); Draw(3); }));
    EXPECT_FALSE(modifiedAfter([&] { project.UndoStep(true); })) << "undone back to the saved screen";
    EXPECT_TRUE(modifiedAfter([&] { project.Redo(); }));
    EXPECT_FALSE(modifiedAfter([&] { Draw(1); })) << "drawn back as it was";
    EXPECT_TRUE(modifiedAfter([&] { project.SetDirection(1); })) << "the direction counts";
    EXPECT_FALSE(modifiedAfter([&] { project.SetDirection(0); }));
    EXPECT_TRUE(modifiedAfter([&] { project.MoveScreen(0, 1); }));
    EXPECT_FALSE(modifiedAfter([&] { project.MoveScreen(1, 0); }));
    EXPECT_TRUE(modifiedAfter([&] { project.InsertScreen(2); }));
    EXPECT_FALSE(modifiedAfter([&] { project.DeleteScreen(2); }));
    EXPECT_TRUE(modifiedAfter([&] { project.Clear(); }));
    EXPECT_FALSE(modifiedAfter([&] { project.MarkSaved(); })) << "saved";
    EXPECT_FALSE(modifiedAfter([&] { project.SetPath(u"/p/show.Bin"); })) << "a name is no change";
    EXPECT_FALSE(modifiedAfter([&] { project.ReplaceScreens([](CCBmpData& screens) { screens.SetCount(0); }); }))
        << "an empty set counts as unmodified";

    // Told after the change that flipped it, and only then.
    std::vector<Kind> kinds;
    // Each SetDirection tells Direction before Modified. SetPath and the empty replace leave the
    // flag false and tell neither.
    for (const Told& t : recorder.told)
        if (t.kind == Kind::Modified || t.kind == Kind::Direction)
            kinds.push_back(*t.kind);
    const Kind M = Kind::Modified;
    const Kind D = Kind::Direction;
    EXPECT_EQ(kinds, (std::vector<Kind>{M, M, M, M, D, M, D, M, M, M, M, M, M, M}));
}

TEST_F(ProjectTest, AFileThatIsNotExactlyWhatWouldBeSavedStaysModifiedUntilSaved)
{
    Make(1);
    // Marking saved with false keeps Modified true, even when the content is drawn back, until a
    // plain MarkSaved.
    project.MarkSaved(false);
    EXPECT_TRUE(project.Modified());
    Draw(1);
    Draw(0);
    EXPECT_TRUE(project.Modified());
    project.MarkSaved();
    EXPECT_FALSE(project.Modified());
}

// MarkSavedAs takes a file's screen set as the saved state. Setting screen 1 to 2 matches that
// file, and the true flag marks it saved for the other direction.
TEST_F(ProjectTest, RecoveredWorkCountsItsChangesFromTheSavedFile)
{
    Make(2);
    CCBmpData file;
    file.SetCount(2);
    file.Screen(0)[0] = 1;
    file.Screen(1)[0] = 2;
    project.SetScreen(1, std::vector<std::uint8_t>{5});
    project.MarkSavedAs(file, false);
    EXPECT_TRUE(project.Modified());
    project.SetScreen(1, std::vector<std::uint8_t>{2});
    EXPECT_FALSE(project.Modified());
    project.MarkSavedAs(file, true);
    EXPECT_TRUE(project.Modified()) << "saved for the other direction";
}

TEST_F(ProjectTest, EachScreenKeepsItsOwnUndoWhereverItMoves)
{
    Make(3);
    project.SetCurrent(1);
    // PushUndo returns the new undo count, or 0 when the newest step already equals the screen.
    EXPECT_EQ(project.PushUndo(), 1);
    Draw(5);
    EXPECT_EQ(project.PushUndo(), 2);
    EXPECT_EQ(project.PushUndo(), 0) << "the newest step holds this screen already";
    EXPECT_TRUE(project.TopEqualsCurrent());

    project.SetCurrent(0);
    EXPECT_EQ(project.UndoCount(), 0);
    EXPECT_FALSE(project.UndoStep(true));

    // The move gives the order 5, 3, 1, so the screen with the history is now at index 0.
    project.MoveScreen(0, 2);
    project.SetCurrent(0);
    EXPECT_EQ(project.UndoCount(), 2) << "the history went with its screen";
    recorder.told.clear();
    // Dropping the newest step, which holds 5, leaves the step holding the original 2 to be
    // applied.
    project.UndoStep(false);
    EXPECT_TRUE(recorder.told.empty()) << "a step dropped without being applied changes nothing";
    EXPECT_TRUE(project.UndoStep(true));
    EXPECT_EQ(Mark(0), 2);
    EXPECT_EQ(project.RedoCount(), 1);
    EXPECT_EQ(recorder.Take(), (std::vector<Told>{Changing(3, 0), {Kind::Content, 0, -1, 3, 0},
                                                  {Kind::Current, 0, -1, 3, 0}}));
    EXPECT_TRUE(project.Redo());
    EXPECT_EQ(Mark(0), 5);

    // Nothing is edited: the history of no screen is touched.
    project.SetCurrent(-1);
    EXPECT_EQ(project.PushUndo(), 0);
    EXPECT_FALSE(project.Redo());
    EXPECT_FALSE(project.HasScreen());
    Draw(1);
    EXPECT_EQ(project.CurrentScreenColors()[0], LedPalette[5]) << "the first screen stands in, unchanged";
}

TEST_F(ProjectTest, FramesFillScreensFromTheFirstAndAppendUpToTheLimit)
{
    Make(kMaxScreens - 1);
    // From index kMaxScreens - 2, only two of the five frames fit: one overwrites the existing
    // screen and one is appended. Each gets one undo step, and the edit moves to the first screen
    // filled.
    const int filled = project.FillScreens(kMaxScreens - 2, 5, [](int k, std::span<COLORREF, kScreenPixels> screen) {
        screen[0] = LedPalette[static_cast<std::size_t>(k + 1)];
    });
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(project.Count(), kMaxScreens);
    EXPECT_EQ(project.Current(), kMaxScreens - 2);
    const auto first = [&](int i) { return project.Screens().GetPixelColor(0, 0, project.Screens().Screen(i)); };
    EXPECT_EQ(first(kMaxScreens - 2), LedPalette[1]);
    EXPECT_EQ(first(kMaxScreens - 1), LedPalette[2]);
    EXPECT_EQ(project.Screens().Undo(kMaxScreens - 2)->undoCount, 1);
    EXPECT_EQ(project.Screens().Undo(kMaxScreens - 1)->undoCount, 1);
    const int last = kMaxScreens - 1;
    EXPECT_EQ(recorder.Take(),
              (std::vector<Told>{Changing(last, 0),
                                 {Kind::Content, last - 1, -1, last, last - 1},
                                 {Kind::Modified, -1, -1, last, last - 1},
                                 {Kind::Inserted, last, -1, last + 1, last - 1},
                                 {Kind::Content, last, -1, last + 1, last - 1},
                                 {Kind::Current, last - 1, -1, last + 1, last - 1}}));
}

TEST_F(ProjectTest, AnyNumberOfObserversAreToldInTurnUntilTheyLeave)
{
    Make(1);
    Recorder second(project);
    // Adding the same observer twice registers it once.
    project.AddObserver(&second);
    project.AddObserver(&second);
    // The first stroke tells Content and Modified; the second tells only Content, since the
    // project is already modified.
    Draw(2);
    EXPECT_EQ(recorder.told, second.told);
    EXPECT_EQ(second.told.size(), 2u) << "added once";
    project.RemoveObserver(&recorder);
    Draw(3);
    EXPECT_EQ(second.told.size(), 3u);
    EXPECT_EQ(recorder.told.size(), 2u);
}

} // namespace
