// What the list's undo costs. A change of the list with its undo step, and the change taken back,
// on a set of 21 screens (20 where a screen is added) each drawn on ten times, as the window's list
// follows it. Then the pencil at zoom 20 with the project's history off (0: one screen, no change of
// the list) and on (1: 21 screens with ten steps each and ten changes of the list kept, four of
// them holding deleted screens), in the same run: dragged in long laps as in bench_editor_strokes,
// and in short strokes of ten moves, press and release included.

#include "model/led_palette.h"

#include "editor_bench.h"
#include "qt_bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <vector>

namespace {

// Every screen of the project drawn on ten times with random LEDs; the first screen edited.
void DrawOnEveryScreen(Project& project, int screens)
{
    while (project.Count() < screens)
        project.InsertScreen(project.Count());
    std::mt19937 random(7);
    for (int i = 0; i < screens; ++i) {
        project.SetCurrent(i);
        std::vector<COLORREF> colours = project.CurrentScreenColors();
        for (int stroke = 0; stroke < 10; ++stroke) {
            project.PushUndo();
            for (int k = 0; k < 400; ++k)
                colours[random() % kScreenPixels] = LedPalette[random() % 8];
            project.SetCurrentScreenPixels(colours.data());
        }
    }
    project.SetCurrent(0);
}

// The project's history on: 21 screens drawn on and ten changes of the list kept, four of them
// holding a deleted screen with its ten steps.
void KeepListHistory(Project& project)
{
    DrawOnEveryScreen(project, kMaxScreens);
    for (int k = 0; k < 4; ++k) {
        project.DeleteScreen(kMaxScreens - 1);
        project.InsertScreen(kMaxScreens - 1);
    }
    project.MoveScreen(0, 5);
    project.MoveScreen(5, 0);
    project.SetCurrent(0);
}

enum Change { kDeleteAll, kDeleteItem, kInsertNew, kPaste, kMove };

void BM_ListChangeAndUndo(benchmark::State& state)
{
    const auto change = static_cast<Change>(state.range(0));
    const bool adds = change == kInsertNew || change == kPaste;
    EditorBench bench(20);
    DrawOnEveryScreen(bench.project, adds ? kMaxScreens - 1 : kMaxScreens);
    bench.list.OnInitialUpdate();
    const std::vector<std::uint8_t> block(3072, 0x49);
    const std::function<void()> changes[] = {
        [&] { bench.list.DeleteAll(); },
        [&] { bench.project.DeleteScreen(10); },
        [&] { bench.project.InsertScreen(10); },
        [&] { bench.project.PasteScreen(10, block); },
        [&] { bench.project.MoveScreen(0, kMaxScreens - 1); },
    };
    for (auto _ : state) {
        changes[change]();
        bench.editor.Undo();
        benchmark::ClobberMemory();
    }
    state.counters["screens"] = bench.project.Count();
}

void BM_PencilWithListHistory(benchmark::State& state)
{
    EditorBench bench(20);
    if (state.range(0) != 0)
        KeepListHistory(bench.project);
    DragPencilInLaps(state, bench);
}

void BM_PencilShortStrokeWithListHistory(benchmark::State& state)
{
    EditorBench bench(20);
    if (state.range(0) != 0)
        KeepListHistory(bench.project);
    const double radius = (bench.editor.Geometry().OuterRadius() + bench.editor.Geometry().InnerRadius()) / 2;
    double angle = 0;
    int colour = 0;
    for (auto _ : state) {
        bench.settings.SetDrawingColour(LedPalette[static_cast<std::size_t>(1 + colour++ % 7)]);
        bench.editor.Press(bench.OnCircle(radius, angle), MouseButton::Left);
        for (int k = 0; k < 10; ++k) {
            angle += 3.0 / radius;
            bench.editor.Move(bench.OnCircle(radius, angle));
        }
        bench.editor.Release(bench.OnCircle(radius, angle), MouseButton::Left);
        benchmark::DoNotOptimize(bench.editor.Canvas().Pixels().data());
    }
}

BENCHMARK(BM_ListChangeAndUndo)
    ->ArgName("change")
    ->DenseRange(kDeleteAll, kMove)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PencilWithListHistory)->ArgName("history")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PencilShortStrokeWithListHistory)->ArgName("history")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
