#pragma once

#include <algorithm>
#include <array>

// The sizes of a character cell and of the line it is typed on, with the zoom the input window
// shows it at.
struct CellFormat {
    int row = 0;
    char16_t name[11] = {};
    int cellWidth = 0;
    int cellHeight = 0;
    // Blank columns appended on the right of every character picture.
    int extraColumns = 0;
    int maxLineWidth = 0;
    int zoomX = 1;
    int zoomY = 1;
};

inline constexpr std::array<CellFormat, 3> kCellFormats = {{
    {0, u"7LED", 5, 7, 1, 108, 2, 2},
    {1, u"11LED", 64, 64, 0, 512, 1, 1},
    {2, u"16LED", 70, 70, 0, 70, 1, 1},
}};

// The format the character input window uses.
constexpr int kInputCellFormat = 1;

// The format of a row; row 0 for a row outside the table.
constexpr const CellFormat& CellFormatRow(int row)
{
    return kCellFormats[row >= 0 && row < static_cast<int>(kCellFormats.size()) ? static_cast<std::size_t>(row) : 0];
}

// The largest line width and cell height of all formats: the size of the input window's picture.
inline constexpr int kMaxLineWidth =
    std::ranges::max_element(kCellFormats, {}, &CellFormat::maxLineWidth)->maxLineWidth;
inline constexpr int kMaxCellHeight = std::ranges::max_element(kCellFormats, {}, &CellFormat::cellHeight)->cellHeight;
