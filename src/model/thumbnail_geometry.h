#pragma once

#include <array>

constexpr int kThumbSize = 70;       // a thumbnail is a 70 × 70 picture of the disc
constexpr int kThumbCentre = 35;
constexpr int kThumbRingEdges = 33;  // ring edges from the outer rim (0) to the hole (32)
constexpr int kCellMapPairs = 10;

// Corner points of the LED cells on a thumbnail, indexed [ring edge][column].
using ThumbRingTable = std::array<std::array<short, 256>, kThumbRingEdges>;

// The LED cells that cover one thumbnail pixel: pairs (ring[k], column[k]); a pair with −1 in
// either half is empty.
struct ThumbCell {
    short ring[kCellMapPairs];
    short column[kCellMapPairs];
};

// Thumbnail cells addressed by x × 70 + y.
using ThumbCellMap = std::array<ThumbCell, kThumbSize * kThumbSize>;

void BuildThumbRings(ThumbRingTable& xRing, ThumbRingTable& yRing);
void BuildThumbCellMap(ThumbCellMap& cellMap);
