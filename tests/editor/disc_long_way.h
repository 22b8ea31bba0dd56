#pragma once

// The disc drawn the slow, obvious way, cell by cell and line by line, as the fast paths built on
// the canvas layout are checked against.

#include "editor/cell_painting.h"
#include "model/screen_format.h"
#include "platform/surface.h"

#include <span>

// The whole disc as the screen's colours (32 rows of 256, row 0 first) on the outside colour:
// cells painted row by row from the outer ring, each row from column 0, a cell of the outside
// colour left out.
inline void PaintDisc(Surface& picture, const DiscGeometry& geometry, std::span<const COLORREF, kScreenPixels> colours)
{
    picture.Fill(kOutsideColour);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const COLORREF colour = colours[static_cast<std::size_t>(PixelNumber(row, column))];
            if (colour != kOutsideColour)
                PaintCell(picture, geometry, row, column, colour);
        }
    }
}

// The grid layer: every cell's grid on black.
inline void DrawGridLayer(Surface& picture, const DiscGeometry& geometry)
{
    picture.Fill(RGB(0, 0, 0));
    for (int row = 0; row < kScreenRows; ++row)
        for (int column = 0; column < kScreenColumns; ++column)
            DrawCellGrid(picture, geometry, row, column);
}
