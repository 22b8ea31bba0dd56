#pragma once

class QFile;

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringList>

#include "platform/file_problem.h"

#include <memory>

#include <filesystem>
#include <string>
#include <vector>

// An imported picture never takes more than this many canvas pixels in either direction.
constexpr int kImportMaxSide = 800;

// The file name extensions of every kind of picture the installed decoders read, in lower case
// without the dot.
QStringList ImportSuffixes();

// The filter of the import dialog, in the Windows form "Description(*.ext)|*.ext||": BMP, JPEG and
// PNG files, then one entry with every kind of picture the installed decoders read.
std::u16string ImportFilter();

// The size a picture of `picture` size takes on a canvas of `canvas` size. A picture that fits in
// the canvas (each side limited to 800) keeps its size. A larger one shrinks, keeping its
// proportions, until its longer side, measured against the box, fills the box: the two ratios of
// picture to box are taken in single precision and the other side truncated, so a 1600 × 400
// picture on a 560 × 560 canvas takes 560 × 139. A picture so flat that a side would vanish keeps
// one pixel of it. Empty for a picture without width or height.
QSize ImportSize(QSize picture, QSize canvas);

// A decoded picture made ready to float on a canvas of `canvas` size as an imported one: shrunk to
// ImportSize, averaging, and laid over black wherever it is transparent.
QImage PictureForCanvas(const QImage& picture, QSize canvas);

// A picture file opened for import. Everything that keeps it from being imported is found before
// a pixel is decoded, and said: something that is not a file (a FIFO, a device, a socket, a
// folder) is never opened, so nothing waits on it; a file no decoder reads is not a picture; a
// picture larger than kMaxPictureSide in either direction is refused from the size its header
// gives, before any memory is taken for it (a picture of 20 000 x 20 000 pixels in a few hundred
// bytes takes none); a file that ends before the picture it holds is cut short. The bytes are
// mapped, not copied, and read from memory by every decode.
class PictureFile {
public:
    explicit PictureFile(const std::filesystem::path& path);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // Why the picture cannot be imported; no problem while it can. A decode that fails sets it too.
    const FileProblem& Problem() const { return m_problem; }
    // How many pictures the file holds, counted once when it is opened: the frames of an animation,
    // the pages of a multi-page file, 1 for a still picture, 0 when it cannot be imported.
    int FrameCount() const { return m_nFrames; }

    // The picture decoded, turned upright as the camera recorded it, shrunk to ImportSize for the
    // canvas and laid over black wherever it is transparent: an opaque 32-bit image. A null image,
    // and the problem set, when it cannot be imported.
    QImage Still(QSize canvas);
    // The first `maxFrames` frames, in order, each as the animation shows it and made ready for the
    // canvas as Still makes a still picture; a still picture gives itself alone. A frame that
    // cannot be decoded sets the problem and ends the frames.
    std::vector<QImage> Frames(QSize canvas, int maxFrames);

private:
    struct Reading;
    // A decoder of the bytes from their start, for the kind of picture given (any kind when empty).
    std::unique_ptr<Reading> NewReading(const QByteArray& format) const;
    void Open(const std::filesystem::path& path);
    void Inspect();

    std::unique_ptr<QFile> m_file;
    QByteArray m_bytes;
    // Qt's name of the kind of picture ("png", "jpeg", ...).
    QByteArray m_format;
    FileProblem m_problem;
    int m_nFrames = 0;
    // Qt's allocation limit for one decode, in megabytes, raised to what the picture needs.
    int m_nAllocationLimit = 0;
};

// The picture file decoded as PictureFile::Still does; a null image when it cannot be imported.
QImage ImportPicture(const std::filesystem::path& path, QSize canvas);
