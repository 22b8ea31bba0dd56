#pragma once

#include "platform/colorref.h"
#include "platform/surface.h"

class QImage;

// The floating content of a selection is held at one pixel per selection cell in a picture of this
// many pixels each way; a pasted picture larger than it keeps only its top left part.
constexpr int kFloatingSide = 800;

// The LED colour a picture's colour becomes on the fan: each of red, green and blue fully on when it
// is at least half bright (128 or more), otherwise off.
constexpr COLORREF ReducedToLeds(COLORREF colour)
{
    return ((colour & 0x00808080u) >> 7) * 0xFFu;
}

// A picture from the clipboard as floating content: at most its top left 800 × 800 pixels, laid over
// black where it is transparent, every colour reduced to the LEDs.
Surface FloatingFromPicture(const QImage& picture);
