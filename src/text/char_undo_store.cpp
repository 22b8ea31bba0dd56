/*
 * Keeps up to five line snapshots for undo and redo in a fixed pool of blocks, with the last block
 * of the pool as the scratch block. The caller fills Scratch, then PushScratch files it under a
 * block number. TakeUndo and TakeRedo only move block numbers between the two slot stacks and
 * never copy a block. The caller reads the block they give and may refill it through
 * StoreScratchIn.
 */
#include "text/char_undo_store.h"

#include <algorithm>
#include <cstring>

CharUndoStore::CharUndoStore()
    : m_blocks(std::make_unique<std::array<CharUndoBlock, kCharUndoLevels + 1>>())
{
    Clear();
}

void CharUndoStore::Clear()
{
    m_nUndoCount = 0;
    m_nRedoCount = 0;
    m_undoSlots.fill(-1);
    m_redoSlots.fill(-1);
}

void CharUndoStore::PushScratch()
{
    const CharUndoBlock& scratch = Scratch();
    // The newest step is compared byte for byte with the scratch block. A match returns before the
    // redo steps are dropped, so pushing an unchanged line keeps redo.
    if (m_nUndoCount > 0 &&
        std::memcmp(&Block(m_undoSlots[static_cast<std::size_t>(m_nUndoCount - 1)]), &scratch, sizeof scratch) == 0)
        return;
    m_nRedoCount = 0;
    m_redoSlots.fill(-1);
    int block = 0;
    if (m_nUndoCount < kCharUndoLevels) {
        // This picks the lowest block no undo step names. For example, with undo slots 0 and 2 it
        // picks block 1. Blocks held by redo steps are free again, since redo was just cleared.
        while (std::find(m_undoSlots.begin(), m_undoSlots.begin() + m_nUndoCount, block) !=
               m_undoSlots.begin() + m_nUndoCount)
            ++block;
        m_undoSlots[static_cast<std::size_t>(m_nUndoCount++)] = block;
    } else {
        // With five steps, the oldest step's block is reused. It moves to the back, so the slots
        // stay ordered oldest first.
        block = m_undoSlots.front();
        std::rotate(m_undoSlots.begin(), m_undoSlots.begin() + 1, m_undoSlots.end());
        m_undoSlots.back() = block;
    }
    StoreScratchIn(block);
}

int CharUndoStore::TakeUndo()
{
    if (m_nUndoCount <= 0)
        return -1;
    auto& slot = m_undoSlots[static_cast<std::size_t>(--m_nUndoCount)];
    const int block = slot;
    slot = -1;
    m_redoSlots[static_cast<std::size_t>(m_nRedoCount++)] = block;
    return block;
}

int CharUndoStore::TakeRedo()
{
    if (m_nRedoCount <= 0)
        return -1;
    auto& slot = m_redoSlots[static_cast<std::size_t>(--m_nRedoCount)];
    const int block = slot;
    slot = -1;
    m_undoSlots[static_cast<std::size_t>(m_nUndoCount++)] = block;
    return block;
}

void CharUndoStore::StoreScratchIn(int block)
{
    // Numbers outside 0 … 4 are ignored, including the scratch block itself and the −1 that an
    // empty TakeUndo or TakeRedo gives.
    if (block >= 0 && block < kScratchBlock)
        std::memcpy(&(*m_blocks)[static_cast<std::size_t>(block)], &Scratch(), sizeof(CharUndoBlock));
}
