/*
 * Keeps a screen's undo and redo steps in the fixed slots of an UndoRecord. undoOrder holds the
 * slots of the undo steps oldest first, undoCount of them, and redoStack holds the redo slots with
 * the top last. A slot in neither list is free. PushUndo copies the screen into a slot, while
 * UndoStep and Redo swap the screen with a slot and move that slot between the lists.
 */
#include "model/undo_history.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsSlot(std::int32_t slot)
{
    return slot >= 0 && slot < kUndoSlots;
}

std::size_t StepBytes(std::span<const std::uint8_t> current)
{
    // A shorter screen stores and compares only its own bytes; the rest of the step keeps older
    // ones.
    return std::min(current.size(), kPackedScreenBytes);
}

// The screen and a stored step change places, through the record's scratch copy.
void SwapWithSlot(UndoRecord& record, std::span<std::uint8_t> current, std::int32_t slot)
{
    const std::size_t bytes = StepBytes(current);
    std::memcpy(record.scratch, current.data(), bytes);
    std::memcpy(current.data(), record.steps[slot], bytes);
    std::memcpy(record.steps[slot], record.scratch, bytes);
}

} // namespace

bool TopEqualsCurrent(const UndoRecord& record, std::span<const std::uint8_t> current)
{
    if (record.undoCount <= 0 || record.undoCount > kUndoSlots)
        return false;
    const std::int32_t slot = record.undoOrder[record.undoCount - 1];
    return IsSlot(slot) && std::memcmp(record.steps[slot], current.data(), StepBytes(current)) == 0;
}

int PushUndo(UndoRecord& record, std::span<const std::uint8_t> current)
{
    // The redo steps are dropped first, even when nothing gets recorded; this frees every redo
    // slot, so the search below need only look through undoOrder.
    record.redoCount = 0;
    const int count = std::clamp<int>(record.undoCount, 0, kUndoSlots);
    std::int32_t slot = -1;
    if (count == kUndoSlots) {
        if (TopEqualsCurrent(record, current))
            return 0;
        // Full: the oldest step's slot becomes the newest, e.g. order {4, 0, 7, …} turns into {0,
        // 7, …, 4}.
        slot = record.undoOrder[0];
        std::copy(record.undoOrder + 1, record.undoOrder + kUndoSlots, record.undoOrder);
        record.undoOrder[kUndoSlots - 1] = slot;
    } else {
        // The lowest slot not in undoOrder: with steps in slots 0 and 2, slot 1.
        for (std::int32_t candidate = 0; candidate < kUndoSlots && slot < 0; ++candidate) {
            if (std::find(record.undoOrder, record.undoOrder + count, candidate) == record.undoOrder + count)
                slot = candidate;
        }
        if (TopEqualsCurrent(record, current))
            return 0;
        record.undoOrder[count] = slot;
        record.undoCount = count + 1;
    }
    if (!IsSlot(slot))
        return 0;
    std::memcpy(record.steps[slot], current.data(), StepBytes(current));
    return record.undoCount;
}

bool UndoStep(UndoRecord& record, std::span<std::uint8_t> current, bool apply)
{
    if (record.undoCount <= 0)
        return false;
    const int newest = std::min<int>(record.undoCount, kUndoSlots) - 1;
    const std::int32_t slot = record.undoOrder[newest];
    // The slot leaves the undo list either way; without apply it is free again.
    record.undoOrder[newest] = -1;
    record.undoCount = newest;
    if (!IsSlot(slot))
        return false;
    if (!apply)
        return true;
    // Clamped to the redo stack's last place, kUndoSlots − 1, which a full redo stack overwrites.
    const int redo = std::clamp<int>(record.redoCount, 0, kUndoSlots - 1);
    record.redoStack[redo] = slot;
    record.redoCount = redo + 1;
    SwapWithSlot(record, current, slot);
    return true;
}

bool Redo(UndoRecord& record, std::span<std::uint8_t> current)
{
    if (record.redoCount <= 0)
        return false;
    const int top = std::min<int>(record.redoCount, kUndoSlots) - 1;
    const std::int32_t slot = record.redoStack[top];
    if (!IsSlot(slot)) {
        record.redoCount = top;
        return false;
    }
    // A full undo list drops its oldest slot, freeing it, to take the redo slot as its newest
    // step.
    if (record.undoCount >= kUndoSlots) {
        std::copy(record.undoOrder + 1, record.undoOrder + kUndoSlots, record.undoOrder);
        record.undoOrder[kUndoSlots - 1] = slot;
    } else {
        const int count = std::max<int>(record.undoCount, 0);
        record.undoOrder[count] = slot;
        record.undoCount = count + 1;
    }
    record.redoCount = top;
    SwapWithSlot(record, current, slot);
    return true;
}
