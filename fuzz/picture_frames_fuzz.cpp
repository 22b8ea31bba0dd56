// Any bytes as a picture to import, through Qt's decoders: counted, then read frame by frame (at
// most the 21 screens' worth) and made ready for the standard canvas. Every frame given is an
// opaque picture that fits the canvas, and there are never more than the count promised.
#include "device/picture_import.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const std::filesystem::path path = folder.filePath(QStringLiteral("picture")).toStdString();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    constexpr QSize kCanvas(560, 560);
    constexpr int kMaxFrames = 21;
    const int count = PictureFrameCount(path);
    const std::vector<QImage> frames = ImportPictureFrames(path, kCanvas, kMaxFrames);
    if (count < 0 || frames.size() > static_cast<std::size_t>(kMaxFrames) ||
        (count > 1 && frames.size() > static_cast<std::size_t>(count)))
        __builtin_trap();
    for (const QImage& frame : frames) {
        if (frame.isNull() || frame.width() > kCanvas.width() || frame.height() > kCanvas.height() ||
            frame.hasAlphaChannel())
            __builtin_trap();
    }
    return 0;
}
