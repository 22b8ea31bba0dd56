#pragma once

#include "model/screen_format.h"
#include "platform/rect.h"

#include <algorithm>
#include <array>
#include <cstdint>

// The editor shows a screen as a disc on a square canvas of 70 × zoom pixels: the disc's outer
// radius is 35 × zoom, the hole in its middle 3 × zoom, and each of the 32 rings is zoom pixels
// wide.
constexpr int kMinZoom = 4;
constexpr int kMaxZoom = 20;
constexpr int kDefaultZoom = 8;
constexpr int kCanvasUnits = 70;
constexpr int kOuterRadiusUnits = 35;
constexpr int kInnerRadiusUnits = 3;
constexpr int kRingBoundaries = kScreenRows + 1;  // from the outer edge (0) to the hole (32)

// Corner points of the cells, indexed [ring boundary][column boundary].
using VertexTable = std::array<std::array<std::int16_t, kScreenColumns>, kRingBoundaries>;

// One LED of the screen: row 0 is the outermost ring, column 0 points down from the centre.
struct CellIndex {
    int row = 0;
    int column = 0;

    friend constexpr bool operator==(const CellIndex&, const CellIndex&) = default;
};

// The four corners of a cell, always in this order: Q0 inner and Q1 outer corner on the column's
// leading boundary, Q2 outer and Q3 inner corner on its trailing boundary.
struct CellCorners {
    std::array<Point, 4> q;

    // The rectangle from the least to the greatest corner coordinates, all four taken as they are.
    Rect Box() const
    {
        return {std::min({q[0].x, q[1].x, q[2].x, q[3].x}), std::min({q[0].y, q[1].y, q[2].y, q[3].y}),
                std::max({q[0].x, q[1].x, q[2].x, q[3].x}), std::max({q[0].y, q[1].y, q[2].y, q[3].y})};
    }

    // The cell's sample pixel: the middle of its diagonal from the first corner to the third.
    Point Sample() const { return {(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2}; }
};

// Where a canvas point lies on the disc, as real numbers: the ring position (0 at the outer edge,
// 32 at the hole, negative outside the disc) and the column position (0 up to 256, clockwise from
// straight down). Their truncations are the ring and column under the point.
struct PolarPosition {
    double ring = 0;
    double column = 0;
};

// The disc at one zoom: its size and the corner points of all 32 × 256 cells.
class DiscGeometry {
public:
    explicit DiscGeometry(int zoom = kDefaultZoom) { BuildVertexTables(zoom); }

    // Sets the zoom (taken into 4 … 20) and fills the corner tables for it.
    void BuildVertexTables(int zoom);

    int Zoom() const { return m_nZoom; }
    int InnerRadius() const { return m_nInnerRadius; }
    int OuterRadius() const { return m_nOuterRadius; }
    int CanvasWidth() const { return kCanvasUnits * m_nZoom; }
    Rect Canvas() const { return {0, 0, CanvasWidth(), CanvasWidth()}; }
    Point Centre() const { return {CanvasWidth() / 2, CanvasWidth() / 2}; }
    // The width of one ring, held in single precision as the corner computation takes it.
    float RingWidth() const { return m_fRingWidth; }

    const VertexTable& VertexX() const { return m_VertexX; }
    const VertexTable& VertexY() const { return m_VertexY; }
    Point Vertex(int boundary, int column) const { return {m_VertexX[boundary][column], m_VertexY[boundary][column]}; }
    // The corners of cell (row, column); row 0 … 31, column 0 … 255.
    CellCorners Corners(int row, int column) const;

private:
    int m_nZoom = 0;
    int m_nInnerRadius = 0;
    int m_nOuterRadius = 0;
    float m_fRingWidth = 0;
    VertexTable m_VertexX{};
    VertexTable m_VertexY{};
};

// The ring position of a point whose squared distance from the centre is a whole number (as every
// pixel's is): what PolarOfPoint gives for it.
double RingPositionAt(const DiscGeometry& geometry, std::int64_t squaredDistance);

// The ring and column position of a canvas point. The centre itself has column position 0.
PolarPosition PolarOfPoint(const DiscGeometry& geometry, Point point);
