/*
 * Places a typed line's characters in a rectangle of a surface. StartOf picks the first x and the
 * gap for the alignment, and BlockHeight counts the rows of the multi-row mode so that TopOf can
 * align the block vertically. LayoutText then walks the characters, advancing x by each width plus
 * the gap, wrapping in multi-row mode, and lets the line draw each character that reaches the
 * surface.
 */
#include "text/text_layout.h"

#include "platform/surface.h"
#include "text/typed_line.h"

#include <cmath>

namespace {

// The x of the first character, and the spacing, which distributed text changes.
struct LineStart {
    float x;
    float gap;
};

LineStart StartOf(const TypedLine& line, const Rect& rect, int align, float gap)
{
    const int n = line.CharCount();
    const int textWidth = line.TextWidth();
    // There are n - 1 gaps between n characters; n is at least 1 here because LayoutText returns
    // early on an empty line.
    const float between = static_cast<float>(n - 1) * gap;
    switch (align) {
    case kAlignRight:
        return {std::trunc(static_cast<float>(rect.right - textWidth) - between), gap};
    case kAlignCentre: {
        const float span = static_cast<float>(rect.left + rect.right) - (between + static_cast<float>(textWidth));
        // Centre example: rect 0..100, text width 40, 5 characters with gap 2 gives between 8 and
        // span 52, so x = trunc(53 * 0.5) = 26.
        return {static_cast<float>(std::trunc((static_cast<double>(span) + 1.0) * 0.5)), gap};
    }
    case kAlignDistributed: {
        const int width = rect.Width();
        // A single character counts as one gap so the division never divides by zero, and text
        // wider than the rect gets no extra spacing; a width of 100, text width 40 and 5
        // characters give a gap of 60 / 4 = 15.
        const int gaps = n > 1 ? n - 1 : 1;
        const float spread = textWidth < width ? static_cast<float>(width - textWidth) / static_cast<float>(gaps) : 0.0f;
        return {static_cast<float>(rect.left), spread};
    }
    default:
        return {static_cast<float>(rect.left), gap};
    }
}

// The height of the block of rows: one row, or as many as the wrapping of several rows makes.
int BlockHeight(const TypedLine& line, const Rect& rect, int align, float gap)
{
    const int lineHeight = line.LineHeight();
    if (align != kAlignMultiRow)
        return lineHeight;
    const float width = static_cast<float>(rect.Width());
    int wraps = 0;
    float x = static_cast<float>(rect.left);
    for (int i = 0; i < line.CharCount(); ++i) {
        // x - gap is where the previous character ended. This is the same test LayoutText uses, so
        // the counted rows match the rows drawn.
        if (x - gap >= width) {
            ++wraps;
            x = static_cast<float>(rect.left);
        }
        x += static_cast<float>(line.CharWidth(i)) + gap;
    }
    return lineHeight * (wraps + 1);
}

int TopOf(const Rect& rect, int valign, int blockHeight)
{
    switch (valign) {
    case kVAlignCentre:
        return (rect.top + rect.bottom) / 2 - blockHeight / 2;
    case kVAlignBottom:
        return rect.bottom - blockHeight;
    default:
        return rect.top;
    }
}

} // namespace

void LayoutText(const TypedLine& line, const Rect& rect, Surface& surface, int align, int valign, int spacing,
                COLORREF background)
{
    const int n = line.CharCount();
    if (n == 0 || rect.IsEmpty())
        return;
    const LineStart start = StartOf(line, rect, align, static_cast<float>(spacing));
    const float gap = start.gap;
    const float width = static_cast<float>(rect.Width());
    int y = TopOf(rect, valign, BlockHeight(line, rect, align, gap));
    float x = start.x;
    for (int i = 0; i < n; ++i) {
        // Multi-row falls to StartOf's default case, so a wrapped row restarts at rect.left, one
        // line height lower.
        if (align == kAlignMultiRow && x - gap >= width) {
            y += line.LineHeight();
            x = start.x;
        }
        const int left = static_cast<int>(std::trunc(x));
        const int width = line.CharWidth(i);
        // A character wholly off the surface is not read back from the line at all.
        if (left < surface.Width() && left + width > 0 && y < surface.Height())
            line.DrawChar(i, surface, left, y, background);
        // x advances for skipped characters too, so the characters after them keep their places.
        x += static_cast<float>(width) + gap;
    }
}
