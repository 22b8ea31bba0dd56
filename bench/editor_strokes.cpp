// A mouse move of a stroke, end to end in the editor's logic: the cells under the pointer, the
// painting, the canvas re-rendered where it changed with the grid, the screen packed into the set
// and its thumbnail drawn again. Measured for the pencil at zooms 20 and 8 and for the filled
// ellipse at zoom 20 (whose preview is redrawn from the snapshot at every move), beside the
// QPainter picture of the whole disc and the editor's own full render. A floating selection of
// the whole grid dragged by one cell a move is measured the same way at zoom 20.

#include "editor/canvas_cell_map.h"
#include "editor/disc_canvas.h"
#include "editor/disc_layout.h"

#include "disc_reference.h"
#include "editor_bench.h"
#include "qt_bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

// The pencil dragged round the disc in 3-pixel steps (a 1 000 Hz mouse at 3 000 pixels a second),
// on a circle that drifts outward and back so that moves keep landing on cells of other colours.
// Every lap is a new stroke in the next colour.
void BM_PencilMove(benchmark::State& state)
{
    EditorBench bench(static_cast<int>(state.range(0)));
    const double outer = bench.editor.Geometry().OuterRadius();
    const double inner = bench.editor.Geometry().InnerRadius();
    const double step = 3.0;
    double angle = 0;
    int lap = 0;
    const auto radius = [&] { return inner + (outer - inner) * (0.5 + 0.45 * std::sin(angle * 0.37)); };
    bench.editor.Press(bench.OnCircle(radius(), angle), MouseButton::Left);
    for (auto _ : state) {
        angle += step / radius();
        if (angle > 2 * std::numbers::pi * (lap + 1)) {
            state.PauseTiming();
            bench.editor.Release(bench.OnCircle(radius(), angle), MouseButton::Left);
            bench.settings.SetDrawingColour(LedPalette[static_cast<std::size_t>(1 + ++lap % 7)]);
            bench.editor.Press(bench.OnCircle(radius(), angle), MouseButton::Left);
            state.ResumeTiming();
        }
        bench.editor.Move(bench.OnCircle(radius(), angle));
        benchmark::DoNotOptimize(bench.editor.Canvas().Pixels().data());
    }
    bench.editor.Release(bench.OnCircle(radius(), angle), MouseButton::Left);
    // The share of moves that changed the picture (the others cost little more than the lookup of
    // the cells), and the time measured divided by those moves alone: a bound for a changing move.
    state.counters["changing"] = static_cast<double>(bench.host.changes) / static_cast<double>(state.iterations());
    state.counters["per_change"] = benchmark::Counter(bench.host.changes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The filled ellipse dragged from near the top left of the disc, its far corner running to and fro
// along a diagonal 2 pixels a move: the whole preview is drawn again from the snapshot each move.
void BM_FilledEllipseMove(benchmark::State& state)
{
    EditorBench bench(static_cast<int>(state.range(0)));
    bench.settings.SetTool(kToolFilledEllipse);
    const int width = bench.editor.Geometry().CanvasWidth();
    const Point start{width / 8, width / 6};
    bench.editor.Press(start, MouseButton::Left);
    bench.editor.Move({width / 2, width / 2});
    int offset = 0;
    int direction = 2;
    for (auto _ : state) {
        offset += direction;
        if (offset <= 0 || offset >= width / 3)
            direction = -direction;
        bench.editor.Move({width / 2 + offset, width / 2 + offset});
        benchmark::DoNotOptimize(bench.editor.Canvas().Pixels().data());
    }
    state.counters["changing"] = static_cast<double>(bench.host.changes) / static_cast<double>(state.iterations());
    bench.editor.Release({width / 2 + offset, width / 2 + offset}, MouseButton::Left);
}

// The whole grid selected and dragged to and fro by one cell a move: the floating content laid onto
// the disc, the screen packed into the set and its thumbnail drawn again.
void BM_SelectionMove(benchmark::State& state)
{
    EditorBench bench(static_cast<int>(state.range(0)));
    bench.settings.SetTool(kToolSelect);
    bench.editor.OnCommand(kCmdEditSelectAll);
    const int zoom = bench.editor.Zoom();
    Point at{10 * zoom, 10 * zoom};
    bench.editor.Press(at, MouseButton::Left);
    int direction = zoom;
    for (auto _ : state) {
        at.x += direction;
        direction = -direction;
        bench.editor.Move(at);
        benchmark::ClobberMemory();
    }
    bench.editor.Release(at, MouseButton::Left);
}

// The references: the whole disc painted with QPainter, and the editor's own full render.
void BM_QPainterWholeDisc(benchmark::State& state)
{
    EditorBench bench(static_cast<int>(state.range(0)));
    QPainterDisc disc(bench.editor.Geometry());
    for (auto _ : state) {
        disc.Render(bench.editor.Pixels());
        benchmark::DoNotOptimize(disc.Canvas().constBits());
        benchmark::ClobberMemory();
    }
}

// A fill of the whole outer band at the release, undo step included; and working out the cells
// under every canvas pixel from the canvas layout, part of every zoom change.
void BM_FillClick(benchmark::State& state)
{
    EditorBench bench(static_cast<int>(state.range(0)));
    bench.settings.SetTool(kToolFill);
    const Point point = bench.OnCircle(bench.editor.Geometry().OuterRadius() - 3, 1.0);
    int colour = 1;
    for (auto _ : state) {
        bench.settings.SetDrawingColour(LedPalette[static_cast<std::size_t>(colour++ % 7 + 1)]);
        bench.editor.Press(point, MouseButton::Left);
        bench.editor.Release(point, MouseButton::Left);
    }
}

void BM_CanvasCellRuns(benchmark::State& state)
{
    const DiscGeometry geometry(static_cast<int>(state.range(0)));
    const DiscLayout layout(geometry);
    for (auto _ : state)
        benchmark::DoNotOptimize(CanvasCellMap(geometry, layout));
}

BENCHMARK(BM_PencilMove)->Arg(20)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilledEllipseMove)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectionMove)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPainterWholeDisc)->Arg(20)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRender)->Arg(20)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillClick)->Arg(20)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasCellRuns)->Arg(20)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
