#include "editor/floating_content.h"

#include "model/led_palette.h"
#include "platform/opaque_picture.h"

#include <QImage>

#include <algorithm>

Surface FloatingFromPicture(const QImage& picture)
{
    const int width = std::min(picture.width(), kFloatingSide);
    const int height = std::min(picture.height(), kFloatingSide);
    const QImage opaque = OverBlack(picture.copy(0, 0, width, height));
    Surface content(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        COLORREF* target = content.Row(y);
        for (int x = 0; x < width; ++x)
            target[x] = ReducedToLeds(RGB(qRed(source[x]), qGreen(source[x]), qBlue(source[x])));
    }
    return content;
}
