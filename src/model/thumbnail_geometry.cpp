/*
 * Builds the tables that lay the fan's 256 columns and 32 rings onto the 70 × 70 thumbnail: where
 * each ring edge meets each column, and which LED cell covers each pixel. Angles run clockwise
 * from straight down.
 */
#include "model/thumbnail_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// 3π/2, 2π/256 and 2π as the single-precision values the thumbnails were always drawn with.
constexpr double kThreeHalvesPi = 4.71238899230957;
constexpr double kColumnAngle = 0.02454369328916073;
constexpr double kTwoPi = 6.2831854820251465;

// Skips a pair already present; when all kCellMapPairs slots are taken, the pair is dropped.
void EnterPair(ThumbCell& cell, short ring, short column)
{
    for (int k = 0; k < kCellMapPairs; ++k) {
        if (cell.ring[k] == ring && cell.column[k] == column)
            return;
        if (cell.ring[k] == -1 || cell.column[k] == -1) {
            cell.ring[k] = ring;
            cell.column[k] = column;
            return;
        }
    }
}

} // namespace

void BuildThumbRings(ThumbRingTable& xRing, ThumbRingTable& yRing)
{
    for (int i = 0; i < 256; ++i) {
        const double t = kThreeHalvesPi - i * kColumnAngle;
        const double c = std::cos(t);
        const double s = std::sin(t);
        for (int j = 0; j < kThumbRingEdges; ++j) {
            // Edge j lies 35 − j pixels out: edge 0 on the rim, edge 32 three pixels from the
            // centre.
            const double d = kThumbCentre - j;
            xRing[j][i] = static_cast<short>(kThumbCentre + d * c);
            yRing[j][i] = static_cast<short>(kThumbCentre - d * s);
        }
    }
}

void BuildThumbCellMap(ThumbCellMap& cellMap)
{
    for (ThumbCell& cell : cellMap) {
        std::fill(std::begin(cell.ring), std::end(cell.ring), -1);
        std::fill(std::begin(cell.column), std::end(cell.column), -1);
    }
    for (int x = 0; x < kThumbSize; ++x) {
        for (int y = 0; y < kThumbSize; ++y) {
            const double dx = x - kThumbCentre;
            const double dy = y - kThumbCentre;
            const double r = std::sqrt(dx * dx + dy * dy);
            // Pixel (5, 35) is 30 from the centre, so it falls in ring 5. The hole and the centre,
            // whose r of 0 would leave dx / r undefined, give rings past 31 and are skipped.
            const int ring = static_cast<int>(kThumbCentre - r);
            if (ring < 0 || ring >= 32)
                continue;
            double a = std::acos(std::clamp(dx / r, -1.0, 1.0));
            // A pixel below the centre (y grows downward) takes the other half turn, so straight
            // down is 3π/2 and falls in column 0.
            if (dy > 0)
                a = kTwoPi - a;
            double u = kThreeHalvesPi - a;
            if (u < 0)
                u += kTwoPi;
            const int column = std::clamp(static_cast<int>(u / kTwoPi * 256), 0, 255);
            EnterPair(cellMap[x * kThumbSize + y], static_cast<short>(ring), static_cast<short>(column));
        }
    }
}
