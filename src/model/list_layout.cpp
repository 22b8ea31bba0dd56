/*
 * Works out which item lies under a point, where to scroll to bring an item into view, and which
 * item a navigation key leads to. Client positions are turned into content pixels by adding the
 * scroll offsets.
 */
#include "model/list_layout.h"

#include <algorithm>

int ItemFromPoint(int count, bool anyGap, int x, int y, int scrollX, int scrollY)
{
    if (count <= 0)
        return kNoScreens;
    const int cx = x + scrollX;
    const int cy = y + scrollY;
    // Only content x 8..78 counts as the thumbnails' column; a point left of it, right of it or
    // above the content gives -1.
    if (cx <= kListMargin - 1 || cx > kListMargin + kThumbSize || cy < 0)
        return -1;
    const int i = cy / kListCellHeight;
    // cy % 96 of 0..7 is the gap above the thumbnail; cy 200 gives item 2 at offset 8, on its
    // thumbnail.
    if (i < count && (anyGap || cy % kListCellHeight > kListMargin - 1))
        return i;
    return -1;
}

std::optional<int> VisiblePositionFor(int count, int i, int scrollX, int scrollY, int clientHeight)
{
    // Looked up at content x 9, inside the thumbnails' column.
    const int x = kListMargin + 1 - scrollX;
    const int top = ItemFromPoint(count, true, x, 0, scrollX, scrollY);
    const int bottom = ItemFromPoint(count, true, x, clientHeight - 1, scrollX, scrollY);
    // An item at or above the top one is shown from its top. One at or below the bottom one, or
    // any item when the bottom line lies past the last item, has its bottom aligned to the
    // client's bottom.
    if (i <= top)
        return kListCellHeight * i;
    if (bottom < 0 || i >= bottom)
        return kListCellHeight * (i + 1) - clientHeight;
    return std::nullopt;
}

int ItemAfterKey(ListKey key, int current, int count, int clientHeight)
{
    const int page = std::max(1, clientHeight / kListCellHeight);
    int next = current;
    switch (key) {
    case ListKey::Next:
        next = current + 1;
        break;
    case ListKey::Previous:
        next = current - 1;
        break;
    case ListKey::PageUp:
        next = current - page;
        break;
    case ListKey::PageDown:
        next = current + page;
        break;
    case ListKey::First:
        next = 0;
        break;
    case ListKey::Last:
        next = count - 1;
        break;
    }
    // Clamping keeps the result within the list, and at 0 for an empty list; count 10, current 8,
    // PageDown with a page of 3 gives 9.
    return std::clamp(next, 0, std::max(0, count - 1));
}
