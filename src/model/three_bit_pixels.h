#pragma once

#include <cstdint>

// The fan's packing of pixels: three bits a pixel, pixel n's palette index in bits 3n..3n+2, least
// significant bit first, so that eight pixels fill exactly three bytes. Both the screens in memory
// and the rows of the fan's byte image are packed this way.
constexpr int kPixelsPerGroup = 8;
constexpr int kBytesPerGroup = 3;

// Unpacks `pixels` pixels (a multiple of eight), handing each palette index to `place`, whose
// result is stored in out.
template <typename Out, typename Place>
void UnpackThreeBitPixels(const std::uint8_t* packed, int pixels, Out* out, Place place)
{
    for (int n = 0; n < pixels; n += kPixelsPerGroup, out += kPixelsPerGroup, packed += kBytesPerGroup) {
        const std::uint32_t bits = packed[0] | (packed[1] << 8) | (packed[2] << 16);
        for (int k = 0; k < kPixelsPerGroup; ++k)
            out[k] = place((bits >> (3 * k)) & 7u);
    }
}

// Packs `pixels` pixels (a multiple of eight), taking each one's palette index (0..7) from
// `indexOf`.
template <typename In, typename IndexOf>
void PackThreeBitPixels(const In* in, int pixels, std::uint8_t* packed, IndexOf indexOf)
{
    for (int n = 0; n < pixels; n += kPixelsPerGroup, in += kPixelsPerGroup, packed += kBytesPerGroup) {
        std::uint32_t bits = 0;
        for (int k = 0; k < kPixelsPerGroup; ++k)
            bits |= static_cast<std::uint32_t>(indexOf(in[k])) << (3 * k);
        packed[0] = static_cast<std::uint8_t>(bits);
        packed[1] = static_cast<std::uint8_t>(bits >> 8);
        packed[2] = static_cast<std::uint8_t>(bits >> 16);
    }
}
