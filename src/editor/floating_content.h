#pragma once

#include "platform/colorref.h"
#include "platform/surface.h"

class QImage;

// The floating content of a selection is held at one pixel per selection cell in a picture of this
// many pixels each way; a pasted picture larger than it keeps only its top left part.
constexpr int kFloatingSide = 800;

// A picture from the clipboard as floating content: at most its top left 800 × 800 pixels, laid over
// black where it is transparent, every colour reduced to the LEDs.
Surface FloatingFromPicture(const QImage& picture);
// The same into `content`, which keeps the memory it has where that is enough: for many pictures
// one after another.
void FloatingFromPicture(const QImage& picture, Surface& content);
