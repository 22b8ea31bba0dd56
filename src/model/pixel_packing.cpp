/*
 * Converts between a screen's colour values and its packed bytes at 1, 3, 4, 24 or 32 bits a
 * pixel, dispatching on depth to one packer and one unpacker each. Depths 3 and 4 share the
 * three-bit form. Any other depth leaves the output untouched. Palette depths store indices into
 * LedPalette, while byte depths store a COLORREF's low bytes, least significant first.
 * PackedPixelColor reads one pixel straight from a three-bit screen without unpacking the rest.
 */
#include "model/pixel_packing.h"

#include "model/led_palette.h"
#include "model/screen_format.h"
#include "model/three_bit_pixels.h"

#include <cstring>

namespace {

// The palette index as three bits; a colour outside the palette is stored as white, all three set.
std::uint32_t IndexBits(COLORREF colour)
{
    // The mask keeps the index within 0..7, so it never spills into the next pixel's bits.
    return static_cast<std::uint32_t>(PaletteIndex(colour)) & 7u;
}

void PackThreeBits(const COLORREF* colours, std::uint8_t* packed)
{
    PackThreeBitPixels(colours, kScreenPixels, packed, IndexBits);
}

void UnpackThreeBits(const std::uint8_t* packed, COLORREF* colours)
{
    UnpackThreeBitPixels(packed, kScreenPixels, colours, [](std::uint32_t index) { return LedPalette[index]; });
}

void PackOneBit(const COLORREF* colours, std::uint8_t* packed)
{
    // Bits are ORed in, so the buffer is cleared first; pixel n goes to byte n/8, bit n%8, for
    // example pixel 10 to byte 1, bit 2.
    std::memset(packed, 0, PackedSize(1));
    for (int n = 0; n < kScreenPixels; ++n)
        packed[n / 8] |= static_cast<std::uint8_t>((IndexBits(colours[n]) & 1u) << (n % 8));
}

void UnpackOneBit(const std::uint8_t* packed, COLORREF* colours)
{
    // Only palette entries 0 and 1 come back, so a round trip keeps just the lowest index bit.
    for (int n = 0; n < kScreenPixels; ++n)
        colours[n] = LedPalette[(packed[n / 8] >> (n % 8)) & 1u];
}

void PackBytes(const COLORREF* colours, std::uint8_t* packed, int bytesPerPixel)
{
    // For example, at 24 bits pixel 2 fills bytes 6..8, lowest byte first; a COLORREF's top byte
    // is dropped.
    for (int n = 0; n < kScreenPixels; ++n)
        for (int b = 0; b < bytesPerPixel; ++b)
            packed[n * bytesPerPixel + b] = static_cast<std::uint8_t>(colours[n] >> (8 * b));
}

void UnpackBytes(const std::uint8_t* packed, COLORREF* colours, int bytesPerPixel)
{
    for (int n = 0; n < kScreenPixels; ++n) {
        COLORREF colour = 0;
        // Bytes not stored, such as the top one at 24 bits, come back as zero.
        for (int b = 0; b < bytesPerPixel; ++b)
            colour |= static_cast<COLORREF>(packed[n * bytesPerPixel + b]) << (8 * b);
        colours[n] = colour;
    }
}

} // namespace

void PackPixels(int bitsPerPixel, const COLORREF* colours, std::uint8_t* packed)
{
    switch (bitsPerPixel) {
    case 1:
        PackOneBit(colours, packed);
        break;
    case 3:
    case 4:
        PackThreeBits(colours, packed);
        break;
    case 24:
        PackBytes(colours, packed, 3);
        break;
    case 32:
        PackBytes(colours, packed, 4);
        break;
    default:
        break;
    }
}

void UnpackPixels(int bitsPerPixel, const std::uint8_t* packed, COLORREF* colours)
{
    switch (bitsPerPixel) {
    case 1:
        UnpackOneBit(packed, colours);
        break;
    case 3:
    case 4:
        UnpackThreeBits(packed, colours);
        break;
    case 24:
        UnpackBytes(packed, colours, 3);
        break;
    case 32:
        UnpackBytes(packed, colours, 4);
        break;
    default:
        break;
    }
}

COLORREF PackedPixelColor(const std::uint8_t* packed, int column, int row)
{
    // For example, pixel number 5 starts at bit 15 (byte 1, bit 7), so its three bits run into
    // byte 2; that is why two bytes are read.
    const int bit = 3 * PixelNumber(row, column);
    // The following byte is read only while it lies inside a three-bit screen, so a pixel at the
    // end reads nothing past it.
    const std::uint32_t pair = packed[bit / 8] | (bit / 8 + 1 < static_cast<int>(PackedSize(3)) ? packed[bit / 8 + 1] << 8 : 0);
    return LedPalette[(pair >> (bit % 8)) & 7u];
}
