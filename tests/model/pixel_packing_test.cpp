/*
 * Tests palette lookup and the packing of a whole screen of colours at 1, 3, 4, 24 or 32 bits per
 * pixel, and back again. PaletteIndex finds only the eight exact LED colours. Three-bit packing
 * puts each pixel's bits least significant first, running across byte boundaries, so 8192 pixels
 * fill 3072 bytes. An unhandled depth such as 8 leaves both buffers untouched. PackedPixelColor
 * reads one pixel of a three-bit buffer at a given x and y.
 */
#include "model/led_palette.h"
#include "model/pixel_packing.h"
#include "model/screen_format.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

std::vector<COLORREF> BlackScreen()
{
    return std::vector<COLORREF>(kScreenPixels, LedPalette[0]);
}

TEST(LedPaletteTest, IndexIsFoundOnlyForExactLedColours)
{
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(PaletteIndex(LedPalette[static_cast<std::size_t>(i)]), i);
    // Near misses are not found: a channel one off, or a set top byte such as 0x01000000 or
    // 0xFF0000FF.
    for (COLORREF other : {0x808080u, 0x0000FEu, 0x01000000u, 0xFF0000FFu, 0x00FF01u, 0x7F7F7Fu})
        EXPECT_EQ(PaletteIndex(other), -1) << std::hex << other;
}

TEST(PixelPackingTest, ThreeBitsLeastSignificantFirst)
{
    auto colours = BlackScreen();
    colours[0] = LedPalette[1];  // red at (0, 0)
    colours[1] = LedPalette[7];  // white at (1, 0)
    colours[kScreenPixels - 1] = LedPalette[4]; // blue at the last pixel
    // The 0xAA fill shows that packing writes every byte, including the zero ones.
    std::vector<std::uint8_t> packed(PackedSize(3), 0xAA);
    PackPixels(3, colours.data(), packed.data());

    EXPECT_EQ(packed.size(), 3072u);
    // Red, index 1, sits in bits 0-2, and white, index 7, in bits 3-5: 0x01 | 0x38.
    EXPECT_EQ(packed[0], 0x01 | 0x38);
    // Pixel 8191 starts at bit 8191 * 3 = 24573, which is bit 5 of byte 3071. Blue, index 4, is
    // binary 100, so it sets only bit 7: 0x80.
    EXPECT_EQ(packed[3071], 0x80);
    for (std::size_t i = 1; i < 3071; ++i)
        ASSERT_EQ(packed[i], 0) << "byte " << i;
}

// A colour outside the palette packs as index 7 and comes back white.
TEST(PixelPackingTest, ForeignColourPacksAsWhite)
{
    auto colours = BlackScreen();
    colours[5] = 0x808080;
    std::vector<std::uint8_t> packed(PackedSize(3));
    PackPixels(3, colours.data(), packed.data());
    std::vector<COLORREF> back(kScreenPixels);
    UnpackPixels(3, packed.data(), back.data());
    EXPECT_EQ(back[5], LedPalette[7]);
    EXPECT_EQ(PackedPixelColor(packed.data(), 5, 0), LedPalette[7]);
}

// Each depth round-trips the colours it can hold and converts the ones it cannot as its row says.
TEST(PixelPackingTest, EveryDepthRoundTrips)
{
    struct Case {
        int bitsPerPixel;
        COLORREF in;
        COLORREF out;
    };
    // At 1 bit, LedPalette[6] comes back as LedPalette[0] while 0x123456 comes back as
    // LedPalette[1]. At 4 bits a foreign colour becomes white. At 24 bits the top byte is dropped,
    // while at 32 bits it is kept.
    const Case cases[] = {
        {1, LedPalette[1], LedPalette[1]}, {1, LedPalette[6], LedPalette[0]}, {1, 0x123456, LedPalette[1]},
        {3, LedPalette[5], LedPalette[5]}, {4, LedPalette[6], LedPalette[6]}, {4, 0x123456, LedPalette[7]},
        {24, 0x123456, 0x123456},          {24, 0xAB123456, 0x123456},       {32, 0xAB123456, 0xAB123456},
    };
    for (const Case& c : cases) {
        std::vector<COLORREF> colours(kScreenPixels, c.in);
        std::vector<std::uint8_t> packed(PackedSize(c.bitsPerPixel));
        // The prefill shows any pixel that unpacking did not write.
        std::vector<COLORREF> back(kScreenPixels, 0xDEADBEEF);
        PackPixels(c.bitsPerPixel, colours.data(), packed.data());
        UnpackPixels(c.bitsPerPixel, packed.data(), back.data());
        EXPECT_EQ(back.front(), c.out) << c.bitsPerPixel << " bits, colour " << std::hex << c.in;
        EXPECT_EQ(back.back(), c.out) << c.bitsPerPixel << " bits, colour " << std::hex << c.in;
    }
}

TEST(PixelPackingTest, UnknownDepthConvertsNothing)
{
    std::vector<COLORREF> colours(kScreenPixels, LedPalette[3]);
    std::vector<std::uint8_t> packed(PackedSize(8), 0x5A);
    PackPixels(8, colours.data(), packed.data());
    EXPECT_EQ(packed, std::vector<std::uint8_t>(PackedSize(8), 0x5A));
    UnpackPixels(8, packed.data(), colours.data());
    EXPECT_EQ(colours, std::vector<COLORREF>(kScreenPixels, LedPalette[3]));
}

TEST(PixelPackingTest, RandomScreensSurviveThreeBitRoundTrip)
{
    // A fixed seed makes the random screen the same on every run.
    std::mt19937 random(7);
    std::vector<COLORREF> colours(kScreenPixels);
    for (auto& c : colours)
        c = LedPalette[random() % 8];
    std::vector<std::uint8_t> packed(PackedSize(3));
    std::vector<COLORREF> back(kScreenPixels);
    PackPixels(3, colours.data(), packed.data());
    UnpackPixels(3, packed.data(), back.data());
    EXPECT_EQ(back, colours);
    // Each n is split into x = n % 256 and y = n / 256; 4097 is (1, 16).
    for (int n : {0, 1, 255, 256, 4097, kScreenPixels - 1})
        EXPECT_EQ(PackedPixelColor(packed.data(), n % 256, n / 256), colours[static_cast<std::size_t>(n)]) << n;
}

} // namespace
