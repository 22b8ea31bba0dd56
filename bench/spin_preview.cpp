// A frame of the spin preview at 600 × 600 pixels, beside the editor's full render of its canvas in
// the same run. The frame is measured as the window makes it after every change of the screen
// shown: the screen unpacked from the set and painted; also the painting alone, for a screen of
// the editor benchmarks' coloured rings and for one with every LED lit (the most a frame paints).
// The preview's layout, made again at every change of the window's size, is measured on its own.

#include "editor/spin_preview_layout.h"

#include "editor_bench.h"
#include "qt_bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int kPreviewSide = 600;

void BM_SpinPreviewFrame(benchmark::State& state)
{
    const bool allLit = state.range(0) != 0;
    const bool unpack = state.range(1) != 0;
    EditorBench bench(kDefaultZoom);
    if (allLit) {
        const std::vector<COLORREF> white(kScreenPixels, LedPalette[kPaletteWhite]);
        bench.editor.SetScreenPixels(white.data(), white.size() * sizeof(COLORREF));
    }
    bench.list.SetCurrentScreenPixels(bench.editor.Pixels().data());
    const SpinPreviewLayout layout(QSize(kPreviewSide, kPreviewSide));
    std::array<COLORREF, kScreenPixels> colours{};
    bench.list.m_screens.UnpackPixels(bench.list.m_screens.Screen(0), colours.data());
    QImage frame;
    for (auto _ : state) {
        if (unpack)
            bench.list.m_screens.UnpackPixels(bench.list.m_screens.Screen(0), colours.data());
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

BENCHMARK(BM_FullRender)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpinPreviewFrame)
    ->ArgNames({"allLit", "unpack"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpinPreviewLayout)->Arg(kPreviewSide)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
