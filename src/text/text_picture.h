#pragma once

#include "model/text_mode.h"
#include "platform/colorref.h"
#include "platform/rect.h"
#include "platform/surface.h"
#include "text/text_layout.h"

class TypedLine;

// What the text dialog's fields ask of the text picture.
struct TextSettings {
    int align = kAlignCentre;
    int valign = kVAlignTop;
    int spacing = 2;
    bool inverse = false;
    bool hollow = false;
    int offsetX = 0;
    int offsetY = 0;
    int textMode = kTextStrip;
};

// The text picture: the typed line composed on a work surface and copied, at the text mode's size,
// to the top left of the output surface the editor reads.
class TextComposer {
public:
    static constexpr int kSurfaceWidth = 256;
    static constexpr int kSurfaceHeight = 128;

    TextComposer();

    // Lays the line out in the picture moved by the offsets, outlines it (hollow) and then swaps
    // text and background (inverse) over that moved picture, and copies the picture's unmoved
    // place to the output. The output beyond the picture is background.
    void RenderText(const TypedLine& line, const TextSettings& settings, COLORREF drawing, COLORREF background);

    const Surface& Output() const { return m_out; }

private:
    Surface m_work;
    Surface m_out;
};
