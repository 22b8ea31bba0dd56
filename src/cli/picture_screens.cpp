#include "cli/picture_screens.h"

#include "editor/disc_dither.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <sched.h>

namespace {

// The cores this process may run on (fewer than the machine's when it is bound to some, as
// `taskset -c 0` binds it to one): more workers than that only take turns.
unsigned UsableCores()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return static_cast<unsigned>(CPU_COUNT(&cores));
    return std::thread::hardware_concurrency();
}

std::vector<ScreenLeds> ScreensOf(PictureFile& picture, int take, const DiscDitherer* ditherer, ScreenImporter& importer)
{
    const ScreenLeds black{};
    std::vector<ScreenLeds> screens;
    for (const QImage& frame : picture.Frames(StandardCanvasSize(), take))
        screens.push_back(importer.Imported(ditherer ? ditherer->ForDisc(frame) : frame, black));
    return screens;
}

} // namespace

std::vector<std::vector<ScreenLeds>> PictureScreens(std::span<const std::unique_ptr<PictureFile>> pictures,
                                                    const std::vector<int>& takes, bool dither)
{
    std::vector<std::vector<ScreenLeds>> screens(static_cast<std::size_t>(pictures.size()));
    const auto wanted = static_cast<unsigned>(std::count_if(takes.begin(), takes.end(), [](int take) { return take > 0; }));
    const unsigned workers = std::clamp(UsableCores(), 1u, std::max(wanted, 1u));
    std::atomic<std::size_t> next{0};
    // Made once, before the workers start, and only read by them.
    const std::unique_ptr<DiscDitherer> ditherer = dither ? std::make_unique<DiscDitherer>(kDefaultZoom) : nullptr;
    const auto work = [&] {
        ScreenImporter importer;
        for (std::size_t i = next++; i < screens.size(); i = next++)
            if (takes[i] > 0)
                screens[i] = ScreensOf(*pictures[i], takes[i], ditherer.get(), importer);
    };
    std::vector<std::jthread> helpers;
    for (unsigned n = 1; n < workers; ++n)
        helpers.emplace_back(work);
    work();
    return screens;
}
