#pragma once

#include <cstddef>

// A screen is 256 angular columns of 32 LEDs. Row 0 is the outermost ring, row 31 the innermost;
// column 0 points down from the disc centre and columns advance clockwise.
constexpr int kScreenColumns = 256;
constexpr int kScreenRows = 32;
constexpr int kScreenPixels = kScreenColumns * kScreenRows;
constexpr int kMaxScreens = 21;

// A screen's pixels (its LEDs) lie ring after ring from the outermost, each ring from column 0:
// the pixel of a row and column is number row * 256 + column.
constexpr int PixelNumber(int row, int column)
{
    return row * kScreenColumns + column;
}
constexpr int PixelRow(int cell)
{
    return cell / kScreenColumns;
}
constexpr int PixelColumn(int cell)
{
    return cell % kScreenColumns;
}

// The screen layout the set is built for: colours, bits per pixel, rows, columns.
struct ScreenFormat {
    int colors = 8;
    int bitsPerPixel = 3;
    int rows = kScreenRows;
    int cols = kScreenColumns;
};

// Bytes of one packed screen of the given pixel depth (3072 for the fan's 3 bits per pixel).
constexpr std::size_t PackedSize(int bitsPerPixel, int pixels = kScreenPixels)
{
    return bitsPerPixel > 0 ? (static_cast<std::size_t>(pixels) * static_cast<std::size_t>(bitsPerPixel) + 7) / 8 : 0;
}
