/*
 * Draws selection frames onto a Surface by exclusive-or, so that drawing the same frame twice
 * restores the picture. The full frame is made of dashed sides with 5 × 5 yellow squares at the
 * corners and midpoints; the resize frame is a dotted outline. FrameOnCanvas first pulls the
 * rectangle inward so that the frame lands on visible canvas pixels.
 */
#include "editor/selection_frame.h"

#include "platform/surface.h"

#include <algorithm>

namespace {

constexpr COLORREF kFrameYellow = RGB(255, 255, 163);

// Dashes of four light yellow pixels with gaps of two (black, which exclusive-or leaves alone).
COLORREF DashColour(int along)
{
    // Adding 6 before the second modulo keeps negative coordinates in 0 … 5. Positions 0 and 1 are
    // black and 2 … 5 are yellow, so −1 maps to 5 and is yellow.
    return ((along % 6 + 6) % 6) > 1 ? kFrameYellow : RGB(0, 0, 0);
}

// A run from `from` towards `to` without its last point, vertical or horizontal.
void XorRunX(Surface& picture, int x, int from, int to)
{
    // The step points toward `to`, so the loop always ends, and it draws nothing when from equals
    // to.
    const int step = to >= from ? 1 : -1;
    for (int y = from; y != to; y += step)
        picture.XorPixel(x, y, DashColour(y));
}

void XorRunY(Surface& picture, int y, int from, int to)
{
    const int step = to >= from ? 1 : -1;
    for (int x = from; x != to; x += step)
        picture.XorPixel(x, y, DashColour(x));
}

void XorSquare(Surface& picture, int cx, int cy)
{
    // Covers cx − 2 … cx + 2 in both directions, so a run must start three pixels away from the
    // centre to clear the square.
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x)
            picture.XorPixel(x, y, kFrameYellow);
}

} // namespace

InclusiveRect FrameOnCanvas(const InclusiveRect& pixels, int canvasWidth)
{
    // The frame runs one pixel before the rectangle and two past it.
    const InclusiveRect inside{std::max(pixels.left, 1), std::max(pixels.top, 1), std::min(pixels.right, canvasWidth - 3),
                               std::min(pixels.bottom, canvasWidth - 3)};
    // On a 280-pixel canvas the right side is clamped to 277, putting the frame at 279, the last
    // pixel. If clamping crosses the sides, as with a left edge of 400, the original rectangle is
    // kept.
    return inside.left <= inside.right && inside.top <= inside.bottom ? inside : pixels;
}

void XorSelectionFrame(Surface& picture, const InclusiveRect& pixels, int thickness)
{
    const int l = pixels.left - 1;
    const int t = pixels.top - 1;
    const int r = pixels.right + 2;
    const int b = pixels.bottom + 2;
    const int mx = (l + r) / 2;
    const int my = (t + b) / 2;
    // Each further pass of the loop draws one pixel further outward (l − i, r + i). The squares
    // are drawn only once, whatever the thickness.
    for (int i = 0; i < thickness; ++i) {
        // Runs skip the handle squares so that their pixels are not flipped twice and cancelled.
        // The direction decides which end is dropped: the left side leaves out my − 3 and b − 3,
        // and the right side leaves out t + 3 and my + 3.
        XorRunX(picture, l - i, t + 3, my - 3);
        XorRunX(picture, l - i, my + 3, b - 3);
        XorRunX(picture, r + i, my - 3, t + 3);
        XorRunX(picture, r + i, b - 3, my + 3);
        XorRunY(picture, t - i, l + 3, mx - 3);
        XorRunY(picture, t - i, mx + 3, r - 3);
        XorRunY(picture, b + i, l + 3, mx - 3);
        XorRunY(picture, b + i, mx + 3, r - 3);
    }
    for (const Point centre : {Point{l, t}, Point{l, b}, Point{r, t}, Point{r, b}, Point{mx, t}, Point{mx, b},
                               Point{l, my}, Point{r, my}})
        XorSquare(picture, centre.x, centre.y);
}

void XorResizeFrame(Surface& picture, const InclusiveRect& pixels)
{
    // Odd coordinates flip to white, while even ones are XORed with black and stay as they are, so
    // every other pixel shows.
    const auto dot = [](int along) { return along % 2 != 0 ? RGB(255, 255, 255) : RGB(0, 0, 0); };
    for (int y = pixels.top + 1; y < pixels.bottom; ++y) {
        picture.XorPixel(pixels.left + 1, y, dot(y));
        picture.XorPixel(pixels.right, y, dot(y));
    }
    for (int x = pixels.left + 1; x < pixels.right; ++x) {
        picture.XorPixel(x, pixels.top + 1, dot(x));
        picture.XorPixel(x, pixels.bottom, dot(x));
    }
}
