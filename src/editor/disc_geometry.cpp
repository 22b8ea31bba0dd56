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

} // namespace

void DiscGeometry::BuildVertexTables(int zoom)
{
    m_nZoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    m_nInnerRadius = kInnerRadiusUnits * m_nZoom;
    m_nOuterRadius = kOuterRadiusUnits * m_nZoom;
    m_fRingWidth = static_cast<float>(m_nOuterRadius - m_nInnerRadius) * 0.03125f;
    const Point centre = Centre();
    const float outer = static_cast<float>(m_nOuterRadius);
    for (int i = 0; i < kScreenColumns; ++i) {
        const double theta = kStraightDown - i * kColumnStep;
        const double cosine = std::cos(theta);
        const double sine = std::sin(theta);
        for (int j = 0; j < kRingBoundaries; ++j) {
            const double radius = static_cast<double>(outer) - j * static_cast<double>(m_fRingWidth);
            m_VertexX[j][i] = static_cast<std::int16_t>(std::trunc(centre.x + radius * cosine));
            m_VertexY[j][i] = static_cast<std::int16_t>(std::trunc(centre.y - radius * sine));
        }
    }
}

CellCorners DiscGeometry::Corners(int row, int column) const
{
    const int trailing = (column + 1) % kScreenColumns;
    return {{Vertex(row + 1, column), Vertex(row, column), Vertex(row, trailing), Vertex(row + 1, trailing)}};
}

PolarPosition PolarOfPoint(const DiscGeometry& geometry, Point point)
{
    const Point centre = geometry.Centre();
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    const float r = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    PolarPosition polar;
    polar.ring = (geometry.OuterRadius() - static_cast<double>(r)) / static_cast<double>(geometry.RingWidth());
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
