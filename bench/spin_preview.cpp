// A frame of the spin preview at 600 × 600 pixels, beside the editor's full render of its canvas at
// zoom 8 in the same run; a frame must take at most 1 ms. The frame is measured as the window makes
// it after every change of the screen shown: the screen unpacked from the set and painted; also the
// painting alone, for a screen of the editor benchmarks' coloured rings, for one with every LED lit
// white, and for a dithered one, red and blue side by side in every ring, where every place of the
// inner rings mixes the colours of several LEDs. The preview's layout, made again at every change
// of the window's size, is measured on its own. Each figure is the median of several runs.

#include "editor/spin_preview_layout.h"

#include "editor_bench.h"
#include "qt_bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int kPreviewSide = 600;

enum class FrameScreen { Rings, White, Dithered };

void BM_SpinPreviewFrame(benchmark::State& state)
{
    const auto screen = static_cast<FrameScreen>(state.range(0));
    const bool unpack = state.range(1) != 0;
    EditorBench bench(kDefaultZoom);
    if (screen != FrameScreen::Rings) {
        std::vector<COLORREF> colours(kScreenPixels, LedPalette[kPaletteWhite]);
        if (screen == FrameScreen::Dithered)
            for (int led = 0; led < kScreenPixels; ++led)
                colours[static_cast<std::size_t>(led)] = LedPalette[(PixelRow(led) + PixelColumn(led)) % 2 ? 4 : kPaletteRed];
        bench.editor.SetScreenPixels(colours.data(), colours.size() * sizeof(COLORREF));
    }
    bench.project.SetCurrentScreenPixels(bench.editor.Pixels().data());
    const SpinPreviewLayout layout(QSize(kPreviewSide, kPreviewSide));
    std::array<COLORREF, kScreenPixels> colours{};
    bench.project.Screens().UnpackPixels(bench.project.Screens().Screen(0), colours.data());
    QImage frame;
    for (auto _ : state) {
        if (unpack)
            bench.project.Screens().UnpackPixels(bench.project.Screens().Screen(0), colours.data());
        layout.Render(colours, frame);
        benchmark::DoNotOptimize(frame.constBits());
        benchmark::ClobberMemory();
    }
}

void BM_SpinPreviewLayout(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const SpinPreviewLayout layout(QSize(side, side));
        benchmark::DoNotOptimize(&layout);
    }
}

constexpr int kRepetitions = 9;

BENCHMARK(BM_FullRender)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->DisplayAggregatesOnly();
BENCHMARK(BM_SpinPreviewFrame)
    ->ArgNames({"screen", "unpack"})
    ->Args({static_cast<int>(FrameScreen::Rings), 1})
    ->Args({static_cast<int>(FrameScreen::Rings), 0})
    ->Args({static_cast<int>(FrameScreen::White), 1})
    ->Args({static_cast<int>(FrameScreen::Dithered), 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly();
BENCHMARK(BM_SpinPreviewLayout)->Arg(kPreviewSide)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
