#pragma once

#include "platform/surface.h"

#include <algorithm>
#include <cstdint>

// Copies between pictures, as the block-transfer calls of a memory drawing context do. The source
// rectangle is mapped onto the target rectangle; a target pixel is written only when it lies on
// the target picture and the source pixel it is taken from lies on the source picture, so the
// copies clip at both pictures' edges and never read or write outside them. Rectangles without
// pixels (including mirrored ones, right before left) copy nothing. Coordinates beyond the
// drawing space (±2^27) are taken as its edge.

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

// What a transparent copy followed by blending the old target over the result at `opacity` gives,
// in one pass: where the source pixel is not of the transparent colour, the target pixel becomes
// itself blended over it; elsewhere it stays.
void BlendOverTransparent(Surface& target, const Rect& to, const Surface& source, const Rect& from,
                          COLORREF transparent, int opacity);

// One colour blended over another with an opacity of 0 to 255, each channel rounded to nearest:
// (over · opacity + under · (255 − opacity) + 127) / 255. Blending a colour over itself gives the
// same colour.
constexpr COLORREF BlendColour(COLORREF over, COLORREF under, int opacity)
{
    const std::uint32_t alpha = static_cast<std::uint32_t>(std::clamp(opacity, 0, 255));
    // Red and blue side by side in two 16-bit lanes, green in a third; no lane overflows.
    const std::uint32_t redBlue = (over & 0x00FF00FFu) * alpha + (under & 0x00FF00FFu) * (255 - alpha) + 0x007F007Fu;
    const std::uint32_t green = ((over >> 8) & 0xFFu) * alpha + ((under >> 8) & 0xFFu) * (255 - alpha) + 0x7Fu;
    // x / 255 = (x + 1 + x / 256) / 256 for every x below 65535, lane by lane.
    const std::uint32_t redBlueOut = ((redBlue + 0x00010001u + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    const std::uint32_t greenOut = ((green + 1 + (green >> 8)) >> 8) & 0xFFu;
    return redBlueOut | (greenOut << 8);
}
