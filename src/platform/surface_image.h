#pragma once

#include <QImage>

class Surface;

// The surface as an opaque 32-bit image of the same size, to be shown on the screen.
QImage SurfaceToImage(const Surface& surface);
