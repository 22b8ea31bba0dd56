/*
 * Tools that treat the screen as rings and columns. Each point is mapped to a truncated ring and
 * column. Whole rings, sectors, a single column or ring rotations are then written into the
 * pixels.
 */
#include "editor/ring_strokes.h"

#include <algorithm>
#include <array>

namespace {

struct RingAndColumn {
    int ring;
    int column;
};

RingAndColumn RingAndColumnOf(const DiscGeometry& geometry, Point point)
{
    const PolarPosition polar = PolarOfPoint(geometry, point);
    // Far beyond the disc the ring position only grows more negative; it is kept within an int.
    constexpr double kFarOutside = -1e6;
    // Clamping before the cast keeps the double within int range; a negative column is taken as 0.
    return {static_cast<int>(std::max(polar.ring, kFarOutside)), static_cast<int>(std::max(polar.column, 0.0))};
}

COLORREF& Led(ScreenColours pixels, int row, int column)
{
    // The column is taken modulo kScreenColumns, so a sector running past the last column wraps
    // round to column 0.
    return pixels[static_cast<std::size_t>(PixelNumber(row, column % kScreenColumns))];
}

} // namespace

void FillRings(const DiscGeometry& geometry, ScreenColours pixels, Point start, Point end, bool sector, COLORREF colour)
{
    const RingAndColumn from = RingAndColumnOf(geometry, start);
    const RingAndColumn to = RingAndColumnOf(geometry, end);
    // Rows are clamped to 0…kScreenRows - 1, so rings beyond the disc on either side are left out.
    const int firstRow = std::max(std::min(from.ring, to.ring), 0);
    const int lastRow = std::min(std::max(from.ring, to.ring), kScreenRows - 1);
    int firstColumn = 0;
    int lastColumn = kScreenColumns - 1;
    if (sector) {
        firstColumn = from.column;
        // A sector that crosses column 0 runs past the end of the ring. From column 10 to column
        // 3, lastColumn is 3 + kScreenColumns, and Led wraps those columns back to 0…3.
        lastColumn = to.column < from.column ? to.column + kScreenColumns : to.column;
    }
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            Led(pixels, row, column) = colour;
}

void DrawRadial(const DiscGeometry& geometry, ScreenColours pixels, Point point, COLORREF colour)
{
    const RingAndColumn at = RingAndColumnOf(geometry, point);
    // A ring of kScreenRows or more (the hole) makes the loop run zero times; a negative ring
    // starts at ring 0.
    for (int row = std::max(at.ring, 0); row < kScreenRows; ++row)
        Led(pixels, row, at.column) = colour;
}

void RotateRings(const DiscGeometry& geometry, ScreenColours pixels, Point start, Point end)
{
    const RingAndColumn from = RingAndColumnOf(geometry, start);
    const RingAndColumn to = RingAndColumnOf(geometry, end);
    if (to.ring >= kScreenRows || from.column == to.column)
        return;
    // The turn is brought into 0…kScreenColumns - 1 even when the end column is smaller: from
    // column 5 to column 2 gives kScreenColumns - 3.
    const int turn = ((to.column - from.column) % kScreenColumns + kScreenColumns) % kScreenColumns;
    for (int row = std::max(from.ring, 0); row < kScreenRows; ++row) {
        const auto ring = pixels.subspan(static_cast<std::size_t>(row * kScreenColumns), kScreenColumns);
        // Rotating the last `turn` LEDs to the front moves each LED from column c to c + turn,
        // modulo the ring size, so the start column lands on the end column.
        std::rotate(ring.begin(), ring.end() - turn, ring.end());
    }
}
