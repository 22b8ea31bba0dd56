/*
 * Checks the free undo functions over an UndoRecord that holds at most ten steps. PushUndo saves a
 * screen as a step and returns the count, or 0 when it records nothing. UndoStep either restores
 * the newest step or only drops it, and Redo walks forward again. Each test zeroes the record
 * first and calls these functions on the fixture's screen, pushing a step before every change as
 * Edit does.
 */
#include "model/undo_history.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

namespace {

using Screen = std::array<std::uint8_t, kPackedScreenBytes>;

// Every byte holds the mark, so two screens compare equal exactly when their marks match.
Screen Marked(int mark)
{
    Screen screen{};
    screen.fill(static_cast<std::uint8_t>(mark));
    return screen;
}

class UndoHistory : public ::testing::Test {
protected:
    std::unique_ptr<UndoRecord> record = std::make_unique<UndoRecord>();
    Screen screen = Marked(0);

    // Each test starts from a record with no undo steps and nothing to redo.
    void SetUp() override { std::memset(record.get(), 0, sizeof(UndoRecord)); }

    // An edit: the step first, then the change.
    int Edit(int mark)
    {
        // Pushes before changing, so the step holds the screen from before this mark.
        const int count = PushUndo(*record, screen);
        screen = Marked(mark);
        return count;
    }
};

TEST_F(UndoHistory, ElevenEditsKeepTenStepsAndTenUndosReachTheFirstEdit)
{
    // Edit(1) saved Marked(0) and Edit(11) saved Marked(10); the 11th push drops the oldest step,
    // so Marked(1) through Marked(10) remain.
    for (int mark = 1; mark <= 11; ++mark)
        EXPECT_EQ(Edit(mark), std::min(mark, 10));
    for (int expected = 10; expected >= 1; --expected) {
        ASSERT_TRUE(UndoStep(*record, screen, true));
        EXPECT_EQ(screen, Marked(expected));
    }
    EXPECT_FALSE(UndoStep(*record, screen, true));
    EXPECT_EQ(screen, Marked(1)) << "the blank screen before the first edit is gone";
    // Each of the ten undone steps moved onto the redo side.
    EXPECT_EQ(record->redoCount, 10);
}

TEST_F(UndoHistory, RedoWalksForwardAgainAndANewEditEndsIt)
{
    Edit(1);
    Edit(2);
    Edit(3);
    ASSERT_TRUE(UndoStep(*record, screen, true));
    ASSERT_TRUE(UndoStep(*record, screen, true));
    EXPECT_EQ(screen, Marked(1));
    // Undo steps left: Marked(0) and Marked(1); redo: Marked(3).
    ASSERT_TRUE(Redo(*record, screen));
    EXPECT_EQ(screen, Marked(2));
    EXPECT_EQ(record->undoCount, 2);
    EXPECT_EQ(record->redoCount, 1);

    // A new push clears everything that could be redone.
    Edit(7);
    EXPECT_EQ(record->redoCount, 0);
    EXPECT_FALSE(Redo(*record, screen));
    EXPECT_EQ(screen, Marked(7));
    // Edit(7) saved the screen from before it, Marked(2).
    ASSERT_TRUE(UndoStep(*record, screen, true));
    EXPECT_EQ(screen, Marked(2));
}

TEST_F(UndoHistory, AStepEqualToTheNewestIsNotRecordedTwice)
{
    EXPECT_EQ(Edit(1), 1);
    // The screen is now Marked(1), which differs from the saved Marked(0), so it is recorded; the
    // next push of the same screen records nothing and returns 0.
    EXPECT_EQ(PushUndo(*record, screen), 2);
    EXPECT_TRUE(TopEqualsCurrent(*record, screen));
    EXPECT_EQ(PushUndo(*record, screen), 0);
    EXPECT_EQ(record->undoCount, 2);

    // Full: the equal newest step is still not recorded again, and no slot is lost.
    for (int mark = 2; mark <= 10; ++mark)
        Edit(mark);  // the first of these records nothing: the screen still equals the newest step
    ASSERT_EQ(record->undoCount, 10);
    // The full record's newest step is Marked(9) and the screen is Marked(10), so this push drops
    // the oldest step and the count stays at 10.
    EXPECT_EQ(PushUndo(*record, screen), 10);
    EXPECT_EQ(PushUndo(*record, screen), 0);
}

TEST_F(UndoHistory, DroppingAStepLeavesTheScreenAndFreesTheSlot)
{
    Edit(1);
    Edit(2);
    // Passing false removes the newest step without writing it into the screen.
    ASSERT_TRUE(UndoStep(*record, screen, false));
    EXPECT_EQ(screen, Marked(2));
    EXPECT_EQ(record->undoCount, 1);
    EXPECT_EQ(record->redoCount, 0);
    // Edit(3) saves Marked(2) into the slot that was just freed.
    EXPECT_EQ(Edit(3), 2) << "the freed slot is used again";
    ASSERT_TRUE(UndoStep(*record, screen, true));
    EXPECT_EQ(screen, Marked(2));
}

TEST_F(UndoHistory, NothingToUndoOrRedoChangesNothing)
{
    EXPECT_FALSE(TopEqualsCurrent(*record, screen));
    EXPECT_FALSE(UndoStep(*record, screen, true));
    EXPECT_FALSE(Redo(*record, screen));
    EXPECT_EQ(screen, Marked(0));
}

// A record with slot numbers out of range (it never is, but it is plain memory) is not followed
// outside its ten slots.
TEST_F(UndoHistory, SlotNumbersOutOfRangeAreNotFollowed)
{
    // Entries in undoOrder and redoStack are slot numbers; 12 and -3 lie outside the ten slots,
    // and the bad redo entry is removed as well as refused.
    record->undoCount = 1;
    record->undoOrder[0] = 12;
    EXPECT_FALSE(TopEqualsCurrent(*record, screen));
    EXPECT_FALSE(UndoStep(*record, screen, true));
    record->redoCount = 1;
    record->redoStack[0] = -3;
    EXPECT_FALSE(Redo(*record, screen));
    EXPECT_EQ(record->redoCount, 0);
    EXPECT_EQ(screen, Marked(0));
}

} // namespace
