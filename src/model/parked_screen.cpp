/*
 * Parks a screen taken out of the set and hands it back. The packed bytes move in and out by
 * ownership, and the undo record's head up to `scratch` is copied byte for byte. Only the stored
 * screens of the slots the undo order or redo stack names are kept, packed together in slot order.
 * Unpark walks the same slots in the same order, so each stored screen returns to its slot.
 */
#include "model/parked_screen.h"

#include <algorithm>
#include <cstring>

namespace {

// The slots a record lists in its undo order or its redo stack.
std::array<bool, kUndoSlots> SlotsInUse(const UndoRecord& record)
{
    std::array<bool, kUndoSlots> inUse{};
    const auto mark = [&inUse](const std::int32_t* slots, std::int32_t count) {
        // Counts are clamped to 0..kUndoSlots and out-of-range slot numbers are skipped; a slot
        // named twice, or by both lists, is marked once.
        for (int k = 0; k < std::clamp<int>(count, 0, kUndoSlots); ++k)
            if (slots[k] >= 0 && slots[k] < kUndoSlots)
                inUse[static_cast<std::size_t>(slots[k])] = true;
    };
    mark(record.undoOrder, record.undoCount);
    mark(record.redoStack, record.redoCount);
    return inUse;
}

} // namespace

ParkedScreen::ParkedScreen(std::size_t bytes, std::span<const std::uint8_t> content)
    : m_bytes(new std::uint8_t[bytes]())
{
    if (!content.empty())
        std::memcpy(m_bytes.get(), content.data(), std::min(bytes, content.size()));
}

ParkedScreen::ParkedScreen(std::unique_ptr<std::uint8_t[]> bytes, const UndoRecord& history, const StepStamps& stamps)
    : m_bytes(std::move(bytes))
    , m_inUse(SlotsInUse(history))
    , m_stamps(stamps)
{
    std::memcpy(m_head.data(), &history, kHeadBytes);
    // For example, three slots in use reserve three screens' worth of bytes.
    m_steps.reserve(static_cast<std::size_t>(std::ranges::count(m_inUse, true)) * kPackedScreenBytes);
    for (std::size_t slot = 0; slot < m_inUse.size(); ++slot)
        if (m_inUse[slot])
            m_steps.insert(m_steps.end(), history.steps[slot], history.steps[slot] + kPackedScreenBytes);
}

std::unique_ptr<std::uint8_t[]> ParkedScreen::Unpark(UndoRecord& history, StepStamps& stamps)
{
    std::memcpy(&history, m_head.data(), kHeadBytes);
    const std::uint8_t* step = m_steps.data();
    for (std::size_t slot = 0; slot < m_inUse.size(); ++slot) {
        if (!m_inUse[slot])
            continue;
        // Slots not in use are left as `history` already held them.
        std::memcpy(history.steps[slot], step, kPackedScreenBytes);
        step += kPackedScreenBytes;
    }
    stamps = m_stamps;
    // After this the parked screen holds neither steps nor bytes.
    m_steps = {};
    return std::move(m_bytes);
}
