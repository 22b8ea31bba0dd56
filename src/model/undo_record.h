#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kUndoSlots = 10;
constexpr std::size_t kPackedScreenBytes = 3072;

// One screen's undo history: the order of its undo steps, its redo stack and the ten stored
// screens they point at. Laid out as a packed little-endian record of 33 880 bytes.
struct UndoRecord {
    std::int32_t undoCount;
    std::int32_t redoCount;
    std::int32_t undoOrder[kUndoSlots];
    std::int32_t redoStack[kUndoSlots];
    std::uint8_t scratch[kPackedScreenBytes];
    std::uint8_t steps[kUndoSlots][kPackedScreenBytes];
};

static_assert(sizeof(UndoRecord) == 33880);
static_assert(offsetof(UndoRecord, scratch) == 88);
static_assert(offsetof(UndoRecord, steps) == 3160);
