#pragma once

#include "platform/surface.h"

#include <algorithm>

// Copies between pictures, as the block-transfer calls of a memory drawing context do. The source
// rectangle is mapped onto the target rectangle; a target pixel is written only when it lies on
// the target picture and the source pixel it is taken from lies on the source picture, so the
// copies clip at both pictures' edges and never read or write outside them. Rectangles without
// pixels (including mirrored ones, right before left) copy nothing.

// Copies the source rectangle unchanged with its top left corner at `to`.
void BlockCopy(Surface& target, Point to, const Surface& source, const Rect& from);

// Stretches or shrinks the source rectangle onto the target rectangle; every target pixel takes
// the source pixel nearest to its centre.
void StretchCopy(Surface& target, const Rect& to, const Surface& source, const Rect& from);

// As StretchCopy, but source pixels of the transparent colour leave the target unchanged.
void TransparentCopy(Surface& target, const Rect& to, const Surface& source, const Rect& from,
                     COLORREF transparent);

// As StretchCopy, but every target pixel becomes the blend of the source over it with a constant
// opacity of `opacity` out of 255 (0 leaves the target, 255 copies the source).
void BlendConstant(Surface& target, const Rect& to, const Surface& source, const Rect& from, int opacity);

// One colour blended over another with an opacity of 0 to 255, each channel rounded to nearest.
// Blending a colour over itself gives the same colour.
constexpr COLORREF BlendColour(COLORREF over, COLORREF under, int opacity)
{
    const unsigned alpha = static_cast<unsigned>(std::clamp(opacity, 0, 255));
    COLORREF result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned top = (over >> shift) & 0xFFu;
        const unsigned bottom = (under >> shift) & 0xFFu;
        const unsigned mixed = (top * alpha + bottom * (255 - alpha) + 127) / 255;
        result |= mixed << shift;
    }
    return result;
}
