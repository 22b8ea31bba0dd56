#include "platform/surface_copy.h"

#include "platform/drawing_space.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The source coordinate whose pixel is nearest to the centre of target pixel `i` when `count`
// target pixels show `sourceCount` source pixels starting at `sourceStart`.
int NearestSource(int i, int count, int sourceStart, int sourceCount)
{
    const std::int64_t scaled = (2 * static_cast<std::int64_t>(i) + 1) * sourceCount / (2 * static_cast<std::int64_t>(count));
    return sourceStart + static_cast<int>(scaled);
}

// Calls combine(targetPixel, sourcePixel) for every target pixel of `to` that lies on the target
// and is taken from a source pixel that lies on the source.
template <class Combine>
void MapPixels(Surface& target, const Rect& unclampedTo, const Surface& source, const Rect& unclampedFrom, Combine combine)
{
    const Rect to = ClampToDrawingSpace(unclampedTo);
    const Rect from = ClampToDrawingSpace(unclampedFrom);
    if (to.IsEmpty() || from.IsEmpty())
        return;
    const Rect visible = to.Intersect(target.Bounds());
    if (visible.IsEmpty())
        return;
    std::vector<int> sourceColumns(static_cast<std::size_t>(visible.Width()));
    for (int x = visible.left; x < visible.right; ++x)
        sourceColumns[static_cast<std::size_t>(x - visible.left)] = NearestSource(x - to.left, to.Width(), from.left, from.Width());
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int sy = NearestSource(y - to.top, to.Height(), from.top, from.Height());
        if (sy < 0 || sy >= source.Height())
            continue;
        COLORREF* targetRow = target.Row(y);
        const COLORREF* sourceRow = source.Row(sy);
        for (int x = visible.left; x < visible.right; ++x) {
            const int sx = sourceColumns[static_cast<std::size_t>(x - visible.left)];
            if (sx >= 0 && sx < source.Width())
                combine(targetRow[x], sourceRow[sx]);
        }
    }
}

} // namespace

void BlockCopy(Surface& target, Point unclampedTo, const Surface& source, const Rect& unclampedFrom)
{
    const Point to = ClampToDrawingSpace(unclampedTo);
    const Rect from = ClampToDrawingSpace(unclampedFrom);
    if (from.IsEmpty())
        return;
    // Clip the source rectangle to both pictures, moving the target corner with it.
    const Rect onSource = from.Intersect(source.Bounds());
    const int shiftX = to.x - from.left;
    const int shiftY = to.y - from.top;
    const Rect onTarget = Rect{onSource.left + shiftX, onSource.top + shiftY, onSource.right + shiftX,
                               onSource.bottom + shiftY}
                              .Intersect(target.Bounds());
    if (onSource.IsEmpty() || onTarget.IsEmpty())
        return;
    for (int y = onTarget.top; y < onTarget.bottom; ++y) {
        const COLORREF* sourceRow = source.Row(y - shiftY) + (onTarget.left - shiftX);
        std::copy_n(sourceRow, onTarget.Width(), target.Row(y) + onTarget.left);
    }
}

void StretchCopy(Surface& target, const Rect& to, const Surface& source, const Rect& from)
{
    MapPixels(target, to, source, from, [](COLORREF& t, COLORREF s) { t = s; });
}

void TransparentCopy(Surface& target, const Rect& to, const Surface& source, const Rect& from,
                     COLORREF transparent)
{
    MapPixels(target, to, source, from, [transparent](COLORREF& t, COLORREF s) {
        if (s != transparent)
            t = s;
    });
}

void BlendOverTransparent(Surface& target, const Rect& to, const Surface& source, const Rect& from,
                          COLORREF transparent, int opacity)
{
    const int alpha = std::clamp(opacity, 0, 255);
    MapPixels(target, to, source, from, [transparent, alpha](COLORREF& t, COLORREF s) {
        if (s != transparent)
            t = BlendColour(t, s, alpha);
    });
}

void BlendConstant(Surface& target, const Rect& to, const Surface& source, const Rect& from, int opacity)
{
    const int alpha = std::clamp(opacity, 0, 255);
    MapPixels(target, to, source, from, [alpha](COLORREF& t, COLORREF s) { t = BlendColour(s, t, alpha); });
}
