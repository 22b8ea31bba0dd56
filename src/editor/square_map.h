#pragma once

#include "model/screen_format.h"

#include <array>
#include <cstdint>

// Square pictures (selections, square text) are 70 × 70 pixels laid over the canvas, one square
// pixel per zoom × zoom block.
constexpr int kSquareSize = 70;

// The pixels of the 70 × 70 square picture that one LED's cell covers: up to four (x, y) with the
// number of the cell's canvas pixels that fall into each, most first. Unused entries are 0 with
// count 0.
struct SquareMapEntry {
    std::uint8_t x[4];
    std::uint8_t y[4];
    std::uint16_t count[4];
};
static_assert(sizeof(SquareMapEntry) == 16);

// One entry per LED, row by row from the outer ring: index row × 256 + column.
using SquareMap = std::array<SquareMapEntry, kScreenPixels>;

// Fills the table by painting every cell at zoom 8 and counting its pixels in each square pixel.
// The proportions are the same at every zoom, so it is built once a run.
void BuildSquareMap(SquareMap& map);

// The table of this run, built at the first call.
const SquareMap& TheSquareMap();
