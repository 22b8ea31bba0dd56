#include "cli/picture_screens.h"

#include "device/picture_import.h"
#include "editor/disc_dither.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

std::vector<ScreenLeds> ScreensOf(const QString& picture, int take, bool dither, ScreenImporter& importer)
{
    const ScreenLeds black{};
    std::vector<ScreenLeds> screens;
    for (const QImage& frame : ImportPictureFrames(picture.toStdU16String(), StandardCanvasSize(), take))
        screens.push_back(importer.Imported(dither ? DitheredForDisc(frame, kDefaultZoom) : frame, black));
    return screens;
}

} // namespace

std::vector<std::vector<ScreenLeds>> PictureScreens(const QStringList& pictures, const std::vector<int>& takes, bool dither)
{
    std::vector<std::vector<ScreenLeds>> screens(static_cast<std::size_t>(pictures.size()));
    const auto wanted = static_cast<unsigned>(std::count_if(takes.begin(), takes.end(), [](int take) { return take > 0; }));
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, std::max(wanted, 1u));
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        ScreenImporter importer;
        for (std::size_t i = next++; i < screens.size(); i = next++)
            if (takes[i] > 0)
                screens[i] = ScreensOf(pictures[static_cast<qsizetype>(i)], takes[i], dither, importer);
    };
    std::vector<std::jthread> helpers;
    for (unsigned n = 1; n < workers; ++n)
        helpers.emplace_back(work);
    work();
    return screens;
}
