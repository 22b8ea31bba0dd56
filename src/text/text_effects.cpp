/*
 * Recolours a rectangle of a surface in place for two text effects, each given an inclusive
 * rectangle that is first clipped to the surface. Inverse swaps background and ink pixel by pixel;
 * hollow replaces each shape by the one-pixel ring around it, working from a separate buffer so it
 * never reads a pixel it has already changed.
 */
#include "text/text_effects.h"

#include "platform/surface.h"

#include <vector>

namespace {

// The inclusive rectangle's pixels that lie on the surface, as a rectangle with right and bottom
// just outside.
Rect OnSurface(const Surface& surface, const Rect& inclusive)
{
    // Example: inclusive {2, 2, 5, 5} becomes {2, 2, 6, 6}, four pixels each way, before clipping.
    return Rect{inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1}.Intersect(surface.Bounds());
}

} // namespace

void ApplyInverse(Surface& surface, const Rect& inclusive, COLORREF background, COLORREF drawing)
{
    const Rect area = OnSurface(surface, inclusive);
    if (area.IsEmpty())
        return;
    for (int y = area.top; y < area.bottom; ++y) {
        COLORREF* row = surface.Row(y);
        // Every colour other than the background becomes the background, so a picture of several
        // colours does not come back when inverted twice.
        for (int x = area.left; x < area.right; ++x)
            row[x] = row[x] == background ? drawing : background;
    }
}

void ApplyHollow(Surface& surface, const Rect& inclusive, COLORREF background)
{
    const Rect area = OnSurface(surface, inclusive);
    if (area.IsEmpty())
        return;
    const int width = area.Width();
    const int height = area.Height();
    std::vector<COLORREF> outline(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background);
    const auto at = [&](int x, int y) -> COLORREF& {
        return outline[static_cast<std::size_t>(y - area.top) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x - area.left)];
    };
    // Each ink pixel paints its eight neighbours inside the area in its own colour; the scan runs
    // column by column, so where neighbours of different colours meet, the one scanned last wins.
    for (int x = area.left; x < area.right; ++x) {
        for (int y = area.top; y < area.bottom; ++y) {
            const COLORREF colour = surface.Row(y)[x];
            if (colour == background)
                continue;
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx)
                    if ((nx != x || ny != y) && area.Contains({nx, ny}))
                        at(nx, ny) = colour;
        }
    }
    // Former background pixels take the ring colour (still background if no ink touched them) and
    // ink pixels become background: a 3×3 square of ink leaves its 5×5 border ring with an empty
    // middle.
    for (int y = area.top; y < area.bottom; ++y) {
        COLORREF* row = surface.Row(y);
        for (int x = area.left; x < area.right; ++x)
            row[x] = row[x] == background ? at(x, y) : background;
    }
}
