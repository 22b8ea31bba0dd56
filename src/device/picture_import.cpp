#include "device/picture_import.h"

#include "device/picture_ends.h"
#include "platform/opaque_picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QImage PictureForCanvas(const QImage& picture, QSize canvas)
{
    const QSize target = ImportSize(picture.size(), canvas);
    if (target.isEmpty())
        return {};
    return FittedOverBlack(picture, target);
}

struct PictureFile::Reading {
    QBuffer buffer;
    QImageReader reader;
};

PictureFile::PictureFile(const std::filesystem::path& path)
{
    Open(path);
    if (m_problem.Ok())
        Inspect();
    if (!m_problem.Ok())
        m_nFrames = 0;
}

PictureFile::~PictureFile() = default;

// Only a file is opened, and without waiting: the kind is looked at first, and what the opened
// descriptor names is looked at again, in case the path was changed in between.
void PictureFile::Open(const std::filesystem::path& path)
{
    if (const FileKind kind = KindOf(path); kind != FileKind::Missing && kind != FileKind::Regular) {
        m_problem = FileProblem::NotRegular(kind);
        return;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        m_problem = FileProblem::SystemError(errno);
        return;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        m_problem = FileProblem::NotRegular(KindOf(path));
        return;
    }
    // The name only tells the decoders the kind of picture its extension names.
    m_file = std::make_unique<QFile>(QFile::decodeName(path.c_str()));
    if (!m_file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        m_problem = FileProblem::System(m_file->errorString().toStdU16String());
        return;
    }
    const qint64 size = m_file->size();
    if (size == 0) {
        m_problem = FileProblem::Of(FileProblem::Cause::Empty);
        return;
    }
    if (uchar* mapped = m_file->map(0, size))
        m_bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size);
    else
        m_bytes = m_file->readAll();
    if (m_bytes.size() != size)
        m_problem = FileProblem::System(m_file->errorString().toStdU16String());
}

std::unique_ptr<PictureFile::Reading> PictureFile::NewReading(const QByteArray& format) const
{
    auto reading = std::make_unique<Reading>();
    reading->buffer.setData(m_bytes);
    reading->buffer.open(QIODevice::ReadOnly);
    reading->reader.setDevice(&reading->buffer);
    reading->reader.setFormat(format);
    reading->reader.setAutoTransform(true);
    if (m_nAllocationLimit > 0)
        reading->reader.setAllocationLimit(m_nAllocationLimit);
    return reading;
}

namespace {

bool IsJpeg(const QByteArray& format)
{
    return format == "jpeg" || format == "jpg";
}

} // namespace

// The kind of picture is told by the bytes; the extension is asked only for the kinds of picture
// that carry no mark of their own.
void PictureFile::Inspect()
{
    std::unique_ptr<Reading> reading = NewReading({});
    if (reading->reader.canRead()) {
        m_format = reading->reader.format();
    } else {
        m_format = QFileInfo(m_file->fileName()).suffix().toLower().toLatin1();
        reading = NewReading(m_format);
        if (m_format.isEmpty() || !reading->reader.canRead()) {
            m_problem = FileProblem::Of(FileProblem::Cause::NotPicture);
            return;
        }
    }
    QImageReader& reader = reading->reader;
    const QSize size = reader.size();
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
        m_problem = FileProblem::TooLargePicture(size);
        return;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(m_bytes.constData());
    if (!PictureEndsWhole(m_format, std::span(bytes, static_cast<std::size_t>(m_bytes.size())))) {
        m_problem = FileProblem::Of(FileProblem::Cause::CutShort);
        return;
    }
    // Qt refuses a picture of more than 128 MB; one within the sides taken gets what it needs, at
    // eight bytes a pixel for the deepest kind a decoder makes.
    if (size.isValid()) {
        constexpr qint64 kMegabyte = 1024 * 1024;
        const qint64 needed = qint64{size.width()} * size.height() * 8;
        m_nAllocationLimit = static_cast<int>(std::max<qint64>(QImageReader::allocationLimit(), needed / kMegabyte + 1));
    }
    m_nFrames = std::max(1, reader.imageCount());
}

QImage PictureFile::Still(QSize canvas)
{
    if (!m_problem.Ok())
        return {};
    const std::unique_ptr<Reading> reading = NewReading(m_format);
    QImageReader& reader = reading->reader;
    // The size comes from the picture as stored, not from what a reduced decode gives.
    QSize target;
    if (IsJpeg(m_format)) {
        // The camera's orientation turns the picture after it is decoded, so a quarter turn swaps
        // the sides.
        const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize stored = reader.size();
        target = ImportSize(quarterTurn ? stored.transposed() : stored, canvas);
        if (!target.isEmpty())
            reader.setScaledSize(JpegDecodeSize(stored, quarterTurn ? target.transposed() : target));
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        m_problem = FileProblem::Of(FileProblem::Cause::Damaged, reader.errorString().toStdU16String());
        return {};
    }
    if (target.isEmpty())
        target = ImportSize(picture.size(), canvas);
    return FittedOverBlack(picture, target);
}

std::vector<QImage> PictureFile::Frames(QSize canvas, int maxFrames)
{
    std::vector<QImage> frames;
    if (maxFrames <= 0 || !m_problem.Ok())
        return frames;
    if (m_nFrames == 1) {
        QImage still = Still(canvas);
        if (!still.isNull())
            frames.push_back(std::move(still));
        return frames;
    }
    const std::unique_ptr<Reading> reading = NewReading(m_format);
    QImageReader& reader = reading->reader;
    // An animation moves on by reading; a file of pages is turned to the next one.
    const bool animation = reader.supportsAnimation();
    for (int i = 0; i < m_nFrames && static_cast<int>(frames.size()) < maxFrames; ++i) {
        if (i > 0 && !animation && !reader.jumpToNextImage())
            break;
        const QImage frame = reader.read();
        if (frame.isNull()) {
            m_problem = FileProblem::Of(FileProblem::Cause::Damaged, reader.errorString().toStdU16String());
            break;
        }
        QImage fitted = PictureForCanvas(frame, canvas);
        if (!fitted.isNull())
            frames.push_back(std::move(fitted));
    }
    return frames;
}

QImage ImportPicture(const std::filesystem::path& path, QSize canvas)
{
    return PictureFile(path).Still(canvas);
}
