/*
 * Tests FillPolygon and WalkPolygonSpans, which fill a closed outline row by row. Hand-drawn cases
 * fix which boundary pixels belong to a shape and show that degenerate outlines paint nothing. A
 * jittered ring of quadrilateral cells checks that shared edges are covered exactly once. Corners
 * at the int limits check clipping to the picture.
 */
#include "platform/polygon_fill.h"
#include "platform/surface.h"

#include "pixel_expect.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// Paints the polygon red on a fresh surface, 6 × 6 unless told otherwise.
Surface Filled(std::vector<Point> corners, int width = 6, int height = 6)
{
    Surface surface(width, height);
    FillPolygon(surface, corners, kRed);
    return surface;
}

TEST(PolygonFill, HandCheckedShapesLeaveOutTheRightAndBottomBoundary)
{
    struct Case {
        const char* name;
        std::vector<Point> corners;
        std::initializer_list<std::string_view> expected;
    };
    // Left and top edges are in, right and bottom ones out. The first square, from (1, 1) to (5,
    // 4), covers x 1 to 4 and y 1 to 3. The last case's hole is walked in the same direction as
    // its outer square, yet it stays empty.
    const Case cases[] = {
        {"square", {{1, 1}, {5, 1}, {5, 4}, {1, 4}}, {"......", ".####.", ".####.", ".####.", "......", "......"}},
        {"square walked the other way", {{1, 4}, {5, 4}, {5, 1}, {1, 1}}, {"......", ".####.", ".####.", ".####.", "......", "......"}},
        {"1 × 1 box", {{2, 2}, {3, 2}, {3, 3}, {2, 3}}, {"......", "......", "..#...", "......", "......", "......"}},
        {"triangle", {{0, 0}, {4, 0}, {0, 4}}, {"####..", "###...", "##....", "#.....", "......", "......"}},
        {"right-leaning triangle", {{0, 0}, {4, 4}, {0, 4}}, {"......", "#.....", "##....", "###...", "......", "......"}},
        {"all on one line", {{0, 0}, {2, 2}, {5, 5}, {1, 1}}, {"......", "......", "......", "......", "......", "......"}},
        {"back and forth", {{1, 1}, {5, 3}, {1, 1}, {5, 3}}, {"......", "......", "......", "......", "......", "......"}},
        {"flat", {{0, 2}, {6, 2}, {3, 2}}, {"......", "......", "......", "......", "......", "......"}},
        {"two points", {{0, 0}, {5, 5}}, {"......", "......", "......", "......", "......", "......"}},
        // A bow tie: both lobes are in; the row through the crossing is whole.
        {"bow tie", {{0, 0}, {6, 6}, {6, 0}, {0, 6}}, {"......", "#....#", "##..##", "######", "##..##", "#....#"}},
        {"square with a square hole", {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}},
         {"######", "######", "##..##", "##..##", "######", "######"}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SamePixels(Filled(c.corners), PictureFromArt(c.expected, {{'#', kRed}}))) << c.name;
}

// Polygons that share edges cover a region exactly once: the fan of quadrilaterals around a
// centre, as the disc's cells are, with random corners.
TEST(PolygonFill, NeighbouringPolygonsNeitherOverlapNorLeaveGaps)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> jitter(-2, 2);
    for (int trial = 0; trial < 50; ++trial) {
        constexpr int kSpokes = 12;
        std::vector<Point> outer, inner;
        for (int k = 0; k < kSpokes; ++k) {
            const double angle = k * 6.283185307179586 / kSpokes;
            // Radii 25 and 14 around (30, 30), with at most 2 pixels of jitter, keep every corner
            // inside the 60 × 60 area.
            outer.push_back({30 + static_cast<int>(25 * std::cos(angle)) + jitter(random), 30 + static_cast<int>(25 * std::sin(angle)) + jitter(random)});
            inner.push_back({30 + static_cast<int>(14 * std::cos(angle)) + jitter(random), 30 + static_cast<int>(14 * std::sin(angle)) + jitter(random)});
        }
        // cover counts how many cells' spans reach each pixel. Spans are half-open: they run from
        // x0 up to but not including x1.
        std::vector<int> cover(60 * 60, 0);
        for (int k = 0; k < kSpokes; ++k) {
            const int next = (k + 1) % kSpokes;
            // Cell k joins spoke k to spoke k + 1, and spoke 11 wraps to 0, so neighbouring cells
            // share a whole edge.
            const std::vector<Point> cell{inner[k], outer[k], outer[next], inner[next]};
            WalkPolygonSpans(cell, Rect{0, 0, 60, 60}, [&](int y, int x0, int x1) {
                for (int x = x0; x < x1; ++x)
                    ++cover[y * 60 + x];
            });
        }
        // Inside the ring: covered once by the fan's outline polygon; elsewhere not at all.
        std::vector<Point> ring = outer;
        // The outline runs round the outer corners and back to the first one. It then runs round
        // the inner corners in reverse and back to the last one. The edge between the two loops is
        // walked once each way.
        ring.push_back(outer[0]);
        ring.insert(ring.end(), inner.rbegin(), inner.rend());
        ring.push_back(inner.back());
        Surface expected(60, 60);
        FillPolygon(expected, ring, kRed);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                ASSERT_EQ(cover[y * 60 + x], expected.Pixel(x, y) == kRed ? 1 : 0) << "trial " << trial << " at " << x << ", " << y;
    }
}

TEST(PolygonFill, HugeCoordinatesAreClippedToThePicture)
{
    // Corners at the int limits must fill all 3 × 2 pixels. A triangle wholly above and left of
    // the picture paints nothing.
    EXPECT_TRUE(SamePixels(Filled({{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}}, 3, 2),
                           Surface(3, 2, kRed)));
    EXPECT_TRUE(SamePixels(Filled({{-100, -100}, {-50, -100}, {-50, -50}}, 3, 2), Surface(3, 2)));
}

} // namespace
