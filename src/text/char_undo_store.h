#pragma once

#include "text/char_graphic.h"

#include <array>
#include <cstdint>
#include <memory>

constexpr int kMaxLineChars = 40;
constexpr int kCharUndoLevels = 5;

#pragma pack(push, 1)
// A snapshot of the whole line: its character count, then every character's record; the records
// past the count are zero.
struct CharUndoBlock {
    std::int32_t count = 0;
    std::array<CharGraphic, kMaxLineChars> records{};
};
#pragma pack(pop)
static_assert(sizeof(CharUndoBlock) == 61964);

// Five levels of undo with redo over six fixed blocks: five for snapshots and one scratch block in
// which the next snapshot is put together. The undo and redo slots name blocks; together they never
// hold more than five.
class CharUndoStore {
public:
    CharUndoStore();

    // Forgets every step; the blocks stay.
    void Clear();

    int UndoCount() const { return m_nUndoCount; }
    int RedoCount() const { return m_nRedoCount; }

    CharUndoBlock& Scratch() { return m_blocks->back(); }
    const CharUndoBlock& Block(int block) const { return (*m_blocks)[static_cast<std::size_t>(block)]; }

    // Keeps the scratch block as the newest undo step, unless it equals the newest one already kept;
    // a sixth step reuses the oldest one's block. Any redo step is dropped.
    void PushScratch();
    // Moves the newest undo step to the redo steps and gives its block; −1 when there is none.
    int TakeUndo();
    // Moves the newest redo step back to the undo steps and gives its block; −1 when there is none.
    int TakeRedo();
    // Puts the scratch block into a block that a step names.
    void StoreScratchIn(int block);

private:
    static constexpr int kScratchBlock = kCharUndoLevels;

    int m_nUndoCount = 0;
    int m_nRedoCount = 0;
    std::array<int, kCharUndoLevels> m_undoSlots{};
    std::array<int, kCharUndoLevels> m_redoSlots{};
    // Held apart from the line, which is then small enough to live anywhere.
    std::unique_ptr<std::array<CharUndoBlock, kCharUndoLevels + 1>> m_blocks;
};
