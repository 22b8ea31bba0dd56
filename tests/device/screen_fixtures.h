/*
 * Test helpers that build and inspect the screens of a CCBmpData. A single pixel is changed by
 * unpacking a whole screen to colours, setting one entry and packing it back. Random screens use
 * LED palette colours drawn from a seeded generator, so the same seed gives the same screens.
 * PackedScreens joins the packed bytes of all screens into one vector, so whole sets can be
 * compared.
 */
#pragma once

#include "model/ccbmp_data.h"
#include "model/led_palette.h"

#include <array>
#include <random>
#include <vector>

using ScreenColours = std::array<COLORREF, kScreenPixels>;

inline ScreenColours ColoursOf(const CCBmpData& set, int screen)
{
    ScreenColours colours;
    set.UnpackPixels(set.Screen(screen), colours.data());
    return colours;
}

inline void SetPixel(CCBmpData& set, int screen, int column, int row, COLORREF colour)
{
    ScreenColours colours = ColoursOf(set, screen);
    // Colours are stored row by row, so column and row must be inside the screen.
    colours[row * kScreenColumns + column] = colour;
    set.PackPixels(colours.data(), set.Screen(screen));
}

// `count` screens of random LED colours, the same for the same seed.
inline void FillRandomScreens(CCBmpData& set, int count, unsigned seed)
{
    std::mt19937 random(seed);
    // Picks among palette entries 0..7.
    std::uniform_int_distribution<int> index(0, 7);
    set.SetCount(count);
    for (int i = 0; i < set.m_nCount; ++i) {
        ScreenColours colours;
        for (COLORREF& colour : colours)
            colour = LedPalette[index(random)];
        set.PackPixels(colours.data(), set.Screen(i));
    }
}

inline std::vector<std::uint8_t> PackedScreens(const CCBmpData& set)
{
    std::vector<std::uint8_t> bytes;
    // Each screen adds ScreenBytes() bytes, so an empty set gives an empty vector.
    for (int i = 0; i < set.m_nCount; ++i)
        bytes.insert(bytes.end(), set.Screen(i), set.Screen(i) + set.ScreenBytes());
    return bytes;
}
