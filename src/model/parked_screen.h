#pragma once

#include "model/undo_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// When each of a screen's ten undo slots was last written, on the project's clock (0 for never):
// what tells whether the screen's newest stroke or the list's newest change came last.
using StepStamps = std::array<std::uint64_t, kUndoSlots>;

// A screen out of the set, kept whole by a change of the list so that Undo can put it back: its
// packed bytes, its undo history and when the steps of that history were made. Of the history
// only the steps in use are kept, so a screen never drawn on costs little more than its bytes.
class ParkedScreen {
public:
    // A black screen of `bytes` bytes with no history; `content` fills its beginning (as far as
    // either goes).
    explicit ParkedScreen(std::size_t bytes, std::span<const std::uint8_t> content = {});
    // A screen of the set with its history, taken out.
    ParkedScreen(std::unique_ptr<std::uint8_t[]> bytes, const UndoRecord& history, const StepStamps& stamps);

    ParkedScreen(ParkedScreen&&) = default;
    ParkedScreen& operator=(ParkedScreen&&) = default;

    // Hands the screen back to the set: its bytes, with its history written into `history` and
    // `stamps`.
    std::unique_ptr<std::uint8_t[]> Unpark(UndoRecord& history, StepStamps& stamps);


private:
    static constexpr std::size_t kHeadBytes = offsetof(UndoRecord, scratch);

    std::unique_ptr<std::uint8_t[]> m_bytes;
    // The record's counts, undo order and redo stack, as they lie in the record.
    std::array<std::uint8_t, kHeadBytes> m_head{};
    // The stored screens of the slots in use, in the order of their slot numbers.
    std::vector<std::uint8_t> m_steps;
    std::array<bool, kUndoSlots> m_inUse{};
    StepStamps m_stamps{};
};
