// Any bytes as a picture to import, through the check of the file's structure and Qt's decoders:
// opened, counted, then read frame by frame (at most the 21 screens' worth) and made ready for the
// standard canvas. Every frame given is an opaque picture that fits the canvas, there are never
// more than the count promised, and a file refused when opened gives no frame.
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
    PictureFile picture(path);
    const bool refused = !picture.Problem().Ok();
    const int count = picture.FrameCount();
    const std::vector<QImage> frames = picture.Frames(kCanvas, kMaxFrames);
    if (count < 0 || frames.size() > static_cast<std::size_t>(kMaxFrames) || (refused && !frames.empty()) ||
        (count > 1 && frames.size() > static_cast<std::size_t>(count)))
        __builtin_trap();
    for (const QImage& frame : frames) {
        if (frame.isNull() || frame.width() > kCanvas.width() || frame.height() > kCanvas.height() ||
            frame.hasAlphaChannel())
            __builtin_trap();
    }
    return 0;
}
