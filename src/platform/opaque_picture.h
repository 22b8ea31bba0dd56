#pragma once

#include <QImage>

// The picture as it looks laid over black: every pixel's colour weighted by its opacity, fully
// transparent parts black, as an opaque 32-bit image of the same size. A picture without
// transparency keeps its colours.
QImage OverBlack(const QImage& picture);
