#include "editor/spin_preview_placement.h"

#include <algorithm>

namespace {

// The gap between the main window and the preview beside it.
constexpr int kGap = 8;

// `size` made smaller by as much in width as in height until it fits into `room`, but not
// smaller than `smallest` unless the room itself is.
QSize Fitted(QSize size, QSize room, QSize smallest)
{
    const int excess = std::max({0, size.width() - room.width(), size.height() - room.height()});
    const int allowed = std::min(size.width() - smallest.width(), size.height() - smallest.height());
    const QSize fitted = size - QSize(1, 1) * std::clamp(allowed, 0, excess);
    return fitted.boundedTo(room);
}

// The top of a window of `height` level with `top` as far as the area lets it be.
int KeptInside(int top, int height, int areaTop, int areaBottom)
{
    return std::max(areaTop, std::min(top, areaBottom + 1 - height));
}

} // namespace

QRect PlaceSpinPreview(const QRect& available, const QRect& mainWindow, int belowTopRow, QSize preferred,
                       QSize smallest)
{
    const QSize size = Fitted(preferred, available.size(), smallest);
    const int roomRight = available.right() - (mainWindow.right() + kGap);
    const int roomLeft = mainWindow.left() - kGap - available.left();
    const auto beside = [&](bool right, QSize besideSize) {
        const int x = right ? mainWindow.right() + 1 + kGap : mainWindow.left() - kGap - besideSize.width();
        const int y = KeptInside(mainWindow.top(), besideSize.height(), available.top(), available.bottom());
        return QRect(QPoint(x, y), besideSize);
    };
    if (roomRight >= size.width())
        return beside(true, size);
    if (roomLeft >= size.width())
        return beside(false, size);
    const bool right = roomRight >= roomLeft;
    const int room = std::max(roomRight, roomLeft);
    if (room >= smallest.width())
        return beside(right, Fitted(size, QSize(room, available.height()), smallest));

    const int top = std::max(available.top(), belowTopRow);
    const QSize over = Fitted(size, QSize(available.width(), available.bottom() + 1 - top), smallest);
    const int x = std::max(available.left(), std::min(mainWindow.right(), available.right()) + 1 - over.width());
    return QRect(QPoint(x, KeptInside(top, over.height(), available.top(), available.bottom())), over);
}
