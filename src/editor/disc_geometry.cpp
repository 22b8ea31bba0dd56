#include "editor/disc_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The angles as the disc has always been laid out: 3π/2 (straight down on a screen whose y grows
// downward), one column's step 2π/256, and 2π, each its single-precision value, used in double
// precision.
constexpr double kStraightDown = static_cast<double>(4.712389f);
constexpr double kColumnStep = static_cast<double>(0.024543693f);
constexpr double kFullTurn = static_cast<double>(6.2831855f);

// π/2 as the sum of two doubles, the first with its low 20 bits clear: a small multiple of it is
// exact, so an angle's distance to the nearest axis comes out exact.
constexpr double kHalfPiHigh = 1.57079632673412561417;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;

// The cosine or sine of a column boundary's angle, kept in a form that lets a corner be the
// truncation of its exact position: sign · (1 − part) towards the nearest axis, sign · part across
// it. Straight down, for one, the exact position lies a hair's breadth above the rim, closer to it
// than double precision can tell, and must still truncate to the pixel above.
struct AxisFactor {
    int sign = 1;
    bool nearOne = false;
    double part = 0;

    AxisFactor operator-() const { return {-sign, nearOne, part}; }
};

struct Direction {
    AxisFactor cosine;
    AxisFactor sine;
};

Direction DirectionOf(double theta)
{
    // θ = quadrant · π/2 + φ with |φ| <= π/4.
    const int quadrant = static_cast<int>(std::lround(theta / kHalfPiHigh));
    const double phi = (theta - quadrant * kHalfPiHigh) - quadrant * kHalfPiLow;
    const double halfSine = std::sin(phi / 2);
    const AxisFactor nearOne{1, true, 2 * halfSine * halfSine};  // cos φ = 1 − 2 sin²(φ/2)
    const AxisFactor across{1, false, std::sin(phi)};
    switch ((quadrant % 4 + 4) % 4) {
    case 0: return {nearOne, across};
    case 1: return {-across, nearOne};
    case 2: return {-nearOne, -across};
    default: return {across, -nearOne};
    }
}

int Floor(double value)
{
    const int truncated = static_cast<int>(value);
    return truncated - (value < truncated ? 1 : 0);
}

// trunc(centre + radius · factor) for a whole radius. The result is never negative, so the
// truncation is the whole pixels plus the floor of the fraction, each computed on its own.
int Coordinate(int centre, int radius, const AxisFactor& factor)
{
    if (factor.nearOne)
        return centre + factor.sign * radius + Floor(-factor.sign * radius * factor.part);
    return centre + Floor(factor.sign * radius * factor.part);
}

} // namespace

void DiscGeometry::BuildVertexTables(int zoom)
{
    m_nZoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    m_nInnerRadius = kInnerRadiusUnits * m_nZoom;
    m_nOuterRadius = kOuterRadiusUnits * m_nZoom;
    // 32 rings over 32 × zoom pixels: the ring width is exactly the zoom, and every ring
    // boundary's radius a whole number of pixels.
    m_fRingWidth = static_cast<float>(m_nOuterRadius - m_nInnerRadius) * 0.03125f;
    const Point centre = Centre();
    for (int i = 0; i < kScreenColumns; ++i) {
        const Direction direction = DirectionOf(kStraightDown - i * kColumnStep);
        for (int j = 0; j < kRingBoundaries; ++j) {
            const int radius = m_nOuterRadius - j * m_nZoom;
            m_VertexX[j][i] = static_cast<std::int16_t>(Coordinate(centre.x, radius, direction.cosine));
            m_VertexY[j][i] = static_cast<std::int16_t>(Coordinate(centre.y, radius, -direction.sine));
        }
    }
}

CellCorners DiscGeometry::Corners(int row, int column) const
{
    const int trailing = (column + 1) % kScreenColumns;
    return {{Vertex(row + 1, column), Vertex(row, column), Vertex(row, trailing), Vertex(row + 1, trailing)}};
}

namespace {

// The distance is taken in single precision, as it always has been.
double RingPositionAtDistance(const DiscGeometry& geometry, float distance)
{
    return (geometry.OuterRadius() - static_cast<double>(distance)) / static_cast<double>(geometry.RingWidth());
}

} // namespace

double RingPositionAt(const DiscGeometry& geometry, std::int64_t squaredDistance)
{
    return RingPositionAtDistance(geometry, std::sqrt(static_cast<float>(squaredDistance)));
}

PolarPosition PolarOfPoint(const DiscGeometry& geometry, Point point)
{
    const Point centre = geometry.Centre();
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    const float r = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    PolarPosition polar;
    polar.ring = RingPositionAtDistance(geometry, r);
    if (r == 0)
        return polar;  // the centre has no direction; it lies in the hole, on no cell
    const double a = std::acos(std::clamp(dx / static_cast<double>(r), -1.0, 1.0));
    const double theta = dy <= 0 ? a : kFullTurn - a;
    double angle = kStraightDown - theta;
    if (angle < 0)
        angle += kFullTurn;
    polar.column = std::max(angle / kFullTurn * kScreenColumns, 0.0);
    return polar;
}
