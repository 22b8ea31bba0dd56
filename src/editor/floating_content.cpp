/*
 * Turns a clipboard picture into floating content. It crops the picture to 800 × 800, lays
 * transparency over black and reduces every pixel to an LED colour.
 */
#include "editor/floating_content.h"

#include "model/led_palette.h"
#include "platform/opaque_picture.h"

#include <QImage>

#include <algorithm>

Surface FloatingFromPicture(const QImage& picture)
{
    Surface content;
    FloatingFromPicture(picture, content);
    return content;
}

void FloatingFromPicture(const QImage& picture, Surface& content)
{
    // For example, a 1000 × 600 picture keeps 800 × 600.
    const int width = std::min(picture.width(), kFloatingSide);
    const int height = std::min(picture.height(), kFloatingSide);
    // Only a picture larger than the floating content is cut to its top left part first.
    const bool whole = width == picture.width() && height == picture.height();
    // The copy is made only when the picture must be cropped; a picture that fits goes to
    // OverBlack as it is.
    const QImage opaque = OverBlack(whole ? picture : picture.copy(0, 0, width, height));
    content.Resize(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        COLORREF* target = content.Row(y);
        // Each pixel's red, green and blue go through ReducedToLeds; transparency was already
        // resolved by OverBlack.
        for (int x = 0; x < width; ++x)
            target[x] = ReducedToLeds(RGB(qRed(source[x]), qGreen(source[x]), qBlue(source[x])));
    }
}
