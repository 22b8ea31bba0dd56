// A picture fitted to the standard canvas becoming a whole screen as Import drops it: with a fresh
// importer each time, with one importer kept between screens, and the dithering that may come first.
#include "qt_bench_main.h"

#include "editor/disc_dither.h"
#include "editor/imported_screen.h"

#include <QGuiApplication>

namespace {

QImage Gradient()
{
    QImage picture(StandardCanvasSize(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / picture.width(), y * 255 / picture.height(), 128));
    }
    return picture;
}

void BM_ImportedScreenWithAFreshImporter(benchmark::State& state)
{
    const QImage picture = Gradient();
    const ScreenLeds black{};
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportedScreen(picture, black));
}
BENCHMARK(BM_ImportedScreenWithAFreshImporter)->Unit(benchmark::kMillisecond);

void BM_ImportedScreenWithAKeptImporter(benchmark::State& state)
{
    const QImage picture = Gradient();
    const ScreenLeds black{};
    ScreenImporter importer;
    for (auto _ : state)
        benchmark::DoNotOptimize(importer.Imported(picture, black));
}
BENCHMARK(BM_ImportedScreenWithAKeptImporter)->Unit(benchmark::kMillisecond);

void BM_DitheredForDisc(benchmark::State& state)
{
    const QImage picture = Gradient();
    for (auto _ : state)
        benchmark::DoNotOptimize(DitheredForDisc(picture, 8));
}
BENCHMARK(BM_DitheredForDisc)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
