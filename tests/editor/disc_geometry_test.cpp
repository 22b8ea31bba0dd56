#include "editor/disc_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

class DiscGeometryAtZoom : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(EveryZoom, DiscGeometryAtZoom, ::testing::Range(kMinZoom, kMaxZoom + 1));

TEST_P(DiscGeometryAtZoom, SizesFollowTheZoom)
{
    const int zoom = GetParam();
    const DiscGeometry geometry(zoom);
    EXPECT_EQ(geometry.Zoom(), zoom);
    EXPECT_EQ(geometry.CanvasWidth(), 70 * zoom);
    EXPECT_EQ(geometry.Centre(), (Point{35 * zoom, 35 * zoom}));
    EXPECT_EQ(geometry.OuterRadius(), 35 * zoom);
    EXPECT_EQ(geometry.InnerRadius(), 3 * zoom);
    EXPECT_EQ(geometry.RingWidth(), static_cast<float>(zoom));
}

// Column 0 starts straight below the centre, 64 at the left, 128 at the top, 192 at the right;
// each boundary of ring edge j lies at radius Ro − j·w from the centre, within a pixel.
TEST_P(DiscGeometryAtZoom, CornersLieOnTheirRingsAndQuarterColumnsPointDownLeftUpRight)
{
    const DiscGeometry geometry(GetParam());
    const Point c = geometry.Centre();
    const int ro = geometry.OuterRadius();
    struct Case {
        int column;
        Point outer;  // corner [0][column], the outer edge
    };
    // Truncation toward zero moves a corner by less than a pixel up or left: the bottom and
    // right corners end one pixel inside the rim, the left one a pixel above the centre line.
    const Case cases[] = {
        {0, {c.x, c.y + ro - 1}},
        {64, {c.x - ro, c.y - 1}},
        {128, {c.x, c.y - ro}},
        {192, {c.x + ro - 1, c.y}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(geometry.Vertex(0, k.column), k.outer) << "column " << k.column;

    // Cell (0, 0) touches the outer edge at the bottom; its trailing outer corner is a little left.
    const CellCorners cell = geometry.Corners(0, 0);
    EXPECT_EQ(cell.q[1], (Point{c.x, c.y + ro - 1}));
    EXPECT_LT(cell.q[2].x, cell.q[1].x);
    EXPECT_LE(std::abs(cell.q[2].y - cell.q[1].y), 1);
    EXPECT_EQ(geometry.Corners(0, 255).q[2], cell.q[1]);

    for (int j = 0; j < kRingBoundaries; ++j) {
        const double radius = ro - j * geometry.RingWidth();
        for (int i = 0; i < kScreenColumns; ++i) {
            const Point v = geometry.Vertex(j, i);
            EXPECT_NEAR(std::hypot(v.x - c.x, v.y - c.y), radius, 1.5) << j << ", " << i;
        }
    }
}

// The corners are the truncations of their exact positions: computed again in extended
// precision from the same double-precision angles, the table is the same. (Plain double precision
// is not enough: straight down, the exact position lies 10⁻¹⁴ pixels above a whole pixel.)
TEST_P(DiscGeometryAtZoom, CornersAreTheTruncationsOfTheExactPositions)
{
    if (std::numeric_limits<long double>::digits < 64)
        GTEST_SKIP() << "no extended precision on this machine";
    const DiscGeometry geometry(GetParam());
    const Point c = geometry.Centre();
    for (int i = 0; i < kScreenColumns; ++i) {
        const double theta = static_cast<double>(4.712389f) - i * static_cast<double>(0.024543693f);
        for (int j = 0; j < kRingBoundaries; ++j) {
            const long double radius = static_cast<long double>(geometry.OuterRadius()) - j * static_cast<long double>(geometry.RingWidth());
            ASSERT_EQ(geometry.VertexX()[j][i], static_cast<int>(std::trunc(c.x + radius * std::cos(static_cast<long double>(theta))))) << j << ", " << i;
            ASSERT_EQ(geometry.VertexY()[j][i], static_cast<int>(std::trunc(c.y - radius * std::sin(static_cast<long double>(theta))))) << j << ", " << i;
        }
    }
}

TEST_P(DiscGeometryAtZoom, PolarPositionsOfKnownPoints)
{
    const DiscGeometry geometry(GetParam());
    const int zoom = GetParam();
    const Point c = geometry.Centre();
    struct Case {
        Point offset;
        double ring, column;
    };
    const Case cases[] = {
        {{-geometry.OuterRadius(), 0}, 0.0, 64.0},           // left rim
        {{0, -geometry.OuterRadius() + 5 * zoom}, 5.0, 128.0},  // five rings in from the top
        {{geometry.InnerRadius(), 0}, 32.0, 192.0},           // right edge of the hole
        {{0, 10 * zoom}, 25.0, 256.0},                       // straight down: the very end of column 255
        {{-10 * zoom, 10 * zoom}, 35 - 10 * std::sqrt(2.0), 32.0},
        {{-(geometry.OuterRadius() + zoom / 2), 0}, -static_cast<double>(zoom / 2) / zoom, 64.0},  // just outside the rim
    };
    for (const Case& k : cases) {
        const PolarPosition polar = PolarOfPoint(geometry, {c.x + k.offset.x, c.y + k.offset.y});
        EXPECT_NEAR(polar.ring, k.ring, 1e-5) << k.offset.x << ", " << k.offset.y;
        EXPECT_NEAR(polar.column, k.column, 1e-4) << k.offset.x << ", " << k.offset.y;
    }
    // The centre has no direction; it lies in the hole.
    const PolarPosition centre = PolarOfPoint(geometry, c);
    EXPECT_EQ(centre.column, 0.0);
    EXPECT_EQ(centre.ring, 35.0);
}

TEST(DiscGeometry, ZoomOutsideTheRangeIsTakenToTheNearestEnd)
{
    EXPECT_EQ(DiscGeometry(1).Zoom(), kMinZoom);
    EXPECT_EQ(DiscGeometry(99).Zoom(), kMaxZoom);
}

} // namespace
