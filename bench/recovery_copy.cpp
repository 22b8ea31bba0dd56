// What the recovery copy costs a stroke. The pencil is dragged round the disc at zoom 20 as in
// bench_editor_strokes, with the main window's modified check every 500 moves (half a second of a
// 1 000 Hz mouse): the project's image built and compared with the saved one, and, with the copy
// on, handed to the recovery copy, which writes it on its own thread. The copy's clock runs 1 ms a
// move, so the changes that go on are copied every 25 s of it. Measured with the copy off (0) and
// on (1) in the same run. Beside them, the user's thread's whole share of one copy of 21 screens:
// the image compared with the last one, taken, and handed over.
#include "app/recovery_copy.h"
#include "device/project_images.h"
#include "model/led_palette.h"

#include "editor_bench.h"
#include "qt_bench_main.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr int kMovesPerCheck = 500;

void BM_PencilStrokeWithRecovery(benchmark::State& state)
{
    const bool recoveryOn = state.range(0) != 0;
    QTemporaryDir folder;
    const auto recovery = recoveryOn ? std::make_unique<RecoveryCopy>(folder.path().toStdString()) : nullptr;
    ProjectImages images;
    EditorBench bench(20);
    images.BuildWorkingImage(bench.list.m_screens, false);
    images.KeepWorkingAsSaved();

    const double outer = bench.editor.Geometry().OuterRadius();
    const double inner = bench.editor.Geometry().InnerRadius();
    double angle = 0;
    int lap = 0;
    int move = 0;
    RecoveryCopy::Clock::time_point now{};
    const auto radius = [&] { return inner + (outer - inner) * (0.5 + 0.45 * std::sin(angle * 0.37)); };
    bench.editor.Press(bench.OnCircle(radius(), angle), MouseButton::Left);
    for (auto _ : state) {
        angle += 3.0 / radius();
        if (angle > 2 * std::numbers::pi * (lap + 1)) {
            bench.editor.Release(bench.OnCircle(radius(), angle), MouseButton::Left);
            bench.settings.SetDrawingColour(LedPalette[static_cast<std::size_t>(1 + ++lap % 7)]);
            bench.editor.Press(bench.OnCircle(radius(), angle), MouseButton::Left);
        }
        bench.editor.Move(bench.OnCircle(radius(), angle));
        now += std::chrono::milliseconds(1);
        if (++move % kMovesPerCheck == 0) {
            const bool modified = images.IsModified(bench.list.m_screens, false);
            if (recovery)
                recovery->Observe({std::span(images.WorkingImage().data(), static_cast<std::size_t>(images.ImageLength())),
                                   modified, 0, u""},
                                  now);
        }
        benchmark::DoNotOptimize(bench.editor.Canvas().Pixels().data());
    }
    bench.editor.Release(bench.OnCircle(radius(), angle), MouseButton::Left);
    if (recovery) {
        recovery->Flush();
        state.counters["copies_stopped"] = recovery->Active() ? 0 : 1;
    }
}
BENCHMARK(BM_PencilStrokeWithRecovery)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One copy of 21 screens due at every check: what the user's thread spends on it.
void BM_RecoveryHandOver21Screens(benchmark::State& state)
{
    QTemporaryDir folder;
    RecoveryCopy recovery(folder.path().toStdString());
    std::vector<std::uint8_t> project(ImageLength(kMaxScreens));
    RecoveryCopy::Clock::time_point now{};
    std::uint8_t change = 0;
    for (auto _ : state) {
        project[ImageLength(kMaxScreens) - 1] = ++change;
        now += RecoverySchedule::kLongest;
        recovery.Observe({project, true, 0, u""}, now);
    }
    recovery.Flush();
}
BENCHMARK(BM_RecoveryHandOver21Screens)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
