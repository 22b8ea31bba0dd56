#pragma once

#include "platform/rect.h"

#include <optional>

// The character input window's height for a font `pixelHeight` pixels high: its text area held to
// 8 … 64 pixels, plus 12 for its frame, margins and bars.
constexpr int InputHeightForFont(int pixelHeight)
{
    const int textHeight = pixelHeight < 8 ? 8 : (pixelHeight > 64 ? 64 : pixelHeight);
    return textHeight + 12;
}

// Where the input window goes when the font changes: as tall as the font asks, at the same left,
// top and width. It grows at any time but shrinks only while it holds no character; nothing when
// it stays as it is.
constexpr std::optional<Rect> FitInputRect(const Rect& current, int pixelHeight, bool empty)
{
    const int height = InputHeightForFont(pixelHeight);
    const Rect fitted{current.left, current.top, current.right, current.top + height};
    if (height > current.Height() || (empty && fitted != current))
        return fitted;
    return std::nullopt;
}
