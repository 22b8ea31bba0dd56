#pragma once

#include "model/ccbmp_data.h"
#include "model/thumbnail_geometry.h"
#include "platform/colorref.h"

#include <array>

// A 70 × 70 picture of a screen's disc, row by row: pixel (x, y) at y × 70 + x.
using SquarePicture = std::array<COLORREF, kThumbSize * kThumbSize>;

// A rectangle of the square picture with its right and bottom included.
struct SquareClip {
    int left = 0;
    int top = 0;
    int right = kThumbSize - 1;
    int bottom = kThumbSize - 1;
};

// What the square shows where the disc does not reach: the corners and the hole.
constexpr COLORREF kSquareBackground = RGB(0x14, 0x14, 0x14);

// The colour a point takes when an LED colour lands where another was already drawn: the mean of
// the two, or seven tenths of the new colour over black.
COLORREF BlendSquareColor(COLORREF colour, COLORREF present);

// Draws screen `index` (a negative index means the set's m_nCurIndex) as the disc seen on the fan
// into `picture`, limited to `clip` (clamped to the picture); pixels outside the clip keep what
// they held. Returns false, drawing nothing, when there is no such screen.
bool RenderSquare(const CCBmpData& screens, int index, SquareClip clip, SquarePicture& picture);
