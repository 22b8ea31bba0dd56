/*
 * Composes the text picture on a work surface. The line is laid out in the picture rectangle moved
 * by the offsets, hollow and then inverse are applied over that moved rectangle, and the picture's
 * unmoved place is copied to the top left of the freshly cleared output.
 */
#include "text/text_picture.h"

#include "platform/surface_copy.h"
#include "text/text_effects.h"
#include "text/text_layout.h"

TextComposer::TextComposer()
    : m_work(kSurfaceWidth, kSurfaceHeight, RGB(255, 255, 255)),
      m_out(kSurfaceWidth, kSurfaceHeight, RGB(255, 255, 255))
{
}

void TextComposer::RenderText(const TypedLine& line, const TextSettings& settings, COLORREF drawing,
                              COLORREF background)
{
    m_work.Fill(background);
    const Rect picture = TextPictureRect(settings.textMode);
    const Rect moved{picture.left + settings.offsetX, picture.top + settings.offsetY,
                     picture.right + settings.offsetX, picture.bottom + settings.offsetY};
    LayoutText(line, moved, m_work, settings.align, settings.valign, settings.spacing, background);
    // The effects take inclusive rectangles, so right and bottom step back one from the layout's
    // exclusive edges.
    const Rect inclusive{moved.left, moved.top, moved.right - 1, moved.bottom - 1};
    if (settings.hollow)
        ApplyHollow(m_work, inclusive, background);
    if (settings.inverse)
        ApplyInverse(m_work, inclusive, background, drawing);
    m_out.Fill(background);
    BlockCopy(m_out, {0, 0}, m_work, picture);
}
