#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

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

// The picture file decoded, turned upright as the camera recorded it, shrunk to ImportSize for the
// canvas and laid over black wherever it is transparent: an opaque 32-bit image. A null image when
// the file cannot be read or decoded.
QImage ImportPicture(const std::filesystem::path& path, QSize canvas);

// How many pictures the file holds: the frames of an animation, the pages of a multi-page file,
// 1 for a still picture, 0 when it cannot be read.
int PictureFrameCount(const std::filesystem::path& path);

// The first `maxFrames` frames of a picture file, in order, each as the animation shows it and made
// ready for the canvas as ImportPicture makes a still picture. A still picture gives itself alone;
// a file that cannot be read or decoded gives nothing.
std::vector<QImage> ImportPictureFrames(const std::filesystem::path& path, QSize canvas, int maxFrames);
