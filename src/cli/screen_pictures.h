#pragma once

#include "editor/disc_canvas.h"
#include "model/screen_format.h"
#include "platform/colorref.h"

#include <QByteArray>
#include <QImage>

#include <span>

// The pictures of a screen that export writes: the disc as the editor shows it at the standard
// zoom, cells and grid, and the strip of one pixel per LED.
class ScreenPictures {
public:
    ScreenPictures();

    // The editor's canvas of the screen at the standard zoom (560 × 560).
    QImage Disc(std::span<const COLORREF, kScreenPixels> colours);

private:
    DiscGeometry m_geometry;
    // Worked out once for the zoom; every screen only lays its colours into it.
    DiscCanvas m_canvas;
};

// 256 × 32 pixels, one per LED: the outermost ring at the top, column 0 at the left.
QImage StripPicture(std::span<const COLORREF, kScreenPixels> colours);

// The picture as the bytes of a PNG file; empty when it cannot be encoded.
QByteArray PngBytes(const QImage& picture);
