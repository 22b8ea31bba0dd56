/*
 * Tests WalkLine, which reports a segment's points through a callback, and DrawLine, which paints
 * them on a Surface. Hand-checked segments pin down the rounding and the left-out end. Random
 * segments check step size and that both directions give the same points. They also check
 * agreement with WalkByTheRule, a slow reference that computes each point on its own with exact
 * integer rounding, with and without a clip.
 */
#include "platform/line_walk.h"
#include "platform/surface.h"

#include "pixel_expect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <set>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// Collects the walk of the form without a clip into a vector, so whole segments can be compared
// with EXPECT_EQ.
std::vector<Point> Walk(Point from, Point to)
{
    std::vector<Point> points;
    WalkLine(from, to, [&](int x, int y) { points.push_back({x, y}); });
    return points;
}

TEST(LineWalk, HandCheckedSegmentsLeaveOutTheirEnd)
{
    struct Case {
        Point from, to;
        std::vector<Point> expected;
    };
    // The end point is never reported. So a segment from a point to itself yields nothing, and one
    // four steps long yields four points.
    const Case cases[] = {
        {{0, 0}, {4, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {{4, 0}, {0, 0}, {{4, 0}, {3, 0}, {2, 0}, {1, 0}}},
        {{2, 1}, {2, 4}, {{2, 1}, {2, 2}, {2, 3}}},
        {{2, 4}, {2, 1}, {{2, 4}, {2, 3}, {2, 2}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},  // the half at x = 2 rounds up
        {{4, 1}, {0, 0}, {{4, 1}, {3, 1}, {2, 1}, {1, 0}}},  // and does so walking back too
        {{0, 0}, {1, 5}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}}},
        {{5, 5}, {5, 5}, {}},
        {{-3, 0}, {-1, 0}, {{-3, 0}, {-2, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walk(c.from, c.to), c.expected) << c.from.x << "," << c.from.y << " → " << c.to.x << "," << c.to.y;
}

TEST(LineWalk, EverySegmentIsASingleStepChainThatIsTheSameBothWays)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    for (int trial = 0; trial < 5000; ++trial) {
        const Point a{coordinate(random), coordinate(random)};
        const Point b{coordinate(random), coordinate(random)};
        const std::vector<Point> forward = Walk(a, b);
        const std::vector<Point> backward = Walk(b, a);
        // The walk takes one point per unit of the longer axis. For example, (0, 0) to (4, 1)
        // gives max(4, 1) = 4 points.
        const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        // ASSERT ends the test here, so front() and the indexing below never run on a vector of
        // the wrong size.
        ASSERT_EQ(static_cast<int>(forward.size()), steps);
        if (steps == 0)
            continue;
        EXPECT_EQ(forward.front(), a);
        for (std::size_t k = 1; k < forward.size(); ++k)
            ASSERT_LE(std::max(std::abs(forward[k].x - forward[k - 1].x), std::abs(forward[k].y - forward[k - 1].y)), 1);
        const Point last = forward.back();
        ASSERT_LE(std::max(std::abs(b.x - last.x), std::abs(b.y - last.y)), 1);
        // Forward holds a but not b, backward b but not a; otherwise the same points.
        std::vector<Point> withEnd = forward;
        withEnd.push_back(b);
        std::vector<Point> withStart = backward;
        withStart.push_back(a);
        // Points are ordered by x, then y, only so the two lists can be sorted and compared point
        // for point.
        const auto order = [](const Point& p, const Point& q) { return std::pair(p.x, p.y) < std::pair(q.x, q.y); };
        std::sort(withEnd.begin(), withEnd.end(), order);
        std::sort(withStart.begin(), withStart.end(), order);
        ASSERT_EQ(withEnd, withStart) << a.x << "," << a.y << " ↔ " << b.x << "," << b.y;
    }
}

// Each point straight from the rule: one step along the longer axis, the other coordinate the
// exact line's value rounded to nearest, halves up, measured from the end with the smaller
// coordinate on the longer axis; in integers, floor((2 · rise · offset + steps) / (2 · steps)).
std::vector<Point> WalkByTheRule(Point from, Point to, const Rect& clip)
{
    std::vector<Point> points;
    // Differences are taken in long long, so they fit even for ends at the limits of int.
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const long long majorDelta = alongX ? dx : dy;
    const long long steps = std::llabs(majorDelta);
    const long long direction = majorDelta > 0 ? 1 : -1;
    // Measuring from the end with the smaller major coordinate makes both directions round alike.
    // From (4, 1) to (0, 0) the direction is −1, the base is (0, 0) and the rise is −1 · −1 = 1.
    // At x = 2 that gives 2 · 1 · 2 + 4 = 8 over 8, so y = 1, as going forward.
    const Point base = direction > 0 ? from : to;
    const long long rise = (alongX ? dy : dx) * direction;
    for (long long k = 0; k < steps; ++k) {
        const long long major = (alongX ? from.x : from.y) + k * direction;
        const long long offset = major - (alongX ? base.x : base.y);
        const long long numerator = 2 * rise * offset + steps;
        const long long denominator = 2 * steps;
        // C++ division truncates toward zero, so a negative numerator is rounded away from zero by
        // hand to get the floor: −3 over 8 gives −1, not 0.
        const long long rounded = (alongX ? base.y : base.x) + (numerator >= 0 ? numerator / denominator : -((-numerator + denominator - 1) / denominator));
        const Point p = alongX ? Point{static_cast<int>(major), static_cast<int>(rounded)} : Point{static_cast<int>(rounded), static_cast<int>(major)};
        if (clip.Contains(p))
            points.push_back(p);
    }
    return points;
}

TEST(LineWalk, EveryPointIsTheRoundedExactLineInAndOutOfAClip)
{
    std::mt19937 random(5);
    for (int trial = 0; trial < 4000; ++trial) {
        // Every fourth trial uses ends up to ±3000, the others ±60. Odd trials clip to a fixed
        // rectangle, even ones to kWholeDrawingSpace.
        const int range = trial % 4 == 0 ? 3000 : 60;
        std::uniform_int_distribution<int> coordinate(-range, range);
        const Point a{coordinate(random), coordinate(random)};
        const Point b{coordinate(random), coordinate(random)};
        const Rect clip = trial % 2 ? Rect{-20, -15, 25, 30} : kWholeDrawingSpace;
        std::vector<Point> walked;
        WalkLine(a, b, clip, [&](int x, int y) { walked.push_back({x, y}); });
        ASSERT_EQ(walked, WalkByTheRule(a, b, clip)) << a.x << "," << a.y << " → " << b.x << "," << b.y;
    }
}

TEST(LineWalk, DrawingClipsToThePictureAndMatchesTheWalk)
{
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(-30, 40);
    for (int trial = 0; trial < 1000; ++trial) {
        const Point a{coordinate(random), coordinate(random)};
        const Point b{coordinate(random), coordinate(random)};
        Surface drawn(10, 8);
        DrawLine(drawn, a, b, kRed);
        Surface expected(10, 8);
        // The expected picture sets each point of the unclipped walk. DrawLine must match it on
        // the 10 × 8 surface.
        for (const Point& p : Walk(a, b))
            expected.SetPixel(p.x, p.y, kRed);
        ASSERT_TRUE(SamePixels(drawn, expected)) << a.x << "," << a.y << " → " << b.x << "," << b.y;
    }
}

TEST(LineWalk, FarAwayEndsStillDrawOnlyThePictureQuickly)
{
    Surface surface(6, 3);
    // The ends span the whole int range, so their distance does not fit in an int, and a
    // point-by-point walk would visit over four billion points. Only the picture's middle row and
    // column must turn red.
    DrawLine(surface, {INT_MIN, 1}, {INT_MAX, 1}, kRed);
    DrawLine(surface, {2, INT_MAX}, {2, INT_MIN}, kRed);
    EXPECT_TRUE(SamePixels(surface, PictureFromArt({"..#...", "######", "..#..."}, {{'#', kRed}})));
}

} // namespace
