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

// A stretch of target pixels in one row that all take the same source column.
struct ColumnRun {
    int sourceX;
    int length;
};

// Calls combine(targetPixels, count, sourcePixel) for every run of target pixels of `to` that lie
// on the target and are taken from the same source pixel, which lies on the source. An enlarged
// source gives long runs, so the combining works on whole stretches of a row.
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
    std::vector<ColumnRun> runs;
    for (int x = visible.left; x < visible.right; ++x) {
        const int sx = NearestSource(x - to.left, to.Width(), from.left, from.Width());
        if (!runs.empty() && runs.back().sourceX == sx)
            ++runs.back().length;
        else
            runs.push_back({sx, 1});
    }
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int sy = NearestSource(y - to.top, to.Height(), from.top, from.Height());
        if (sy < 0 || sy >= source.Height())
            continue;
        COLORREF* targetPixels = target.Row(y) + visible.left;
        const COLORREF* sourceRow = source.Row(sy);
        for (const ColumnRun& run : runs) {
            if (run.sourceX >= 0 && run.sourceX < source.Width())
                combine(targetPixels, run.length, sourceRow[run.sourceX]);
            targetPixels += run.length;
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
    MapPixels(target, to, source, from, [](COLORREF* t, int count, COLORREF s) { std::fill_n(t, count, s); });
}

void TransparentCopy(Surface& target, const Rect& to, const Surface& source, const Rect& from,
                     COLORREF transparent)
{
    MapPixels(target, to, source, from, [transparent](COLORREF* t, int count, COLORREF s) {
        if (s != transparent)
            std::fill_n(t, count, s);
    });
}

void BlendOverTransparent(Surface& target, const Rect& to, const Surface& source, const Rect& from,
                          COLORREF transparent, int opacity)
{
    const int alpha = std::clamp(opacity, 0, 255);
    MapPixels(target, to, source, from, [transparent, alpha](COLORREF* t, int count, COLORREF s) {
        if (s == transparent)
            return;
        for (int i = 0; i < count; ++i)
            t[i] = BlendColour(t[i], s, alpha);
    });
}

void BlendConstant(Surface& target, const Rect& to, const Surface& source, const Rect& from, int opacity)
{
    const int alpha = std::clamp(opacity, 0, 255);
    MapPixels(target, to, source, from, [alpha](COLORREF* t, int count, COLORREF s) {
        for (int i = 0; i < count; ++i)
            t[i] = BlendColour(s, t[i], alpha);
    });
}
