#pragma once

#include <QRect>
#include <QSize>

// Where the spin preview opens, all in screen pixels and window frames (decorations included):
// beside the main window, on its right where there is room and else on its left, level with its
// top, inside `available` (the part of the screen that windows may cover). Where neither side has
// room for the preview at `preferred` size, it is made smaller, down to `smallest`, to fit beside
// the main window on the roomier side. Where even that does not fit, it opens over the main
// window's right-hand side, the far side of the editor, starting at `belowTopRow` (the first line
// under the main window's top row of controls) so that the buttons, the direction, the language
// and the fan's indicator stay in sight. A preview larger than `available` is made smaller to fit
// in it. Smaller always means as many pixels less in width as in height, so that the picture of
// the preview stays square.
QRect PlaceSpinPreview(const QRect& available, const QRect& mainWindow, int belowTopRow, QSize preferred,
                       QSize smallest);
