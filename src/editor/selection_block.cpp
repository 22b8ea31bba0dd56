/*
 * Writes a Surface as 32-bit little-endian words (width, height, then each colour) and reads such
 * a block back into a Surface. PutWord and WordAt are the byte-level halves of each direction, and
 * decoding checks the size fields and the block's length before reading a single colour.
 */
#include "editor/selection_block.h"

#include "editor/floating_content.h"

namespace {

void PutWord(std::vector<std::uint8_t>& block, std::uint32_t word)
{
    // Lowest byte first, so 0x11223344 becomes the bytes 44 33 22 11.
    for (int shift = 0; shift < 32; shift += 8)
        block.push_back(static_cast<std::uint8_t>(word >> shift));
}

std::uint32_t WordAt(std::span<const std::uint8_t> block, std::size_t offset)
{
    // Reads four bytes from offset, so the caller must have checked that offset + 3 lies inside
    // the block.
    return static_cast<std::uint32_t>(block[offset]) | static_cast<std::uint32_t>(block[offset + 1]) << 8
           | static_cast<std::uint32_t>(block[offset + 2]) << 16 | static_cast<std::uint32_t>(block[offset + 3]) << 24;
}

} // namespace

std::vector<std::uint8_t> EncodeSelectionBlock(const Surface& cells)
{
    std::vector<std::uint8_t> block;
    block.reserve(kSelectionBlockHeaderBytes + 4 * cells.Pixels().size());
    PutWord(block, static_cast<std::uint32_t>(cells.Width()));
    PutWord(block, static_cast<std::uint32_t>(cells.Height()));
    for (COLORREF colour : cells.Pixels())
        PutWord(block, colour);
    return block;
}

std::optional<Surface> DecodeSelectionBlock(std::span<const std::uint8_t> block)
{
    if (block.size() < kSelectionBlockHeaderBytes)
        return std::nullopt;
    // Read as signed, a word with its top bit set comes out negative and fails the width < 1 test
    // below.
    const auto width = static_cast<std::int32_t>(WordAt(block, 0));
    const auto height = static_cast<std::int32_t>(WordAt(block, 4));
    if (width < 1 || height < 1 || width > kFloatingSide || height > kFloatingSide)
        return std::nullopt;
    const std::size_t cellCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Dividing the byte count, rather than multiplying cellCount by 4, keeps the comparison in
    // range. For a 1 × 3 block, 23 bytes give 15 / 4 = 3 cells and pass, while 19 bytes give 2 and
    // fail.
    if ((block.size() - kSelectionBlockHeaderBytes) / 4 < cellCount)
        return std::nullopt;
    Surface cells(width, height);
    std::size_t offset = kSelectionBlockHeaderBytes;
    for (COLORREF& colour : cells.Pixels()) {
        colour = WordAt(block, offset);
        offset += 4;
    }
    return cells;
}
