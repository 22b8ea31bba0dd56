/*
 * Checks the byte form of a selection that the clipboard carries: two little-endian 32-bit fields
 * (width, then height), then four bytes per cell, row by row. Whole and odd shapes must decode
 * back to the same pixels, and bytes past the colours are ignored. Any header whose size is not
 * positive, exceeds 800 in either direction or is not matched by enough colour bytes must be
 * refused.
 */
#include "editor/selection_block.h"

#include "model/led_palette.h"
#include "platform/pixel_expect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A block with the given width and height fields followed by `colourBytes` bytes of colours.
Bytes Block(std::int32_t width, std::int32_t height, std::size_t colourBytes)
{
    Bytes block;
    // Each field goes out low byte first through an unsigned cast, so negative sizes keep their
    // two's-complement bits (-1 becomes FF FF FF FF).
    for (const std::int32_t field : {width, height})
        for (int shift = 0; shift < 32; shift += 8)
            block.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(field) >> shift));
    // Colour bytes are all 0xFF, so a decoded pixel reads 0xFFFFFFFF.
    block.resize(block.size() + colourBytes, 0xFF);
    return block;
}

TEST(SelectionBlock, AWholeSquareIsItsSizeThenItsColoursRowByRowLittleEndian)
{
    Surface cells(70, 70, LedPalette[kPaletteBlack]);
    cells.SetPixel(0, 0, LedPalette[kPaletteRed]);
    cells.SetPixel(1, 0, LedPalette[6]);
    cells.SetPixel(0, 1, LedPalette[4]);

    const Bytes block = EncodeSelectionBlock(cells);

    // 8 header bytes plus 4 × 70 × 70 = 19600 colour bytes.
    ASSERT_EQ(block.size(), 19608u);
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 16), (Bytes{70, 0, 0, 0, 70, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0}));
    // Offset 8 + 4 × 70 is the first cell of the second row, cell (0, 1).
    EXPECT_EQ(Bytes(block.begin() + 8 + 4 * 70, block.begin() + 8 + 4 * 71), (Bytes{0, 0, 0xFF, 0}));
    const auto decoded = DecodeSelectionBlock(block);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(SamePixels(*decoded, cells));
}

TEST(SelectionBlock, AnOddShapeTravelsWholeAndTrailingBytesAreIgnored)
{
    const Surface cells = PictureFromArt({"rgb", "..w"}, {{'r', LedPalette[1]}, {'g', LedPalette[2]},
                                                          {'b', LedPalette[4]}, {'w', LedPalette[7]}});
    Bytes block = EncodeSelectionBlock(cells);
    // The '.' cells count too: 3 × 2 = 6 cells.
    ASSERT_EQ(block.size(), 8u + 4 * 6);
    block.resize(block.size() + 13, 0xAB);

    const auto decoded = DecodeSelectionBlock(block);

    ASSERT_TRUE(decoded);
    EXPECT_TRUE(SamePixels(*decoded, cells));
}

TEST(SelectionBlock, ABlockThatCannotBeASelectionIsRefused)
{
    struct Case {
        const char* what;
        Bytes block;
    };
    // A 2×2 block needs 16 colour bytes, and "a row short" gives 70 × 69 cells of 70 × 70. In the
    // last three cases a 32-bit product of the fields comes to zero (65536 × 65536 = 2³²,
    // 0x40000000 × 4 = 2³²), so an empty colour part must still be refused.
    const Case cases[] = {
        {"empty", {}},
        {"a part of the size", Bytes{2, 0, 0, 0, 2, 0, 0}},
        {"a size without colours", Block(1, 1, 0)},
        {"one byte short", Block(2, 2, 15)},
        {"a row short", Block(70, 70, 4 * 70 * 69)},
        {"no width", Block(0, 5, 0)},
        {"no height", Block(5, 0, 0)},
        {"a negative width", Block(-1, 1, 4)},
        {"a negative height", Block(1, -2, 8)},
        {"both negative, their product positive", Block(-2, -2, 16)},
        {"wider than the floating content", Block(801, 1, 4 * 801)},
        {"taller than the floating content", Block(1, 801, 4 * 801)},
        {"the largest width", Block(0x7FFFFFFF, 1, 64)},
        {"a product that wraps to zero in 32 bits", Block(65536, 65536, 0)},
        {"a byte count that wraps to zero in 32 bits", Block(0x40000000, 4, 0)},
        {"the smallest width", Block(INT32_MIN, INT32_MIN, 64)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(DecodeSelectionBlock(c.block)) << c.what;
}

TEST(SelectionBlock, TheLargestFloatingContentIsAccepted)
{
    const auto decoded = DecodeSelectionBlock(Block(800, 800, 4 * 800 * 800));

    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 800);
    EXPECT_EQ(decoded->Pixel(799, 799), 0xFFFFFFFFu) << "colours are handed on as they stand";
}

} // namespace
