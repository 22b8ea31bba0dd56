#pragma once

#include "platform/colorref.h"

class InputLine;
class Surface;

// The colours the input line is painted with.
inline constexpr COLORREF kLineFill = 0x00000000;
inline constexpr COLORREF kLineFrame = 0x00C56A31;
inline constexpr COLORREF kLineBarEven = 0x00C8968C;
inline constexpr COLORREF kLineBarOdd = 0x00DCC8B4;
inline constexpr COLORREF kLineBarEmpty = 0x00F0F0DC;

// Paints the input window's client area, one surface pixel a device pixel: fill, frame, the marker
// bars over the visible characters, and the visible text with the selection inverted. A disabled
// window shows the given colours and no bars.
void PaintInputLine(const InputLine& line, Surface& client, bool enabled, COLORREF disabledFill,
                    COLORREF disabledFrame);
