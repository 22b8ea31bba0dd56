#pragma once

#include "platform/colorref.h"
#include "platform/rect.h"

class Surface;
class TypedLine;

// How the typed line is placed in the text picture.
enum TextAlign : int {
    kAlignLeft = 0,
    kAlignRight = 1,
    kAlignCentre = 2,
    // The characters spread over the whole width, the left one at the left edge.
    kAlignDistributed = 3,
    // Left aligned, continued on a new line where the width is used up.
    kAlignMultiRow = 4,
};

enum TextVAlign : int {
    kVAlignTop = 0,
    kVAlignCentre = 1,
    kVAlignBottom = 2,
};

// Draws the typed line's characters into `rect` of the surface (right and bottom just outside),
// `spacing` pixels apart, aligned as asked; pixels of the background colour in the characters'
// pictures are not drawn. Positions along the line are kept in single precision and cut toward
// zero where a character is drawn. The wrap of several rows compares a position measured from the
// surface's left edge with the rectangle's width. Nothing for an empty line or rectangle.
void LayoutText(const TypedLine& line, const Rect& rect, Surface& surface, int align, int valign, int spacing,
                COLORREF background);
