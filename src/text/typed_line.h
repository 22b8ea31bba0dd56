#pragma once

#include "platform/colorref.h"

class Surface;

// What the composition of the text picture reads of the line typed in the character input window:
// its characters' sizes and each character's picture.
class TypedLine {
public:
    virtual ~TypedLine() = default;

    // The number of characters on the line.
    virtual int CharCount() const = 0;
    // The sum of the characters' widths, in pixels.
    virtual int TextWidth() const = 0;
    // The width of character i, in pixels.
    virtual int CharWidth(int i) const = 0;
    // The height of the line's text area, in pixels: the input window's height without its frame,
    // margins and bars.
    virtual int LineHeight() const = 0;
    // Draws character i at its full size with its top-left corner at (x, y); its pixels of the
    // background colour are left out.
    virtual void DrawChar(int i, Surface& surface, int x, int y, COLORREF background) const = 0;
};
