#pragma once

#include "model/thumbnail_geometry.h"

#include <optional>

// The screen list's column, in content pixels (before scrolling): one cell of 86 × 96 per screen,
// its thumbnail at x 8..77 and y 8..77 of the cell, the number label under it.
constexpr int kListMargin = 8;
constexpr int kListCellWidth = kThumbSize + 16;
constexpr int kListCellHeight = kThumbSize + 26;

// The result of ItemFromPoint for an empty list.
constexpr int kNoScreens = -2;

struct ItemRect {
    int left, top, right, bottom;  // right and bottom included
    friend bool operator==(const ItemRect&, const ItemRect&) = default;
};

// The item under client point (x, y) of a list of `count` screens scrolled to (scrollX, scrollY):
// −2 for an empty list, −1 beside the thumbnails or past the last item, and −1 in the gap above a
// thumbnail unless `anyGap`.
int ItemFromPoint(int count, bool anyGap, int x, int y, int scrollX, int scrollY);

// The thumbnail of item i in content pixels.
constexpr ItemRect ThumbnailRect(int i)
{
    return {kListMargin, kListMargin + kListCellHeight * i, kListMargin + kThumbSize - 1,
            kListMargin + kThumbSize - 1 + kListCellHeight * i};
}

// The mark of the screen the spin preview shows: a small triangle pointing at its thumbnail from the
// margin at its left, halfway down.
constexpr ItemRect PreviewMarkRect(int i)
{
    const int middle = kListMargin + kThumbSize / 2 + kListCellHeight * i;
    return {0, middle - 6, kListMargin - 3, middle + 6};
}

// The whole cell of item i: its thumbnail, frames, marks and label.
constexpr ItemRect ItemCellRect(int i)
{
    return {0, kListCellHeight * i, kListCellWidth - 1, kListCellHeight * (i + 1) - 1};
}

// The vertical position that brings item i into a client area `clientHeight` high: the item's top
// when it is at or above the item at the top line, its bottom at the client's bottom when it is at
// or below the item at the bottom line; nothing when it is in view already.
std::optional<int> VisiblePositionFor(int count, int i, int scrollX, int scrollY, int clientHeight);

// The list's navigation keys.
enum class ListKey { Next, Previous, PageUp, PageDown, First, Last };

// The item a navigation key leads to from `current`, within 0..count−1; a page is as many whole
// items as the client area holds, at least one.
int ItemAfterKey(ListKey key, int current, int count, int clientHeight);
