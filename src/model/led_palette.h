#pragma once

#include "platform/colorref.h"

#include <array>

// The eight colours an LED can show. Bit 0 of an index is red, bit 1 green, bit 2 blue.
constexpr std::array<COLORREF, 8> LedPalette = {
    RGB(0, 0, 0),       RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

constexpr int kPaletteRed = 1;
constexpr int kPaletteBlack = 0;
constexpr int kPaletteWhite = 7;

// The LED colour a picture's colour becomes on the fan: each of red, green and blue fully on when it
// is at least half bright (128 or more), otherwise off.
constexpr COLORREF ReducedToLeds(COLORREF colour)
{
    return ((colour & 0x00808080u) >> 7) * 0xFFu;
}

// The index of the colour in the palette, found by exact match from index 0; −1 when the colour
// is not an LED colour. Used as a set of three bits, −1 reads as all three set (white).
constexpr int PaletteIndex(COLORREF colour)
{
    // A palette colour has each of its three bytes either 0 or 255 and nothing above them.
    if (colour != ReducedToLeds(colour))
        return -1;
    return static_cast<int>(((colour >> 7) & 1u) | ((colour >> 14) & 2u) | ((colour >> 21) & 4u));
}
