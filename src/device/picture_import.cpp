#include "device/picture_import.h"

#include "platform/opaque_picture.h"

#include <QImageReader>
#include <QString>

#include <algorithm>

QStringList ImportSuffixes()
{
    QStringList suffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        suffixes << QString::fromLatin1(format).toLower();
    return suffixes;
}

std::u16string ImportFilter()
{
    QStringList patterns;
    for (const QString& suffix : ImportSuffixes())
        patterns << QStringLiteral("*.") + suffix;
    const QString all = patterns.join(u';');
    return u"BMP file(*.BMP)|*.bmp|JPG file(*.JPG)|*.jpg|PNG file(*.PNG)|*.png|"
           + QStringLiteral("All pictures(%1)|%1||").arg(all).toStdU16String();
}

QSize ImportSize(QSize picture, QSize canvas)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return {};
    const int e = std::min(canvas.width(), kImportMaxSide);
    const int f = std::min(canvas.height(), kImportMaxSide);
    if (w <= e && h <= f)
        return picture;
    const float rw = static_cast<float>(w) / static_cast<float>(e);
    const float rh = static_cast<float>(h) / static_cast<float>(f);
    if (rh <= rw)
        return {e, std::max(1, static_cast<int>(h / static_cast<double>(rw)))};
    return {std::max(1, static_cast<int>(w / static_cast<double>(rh))), f};
}

namespace {

// A JPEG decoder shrinks a picture by whole eighths for a fraction of the cost of decoding it whole.
// Decoding at an eighth still twice the target in each direction and averaging down from there
// gives the picture of a whole decode; going straight to the target would not. Only a half, a
// quarter and an eighth are quick to decode (three, five, six or seven eighths cost more than the
// whole picture), so the smallest of those that is large enough is taken. The size asked for is
// rounded down so that the decoder picks that eighth. The whole size when none is small enough.
QSize JpegDecodeSize(QSize stored, QSize target)
{
    const auto eighths = [](int side, int targetSide) { return (16 * targetSide + side - 1) / side; };
    const int needed = std::max(eighths(stored.width(), target.width()), eighths(stored.height(), target.height()));
    int n = 1;
    while (n < needed)
        n *= 2;
    if (n >= 8)
        return stored;
    return {stored.width() * n / 8, stored.height() * n / 8};
}

// Shrinking averages each pixel over the part of the picture it covers. Once the colours are
// reduced to the LEDs' eight, that keeps areas of one colour whole, where taking single pixels
// scatters the photograph's grain into specks of other colours.
QImage FittedOverBlack(const QImage& picture, QSize target)
{
    if (picture.size() == target)
        return OverBlack(picture);
    return OverBlack(picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

QImage ImportPicture(const std::filesystem::path& path, QSize canvas)
{
    QImageReader reader(QString::fromStdU16String(path.u16string()));
    reader.setAutoTransform(true);
    // The size comes from the picture as stored, not from what a reduced decode gives.
    QSize target;
    if (reader.format() == "jpeg") {
        // The camera's orientation turns the picture after it is decoded, so a quarter turn swaps
        // the sides.
        const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize stored = reader.size();
        target = ImportSize(quarterTurn ? stored.transposed() : stored, canvas);
        if (!target.isEmpty())
            reader.setScaledSize(JpegDecodeSize(stored, quarterTurn ? target.transposed() : target));
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    if (target.isEmpty())
        target = ImportSize(picture.size(), canvas);
    return FittedOverBlack(picture, target);
}

QImage PictureForCanvas(const QImage& picture, QSize canvas)
{
    const QSize target = ImportSize(picture.size(), canvas);
    if (target.isEmpty())
        return {};
    return FittedOverBlack(picture, target);
}

int PictureFrameCount(const std::filesystem::path& path)
{
    QImageReader reader(QString::fromStdU16String(path.u16string()));
    if (!reader.canRead())
        return 0;
    return std::max(1, reader.imageCount());
}

std::vector<QImage> ImportPictureFrames(const std::filesystem::path& path, QSize canvas, int maxFrames)
{
    std::vector<QImage> frames;
    if (maxFrames <= 0)
        return frames;
    const int count = PictureFrameCount(path);
    if (count <= 1) {
        QImage still = ImportPicture(path, canvas);
        if (!still.isNull())
            frames.push_back(std::move(still));
        return frames;
    }
    QImageReader reader(QString::fromStdU16String(path.u16string()));
    reader.setAutoTransform(true);
    // An animation moves on by reading; a file of pages is turned to the next one.
    const bool animation = reader.supportsAnimation();
    for (int i = 0; i < count && static_cast<int>(frames.size()) < maxFrames; ++i) {
        if (i > 0 && !animation && !reader.jumpToNextImage())
            break;
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        QImage fitted = PictureForCanvas(frame, canvas);
        if (!fitted.isNull())
            frames.push_back(std::move(fitted));
    }
    return frames;
}
