#include "editor/disc_geometry.h"
#include "editor/zoom_anchor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The disc point (in units of one ring's width) of a canvas pixel's middle.
double DiscUnits(int canvas, int zoom)
{
    return (canvas + 0.5) / zoom;
}

// Every step in and out, at pointers all over a view, keeps the pixel under the pointer on the
// same disc point to within half a pixel of the new zoom: far less than one cell.
TEST(ZoomAnchor, ThePointUnderTheAnchorStaysAtEveryStep)
{
    const Point anchors[] = {{0, 0}, {17, 403}, {285, 288}, {569, 575}};
    const Point scrolls[] = {{0, 0}, {33, 71}, {600, 250}};
    for (const Point anchor : anchors)
        for (const Point scroll : scrolls)
            for (int from = kMinZoom; from <= kMaxZoom; ++from)
                for (const int to : {from - 1, from + 1, kDefaultZoom}) {
                    if (to < kMinZoom || to > kMaxZoom)
                        continue;
                    const Point next = ScrollAfterZoom(scroll, anchor, from, to);
                    const double before = DiscUnits(scroll.x + anchor.x, from);
                    const double after = DiscUnits(next.x + anchor.x, to);
                    const double halfPixel = 0.5 / to + 1e-9;
                    EXPECT_LE(std::abs(after - before), halfPixel) << from << "->" << to;
                    EXPECT_LE(std::abs(DiscUnits(next.y + anchor.y, to) - DiscUnits(scroll.y + anchor.y, from)),
                              halfPixel);
                }
}

TEST(ZoomAnchor, KnownSteps)
{
    // Zoom 19 to 20 at the view's top-left corner: the canvas point 380 (scroll 380) becomes 400.
    EXPECT_EQ(ScrollAfterZoom({380, 190}, {0, 0}, 19, 20), (Point{400, 200}));
    // At zoom 8 unscrolled, pointer at (200, 300): canvas (200, 300) lies at (225, 337) at zoom 9.
    EXPECT_EQ(ScrollAfterZoom({0, 0}, {200, 300}, 8, 9), (Point{25, 38}));
    // Back to the standard zoom from 20 with the pointer at the view's middle.
    EXPECT_EQ(ScrollAfterZoom({500, 500}, {280, 280}, 20, 8), (Point{32, 32}));
    // A canvas standing in the middle of the view: the view's corner lies before the canvas.
    EXPECT_EQ(ScrollAfterZoom({-147, -147}, {200, 300}, 4, 5), (Point{-134, -109}));
}

} // namespace
