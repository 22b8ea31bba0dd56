#pragma once

#include "platform/colorref.h"

#include <cstdint>

// Conversions between a screen's colour values (8192 of them, row 0 first) and its packed form.
// Three bits a pixel is the fan's form: pixel n's palette index in bits 3n..3n+2, least
// significant bit first. Depths 1, 4, 24 and 32 are understood as well; any other converts nothing.
void PackPixels(int bitsPerPixel, const COLORREF* colours, std::uint8_t* packed);
void UnpackPixels(int bitsPerPixel, const std::uint8_t* packed, COLORREF* colours);

// The colour of one pixel of a packed 3-bit screen.
COLORREF PackedPixelColor(const std::uint8_t* packed, int column, int row);
