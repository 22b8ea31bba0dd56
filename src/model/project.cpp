/*
 * Carries out every change to the screens and tells the observers of it. Each command calls
 * Changing first, then changes m_screens, stamps and records the step, and then announces it.
 * Whether the project is modified is recomputed from per-screen comparisons against the copy kept
 * in m_saved. Strokes live in each screen's UndoRecord with their ticks in its StepStamps, while
 * list changes are ListSteps in m_history. Both take ticks of m_clock, and Undo and Redo compare
 * those ticks to pick whichever kind is newer.
 */
#include "model/project.h"

#include "model/render_square.h"
#include "model/undo_history.h"
#include "platform/surface.h"
#include "platform/surface_copy.h"

#include <algorithm>
#include <cstring>

Project::Project(const ScreenFormat& format)
    : m_screens(format)
{
    m_screens.SetCount(1);
    m_screens.m_nCurIndex = 0;
    // The starting state counts as saved: Keep copies the one screen, so Modified starts false.
    Keep(m_screens, false, true);
}

void Project::AddObserver(ProjectObserver* observer)
{
    // Null and duplicate observers are ignored, so each one is told once per change.
    if (observer && std::ranges::find(m_observers, observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Project::RemoveObserver(ProjectObserver* observer)
{
    std::erase(m_observers, observer);
}

void Project::SetCurrent(int i)
{
    // Observers hear ProjectChanging before the index moves.
    Changing();
    m_screens.m_nCurIndex = i;
    Tell(ProjectChange::Kind::Current, i);
}

std::vector<COLORREF> Project::CurrentScreenColors() const
{
    // A negative Current reads screen 0; when Screen gives no bytes, the result is empty.
    const std::uint8_t* packed = m_screens.Screen(std::max(Current(), 0));
    if (!packed)
        return {};
    std::vector<COLORREF> colours(kScreenPixels);
    m_screens.UnpackPixels(packed, colours.data());
    return colours;
}

int Project::InsertScreen(int at)
{
    if (Count() >= kMaxScreens)
        return -1;
    // For example, with 5 screens at = 9 appends at 5, and at = −2 inserts at 0.
    const int index = std::clamp(at, 0, Count());
    std::vector<ParkedScreen> screen;
    screen.emplace_back(m_screens.ScreenBytes());
    // No screen leaves and one comes, and the new screen is the one edited.
    ExchangeScreens(index, 0, std::move(screen), index);
    return index;
}

int Project::PasteScreen(int at, std::span<const std::uint8_t> block)
{
    if (Count() >= kMaxScreens)
        return -1;
    const int index = std::clamp(at, 0, Count());
    std::vector<ParkedScreen> screen;
    screen.emplace_back(m_screens.ScreenBytes(), block);
    ExchangeScreens(index, 0, std::move(screen), index);
    return index;
}

bool Project::DeleteScreen(int i)
{
    // With no screens, any i goes on to Clear.
    if (Count() > 0 && !m_screens.IsValidIndex(i))
        return false;
    if (Count() <= 1) {
        Clear();
        return true;
    }
    // Deleting 4 of 5 edits min(4, 3) = 3, the new last; deleting 1 of 5 edits 1, the screen that
    // followed.
    ExchangeScreens(i, 1, {}, std::min(i, Count() - 2));
    return true;
}

bool Project::MoveScreen(int from, int to)
{
    if (!m_screens.IsValidIndex(from) || !m_screens.IsValidIndex(to) || from == to)
        return false;
    // A move is a change of its own, so every redo goes, of the list and of each screen.
    DropRedo();
    ListStep step{.kind = ListStep::Kind::Move, .at = from, .to = to, .parked = {}, .currentBefore = Current(),
                  .currentAfter = to};
    ApplyListStep(step, m_screens, true);
    // The editor still shows the same screen, now at its new place.
    m_screens.m_nCurIndex = to;
    // Ticked after the move, so the step is newer than every stroke already recorded.
    step.stamp = ++m_clock;
    m_history.Record(std::move(step));
    SetChanged(ProjectChange::Kind::Moved, from, to);
    return true;
}

void Project::Clear()
{
    std::vector<ParkedScreen> screen;
    screen.emplace_back(m_screens.ScreenBytes());
    // All screens leave and one black screen comes, as a single list step Undo can take back.
    ExchangeScreens(0, Count(), std::move(screen), 0);
}

void Project::ReplaceScreens(const std::function<void(CCBmpData&)>& load, int current)
{
    Changing();
    load(m_screens);
    // The list's history belongs to the old set and goes with it.
    m_history.Clear();
    // For example, current 7 with 3 screens loaded edits 0; with none loaded, −1.
    const int edited = m_screens.IsValidIndex(current) ? current : (Count() > 0 ? 0 : -1);
    m_screens.m_nCurIndex = edited;
    SetChanged(ProjectChange::Kind::Replaced);
    Tell(ProjectChange::Kind::Current, edited);
}

int Project::FillScreens(int first, int count,
                         const std::function<void(int k, std::span<COLORREF, kScreenPixels> screen)>& fill)
{
    Changing();
    const int before = Current();
    const int countBefore = Count();
    // List redo is dropped only when screens will be appended: with 4 screens, first 2 and count
    // 3, min(5, kMaxScreens) = 5 exceeds 4.
    if (count > 0 && std::min(first + count, kMaxScreens) > countBefore)
        DropRedo();
    // The screens appended come before what is drawn on them.
    const std::uint64_t appended = ++m_clock;
    m_screens.m_nCurIndex = first;
    std::vector<COLORREF> colours(kScreenPixels);
    int filled = 0;
    // The loop stops at kMaxScreens, so the result can be less than count.
    for (; filled < count && first + filled < kMaxScreens; ++filled) {
        const int index = first + filled;
        if (index >= Count()) {
            m_screens.InsertScreen(Count());
            SetChanged(ProjectChange::Kind::Inserted, index);
        }
        const std::span<std::uint8_t> packed = ScreenBytes(index);
        // The screen as it was before `fill` is pushed, so one Undo on it restores that state.
        PushScreenUndo(index);
        m_screens.UnpackPixels(packed.data(), colours.data());
        fill(filled, std::span<COLORREF, kScreenPixels>(colours.data(), kScreenPixels));
        m_screens.PackPixels(colours.data(), packed.data());
        ContentChanged(index);
    }
    if (Count() > countBefore)
        m_history.Record({.at = countBefore, .inSet = Count() - countBefore, .parked = {}, .currentBefore = before,
                          .currentAfter = first, .stamp = appended});
    Tell(ProjectChange::Kind::Current, first);
    return filled;
}

void Project::SetScreen(int i, std::span<const std::uint8_t> packed)
{
    const std::span<std::uint8_t> screen = ScreenBytes(i);
    if (screen.empty())
        return;
    // A short block overwrites only the screen's beginning; a longer one stops at the screen's
    // size.
    std::memcpy(screen.data(), packed.data(), std::min(packed.size(), screen.size()));
    ContentChanged(i);
}

int Project::PushUndo()
{
    return PushScreenUndo(Current());
}

bool Project::Undo()
{
    // A newest step equal to the screen is dropped unapplied, and then the order is asked again,
    // because the newest stroke's tick has changed.
    if (!ListUndoComesFirst() && TopEqualsCurrent())
        UndoStep(false);
    return ListUndoComesFirst() ? TakeListStepBack() : UndoStep(true);
}

bool Project::Redo()
{
    if (ListRedoComesFirst())
        return MakeListStepAgain();
    UndoRecord* record = m_screens.Undo(Current());
    if (!record || record->redoCount <= 0)
        return false;
    Changing();
    ::Redo(*record, ScreenBytes(Current()));
    ContentChanged(Current());
    Tell(ProjectChange::Kind::Current, Current());
    return true;
}

bool Project::CanUndo() const
{
    // True when either branch of Undo has something to take back.
    return UndoCount() > 0 || m_history.NextUndo();
}

bool Project::CanRedo() const
{
    return RedoCount() > 0 || m_history.NextRedo();
}

bool Project::UndoStep(bool apply)
{
    UndoRecord* record = m_screens.Undo(Current());
    if (!record || record->undoCount <= 0)
        return false;
    // Without apply, only the step goes and no observer is told.
    if (!apply)
        return ::UndoStep(*record, ScreenBytes(Current()), false);
    Changing();
    ::UndoStep(*record, ScreenBytes(Current()), true);
    ContentChanged(Current());
    Tell(ProjectChange::Kind::Current, Current());
    return true;
}

bool Project::TopEqualsCurrent() const
{
    const UndoRecord* record = m_screens.Undo(Current());
    const std::uint8_t* packed = m_screens.Screen(Current());
    return record && ::TopEqualsCurrent(*record, std::span<const std::uint8_t>(packed, m_screens.ScreenBytes()));
}

int Project::UndoCount() const
{
    const UndoRecord* record = m_screens.Undo(Current());
    return record ? record->undoCount : 0;
}

int Project::RedoCount() const
{
    const UndoRecord* record = m_screens.Undo(Current());
    return record ? record->redoCount : 0;
}

void Project::SetCurrentScreenPixels(const COLORREF* colours)
{
    const std::span<std::uint8_t> packed = ScreenBytes(Current());
    if (packed.empty())
        return;
    m_screens.PackPixels(colours, packed.data());
    ContentChanged(Current());
}

void Project::RenderCurrentSquare(const SquareClip& clip, Surface& picture) const
{
    SquarePicture square;
    if (!RenderSquare(m_screens, -1, clip, square))
        return;
    Surface drawn(kThumbSize, kThumbSize);
    std::copy(square.begin(), square.end(), drawn.Pixels().begin());
    // The clip is inclusive, hence the +1 on right and bottom; cutting the rectangle to the
    // thumb's bounds keeps the copy inside `drawn`.
    BlockCopy(picture, {0, 0}, drawn, Rect{clip.left, clip.top, clip.right + 1, clip.bottom + 1}.Intersect(drawn.Bounds()));
}

void Project::SetDirection(int direction)
{
    if (direction == m_nDirection)
        return;
    m_nDirection = direction;
    // Announce is used because the direction counts toward Modified.
    Announce(ProjectChange::Kind::Direction);
}

void Project::SetPath(std::u16string path)
{
    if (path == m_path)
        return;
    m_path = std::move(path);
    // The path does not count toward Modified, so Tell is enough.
    Tell(ProjectChange::Kind::Path);
}

void Project::MarkSaved(bool fileMatches)
{
    Keep(m_screens, CounterClockwise(), fileMatches);
    UpdateModified();
}

void Project::MarkSavedAs(const CCBmpData& screens, bool counterClockwise, bool fileMatches)
{
    Keep(screens, counterClockwise, fileMatches);
    UpdateModified();
}

void Project::ExchangeScreens(int at, int leaving, std::vector<ParkedScreen> coming, int current)
{
    Changing();
    const int comingCount = static_cast<int>(coming.size());
    DropRedo();
    ListStep step{.at = at, .inSet = leaving, .parked = std::move(coming), .currentBefore = Current(), .currentAfter = current};
    // When ApplyListStep fails, nothing is recorded and the edited index stays.
    if (!ApplyListStep(step, m_screens, true))
        return;
    m_screens.m_nCurIndex = current;
    step.stamp = ++m_clock;
    m_history.Record(std::move(step));
    // NextUndo is the step just recorded; comingCount was read before `coming` moved into it.
    TellListStep(*m_history.NextUndo(), leaving, comingCount, true);
}

void Project::DropRedo()
{
    m_history.DropRedo();
    // Every screen's redo count is zeroed, so no stroke is redone over a changed list.
    for (int i = 0; i < Count(); ++i)
        m_screens.Undo(i)->redoCount = 0;
}

void Project::TellListStep(const ListStep& step, int leaving, int coming, bool forward)
{
    using Kind = ProjectChange::Kind;
    if (step.kind == ListStep::Kind::Move)
        SetChanged(Kind::Moved, forward ? step.at : step.to, forward ? step.to : step.at);
    else if (leaving == 0 && coming == 1)
        SetChanged(Kind::Inserted, step.at);
    else if (leaving == 1 && coming == 0)
        SetChanged(Kind::Deleted, step.at);
    else
        SetChanged(Kind::Replaced);
    Tell(Kind::Current, Current());
}

bool Project::TakeListStepBack()
{
    const ListStep* next = m_history.NextUndo();
    // Reached only when ListUndoComesFirst found a step. The counts are read before m_history.Undo
    // works on it.
    const int leaving = next->inSet;
    const int coming = static_cast<int>(next->parked.size());
    Changing();
    const ListStep* step = m_history.Undo(m_screens);
    if (!step)
        return false;
    // A moved screen is edited at its old place again, as it was edited when it moved.
    m_screens.m_nCurIndex = step->kind == ListStep::Kind::Move ? step->at : step->currentBefore;
    TellListStep(*step, leaving, coming, false);
    return true;
}

bool Project::MakeListStepAgain()
{
    // Reached only when ListRedoComesFirst found a step.
    const ListStep* next = m_history.NextRedo();
    const int leaving = next->inSet;
    const int coming = static_cast<int>(next->parked.size());
    Changing();
    const ListStep* step = m_history.Redo(m_screens);
    if (!step)
        return false;
    m_screens.m_nCurIndex = step->currentAfter;
    TellListStep(*step, leaving, coming, true);
    return true;
}

bool Project::ListUndoComesFirst() const
{
    const ListStep* step = m_history.NextUndo();
    const UndoRecord* record = m_screens.Undo(Current());
    // With no stroke to take back, the list goes first whenever it has a step.
    if (!step || !record || record->undoCount <= 0)
        return step != nullptr;
    // The newest stroke is the last entry of undoOrder. For example, a list tick of 12 against a
    // stroke tick of 9 undoes the list first.
    return step->stamp > StampOf(record->undoOrder[std::min<int>(record->undoCount, kUndoSlots) - 1]);
}

bool Project::ListRedoComesFirst() const
{
    const ListStep* step = m_history.NextRedo();
    const UndoRecord* record = m_screens.Undo(Current());
    if (!step || !record || record->redoCount <= 0)
        return step != nullptr;
    // The top of redoStack is redone next. If stroke 8 was undone before list step 5, the list
    // step was undone later and is redone first, since 5 < 8.
    return step->stamp < StampOf(record->redoStack[std::min<int>(record->redoCount, kUndoSlots) - 1]);
}

std::uint64_t Project::StampOf(std::int32_t slot) const
{
    const StepStamps* stamps = m_screens.Stamps(Current());
    // A missing record or an out-of-range slot counts as 0, older than every tick, since m_clock
    // starts at 0 and is incremented before use.
    return stamps && slot >= 0 && slot < kUndoSlots ? (*stamps)[static_cast<std::size_t>(slot)] : 0;
}

int Project::PushScreenUndo(int i)
{
    UndoRecord* record = m_screens.Undo(i);
    if (!record)
        return 0;
    // Only the list's redo goes here.
    m_history.DropRedo();
    const int count = ::PushUndo(*record, ScreenBytes(i));
    // The newest step, new or equal to the screen, now stands for the change about to be made.
    if (record->undoCount > 0) {
        // For example, undoCount 3 makes undoOrder[2] the newest slot, which gets the next tick.
        const std::int32_t slot = record->undoOrder[std::min<int>(record->undoCount, kUndoSlots) - 1];
        if (slot >= 0 && slot < kUndoSlots)
            (*m_screens.Stamps(i))[static_cast<std::size_t>(slot)] = ++m_clock;
    }
    return count;
}

void Project::Changing()
{
    // Observers are told in the order they were added.
    for (std::size_t k = 0; k < m_observers.size(); ++k)
        m_observers[k]->ProjectChanging();
}

void Project::Tell(ProjectChange::Kind kind, int index, int to)
{
    const ProjectChange change{kind, index, to};
    for (std::size_t k = 0; k < m_observers.size(); ++k)
        m_observers[k]->ProjectChanged(change);
}

void Project::Announce(ProjectChange::Kind kind, int index, int to)
{
    const bool before = m_bModified;
    // Set before telling, so observers reading Modified() see the new value.
    m_bModified = IsModified();
    Tell(kind, index, to);
    if (m_bModified != before)
        Tell(ProjectChange::Kind::Modified);
}

void Project::SetChanged(ProjectChange::Kind kind, int index, int to)
{
    // Inserts, deletes and moves shift indices, so the old comparisons are stale.
    CheckAllScreens();
    Announce(kind, index, to);
}

void Project::ContentChanged(int index)
{
    CheckScreen(index);
    Announce(ProjectChange::Kind::Content, index);
}

void Project::CheckScreen(int i)
{
    const std::size_t bytes = m_screens.ScreenBytes();
    // A screen at or past the saved count always differs; the others are compared byte for byte
    // with the saved screen at the same index.
    m_differs[static_cast<std::size_t>(i)] =
        i >= m_saved.count ||
        std::memcmp(m_screens.Screen(i), m_saved.bytes.data() + static_cast<std::size_t>(i) * bytes, bytes) != 0;
}

void Project::CheckAllScreens()
{
    // reset also clears the bits of screens no longer in the set.
    m_differs.reset();
    for (int i = 0; i < Count(); ++i)
        CheckScreen(i);
}

bool Project::IsModified() const
{
    // An empty set is unmodified; otherwise a file that does not match, a different count or
    // direction, or any differing screen makes it modified.
    return Count() > 0 && (!m_saved.fileMatches || Count() != m_saved.count ||
                           CounterClockwise() != m_saved.counterClockwise || m_differs.any());
}

void Project::UpdateModified()
{
    const bool modified = IsModified();
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    Tell(ProjectChange::Kind::Modified);
}

void Project::Keep(const CCBmpData& screens, bool counterClockwise, bool fileMatches)
{
    const std::size_t bytes = screens.ScreenBytes();
    m_saved.count = screens.m_nCount;
    m_saved.counterClockwise = counterClockwise;
    m_saved.fileMatches = fileMatches;
    // The copy is resized to the count, so a later, larger set compares its extra screens as
    // differing.
    m_saved.bytes.resize(static_cast<std::size_t>(screens.m_nCount) * bytes);
    for (int i = 0; i < screens.m_nCount; ++i)
        std::memcpy(m_saved.bytes.data() + static_cast<std::size_t>(i) * bytes, screens.Screen(i), bytes);
    CheckAllScreens();
}

std::span<std::uint8_t> Project::ScreenBytes(int i)
{
    std::uint8_t* packed = m_screens.Screen(i);
    // A null screen gives an empty span, which SetScreen and SetCurrentScreenPixels treat as
    // nothing to change.
    return packed ? std::span<std::uint8_t>(packed, m_screens.ScreenBytes()) : std::span<std::uint8_t>();
}
