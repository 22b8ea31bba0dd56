// The screen list's thumbnails and the opening of the main window. Painting the list of 21
// thumbnails is measured as the disc pictures alone (RenderSquare) and as the list window's whole
// paint, against the floor of copying 21 finished pictures. Opening the main window to its first
// painted picture is measured against an empty dialog of the same size.
#include "app/vanecraft_app.h"
#include "model/led_palette.h"
#include "model/render_square.h"
#include "qt_bench_main.h"
#include "ui/list/list_cbmp_view.h"
#include "ui/main/vanecraft_dlg.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <random>

namespace {

// Rings of colour broken by random LEDs: a picture with both runs and changes.
void FillScreens(CCBmpData& set)
{
    std::mt19937 random(5);
    set.SetCount(kMaxScreens);
    std::array<COLORREF, kScreenPixels> colours;
    for (int i = 0; i < kMaxScreens; ++i) {
        for (int p = 0; p < kScreenPixels; ++p)
            colours[static_cast<std::size_t>(p)] =
                random() % 4 == 0 ? LedPalette[random() % 8] : LedPalette[static_cast<std::size_t>((p / 256 / 4 + i) % 8)];
        set.PackPixels(colours.data(), set.Screen(i));
    }
}

void BM_RenderSquare21Thumbnails(benchmark::State& state)
{
    CCBmpData set;
    FillScreens(set);
    SquarePicture picture;
    for (auto _ : state) {
        for (int i = 0; i < kMaxScreens; ++i)
            RenderSquare(set, i, {}, picture);
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderSquare21Thumbnails)->Unit(benchmark::kMicrosecond);

// The whole paint of a list tall enough to show all 21: the white buffer, the pictures, frames
// and labels, and the copy to the window.
void BM_PaintList21Thumbnails(benchmark::State& state)
{
    Project project;
    CListCBmpView view(project);
    view.Create(nullptr, QRect(0, 0, 106, kMaxScreens * kListCellHeight + 2), kListViewId);
    project.ReplaceScreens(FillScreens);
    QImage target(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.viewport()->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PaintList21Thumbnails)->Unit(benchmark::kMicrosecond);

// The floor: copying 21 finished 70 × 70 pictures.
void BM_Memcpy21Thumbnails(benchmark::State& state)
{
    std::array<SquarePicture, kMaxScreens> from{};
    std::array<SquarePicture, kMaxScreens> to{};
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), sizeof(from));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy21Thumbnails)->Unit(benchmark::kMicrosecond);

void BM_OpenMainWindowToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        CVanecraftDlg dialog;
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab().cacheKey());
    }
}
BENCHMARK(BM_OpenMainWindowToFirstPaint)->Unit(benchmark::kMillisecond);

// The reference: an empty dialog of the main window's size shown and painted.
void BM_OpenEmptyDialogToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        QDialog dialog;
        dialog.resize(863, 698);
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab().cacheKey());
    }
}
BENCHMARK(BM_OpenEmptyDialogToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    CVanecraftApp theApp;
    return RunQtBenchmarks<QApplication>(argc, argv);
}
