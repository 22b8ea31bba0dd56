#include "cli/picture_screens.h"

#include "editor/disc_dither.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <latch>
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

// Dropping a dithered picture onto a black screen lights the LEDs the dithering chose and leaves
// the others black, so the picture painted in their colours, which only shows them while it floats,
// is not made.
ScreenLeds DitheredScreen(const DiscDitherer& ditherer, const QImage& frame)
{
    const auto leds = ditherer.Leds(frame);
    ScreenLeds screen{};
    for (std::size_t i = 0; i < screen.size(); ++i)
        screen[i] = leds[i].value_or(RGB(0, 0, 0));
    return screen;
}

std::vector<ScreenLeds> ScreensOf(PictureFile& picture, int take, const DiscDitherer* ditherer, ScreenImporter& importer)
{
    std::vector<ScreenLeds> screens;
    for (const QImage& frame : picture.Frames(StandardCanvasSize(), take))
        screens.push_back(ditherer ? DitheredScreen(*ditherer, frame) : importer.Imported(frame, ScreenLeds{}));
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
    // The workers are threads of Qt's own pool, so that Qt shrinks a picture in the worker that
    // decoded it instead of handing its rows to the pool's threads and waiting: the cores are busy
    // with the other workers, and on one core the rows would only wait their turn.
    std::latch done(workers);
    for (unsigned n = 0; n < workers; ++n) {
        QThreadPool::globalInstance()->start([&] {
            work();
            done.count_down();
        });
    }
    done.wait();
    return screens;
}
