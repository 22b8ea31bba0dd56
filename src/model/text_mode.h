#pragma once

#include "platform/rect.h"

// The text mode: what the text tool's picture is laid on, a strip with one pixel per LED or the
// square mapped onto the disc.
enum TextMode : int {
    kTextStrip = 0,
    kTextSquare = 1,
};

// The text picture's place for a text mode: 256 × 32 for the strip, 70 × 70 for the square (any
// other mode counts as the strip).
constexpr Rect TextPictureRect(int textMode)
{
    return textMode == kTextSquare ? Rect{0, 0, 70, 70} : Rect{0, 0, 256, 32};
}
