#include "editor/cell_painting.h"

#include "platform/surface.h"

#include <algorithm>

void PaintCell(Surface& picture, const DiscGeometry& geometry, int row, int column, COLORREF colour)
{
    WalkCellSpans(geometry, row, column, picture.Bounds(), [&](int y, int x0, int x1) {
        std::fill(picture.Row(y) + x0, picture.Row(y) + x1, colour);
    });
}

void DrawCellGrid(Surface& picture, const DiscGeometry& geometry, int row, int column)
{
    const auto& [q0, q1, q2, q3] = geometry.Corners(row, column).q;
    DrawLine(picture, q0, q1, kRadialGridColour);
    DrawLine(picture, q1, q2, kRingGridColour);
}

void PaintDisc(Surface& picture, const DiscGeometry& geometry, std::span<const COLORREF, kScreenPixels> colours)
{
    picture.Fill(kOutsideColour);
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const COLORREF colour = colours[static_cast<std::size_t>(row * kScreenColumns + column)];
            if (colour != kOutsideColour)
                PaintCell(picture, geometry, row, column, colour);
        }
    }
}

void DrawGridLayer(Surface& picture, const DiscGeometry& geometry)
{
    picture.Fill(RGB(0, 0, 0));
    for (int row = 0; row < kScreenRows; ++row)
        for (int column = 0; column < kScreenColumns; ++column)
            DrawCellGrid(picture, geometry, row, column);
}
