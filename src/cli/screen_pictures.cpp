/*
 * Turns a screen's LED colours into pictures: the disc drawn by the editor's canvas, a strip of
 * one pixel per LED, and the PNG bytes of any picture.
 */
#include "cli/screen_pictures.h"

#include "platform/surface_image.h"

#include <QBuffer>
#include <QImageWriter>

// m_canvas is built from m_geometry, which is declared before it and so is made first.
ScreenPictures::ScreenPictures()
    : m_geometry(kDefaultZoom)
    , m_canvas(m_geometry)
{
}

QImage ScreenPictures::Disc(std::span<const COLORREF, kScreenPixels> colours)
{
    // Every call draws into the one shared canvas, so a ScreenPictures draws one screen at a time.
    m_canvas.Render(colours, true);
    return SurfaceToImage(m_canvas.Canvas());
}

QImage StripPicture(std::span<const COLORREF, kScreenPixels> colours)
{
    QImage strip(kScreenColumns, kScreenRows, QImage::Format_RGB32);
    for (int row = 0; row < kScreenRows; ++row) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(row));
        for (int column = 0; column < kScreenColumns; ++column) {
            // Each pixel's colour is looked up through PixelNumber, which gives the index into
            // colours for that row and column.
            const COLORREF colour = colours[static_cast<std::size_t>(PixelNumber(row, column))];
            line[column] = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        }
    }
    return strip;
}

QByteArray PngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A failed encode returns an empty array, which is how callers see the failure.
    if (!writer.write(picture))
        return {};
    return bytes;
}
