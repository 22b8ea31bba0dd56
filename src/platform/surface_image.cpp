/*
 * Converts a surface to an opaque Qt image, rewriting each pixel's red, green and blue into Qt's
 * pixel order.
 */
#include "platform/surface_image.h"

#include "platform/surface.h"

QImage SurfaceToImage(const Surface& surface)
{
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        const COLORREF* source = surface.Row(y);
        // RGB32 scan lines hold one QRgb per pixel.
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < surface.Width(); ++x)
            target[x] = qRgb(GetRValue(source[x]), GetGValue(source[x]), GetBValue(source[x]));
    }
    return image;
}
