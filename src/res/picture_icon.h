#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

#include <functional>

// An icon whose pictures are drawn only when a size of it is first shown, and kept: a window full
// of buttons then draws, at its start, only the one size each button shows, not every size a
// button, a menu or the window's frame might ask for. Pictures for other than the normal look
// (disabled, active) are made from the normal one the way the system makes them for any icon.
//
// draw(size) gives the picture at that size in pixels.
QIcon PictureIcon(std::function<QImage(QSize)> draw);
