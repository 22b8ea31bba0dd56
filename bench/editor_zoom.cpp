// A change of zoom, with everything a stroke needs at the new zoom, and the first move of each kind
// of stroke on an editor freshly zoomed, end to end in the editor's logic (the list told of every
// change and its thumbnail drawn again), beside the full render of the canvas at the same zoom.
//
// The zoom changes go to and fro between 8 and 20 in one editor, as a user's do: what a change
// costs once the memory for the larger canvas has been had from the system. The first change to
// 20 in a process has to be given that memory as well; BM_FirstZoomTo20InProcess measures it and
// is meant to be run alone, in a process of its own (--benchmark_filter=FirstZoom).
//
// The editor keeps the layouts of the zooms it has been at, so BM_ZoomChange measures a change to
// a zoom visited before; BM_ZoomChangeFirstVisit changes the zoom of an editor just made at zoom 8
// (and taken to 20 and back, so that the largest canvas has had its memory) to a zoom it has not
// been at, whose layout it has to work out, in memory fresh from the system. Both give their ratio to a full render at the new zoom
// in the same run. BM_ZoomStepsThroughAllZooms steps an editor just made from 4 up to 20 and back,
// as Ctrl and the wheel do, and gives the longest step.

#include "editor/disc_canvas.h"

#include "editor_bench.h"
#include "qt_bench_main.h"
#include "same_run.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

int OtherZoom(int zoom)
{
    return zoom == 20 ? 8 : 20;
}

// A full render of the editor's picture at the zoom, the reference of a zoom change.
class FullRender {
public:
    FullRender(const EditorBench& bench, int zoom) : m_bench(bench), m_geometry(zoom), m_canvas(m_geometry) {}

    void operator()()
    {
        m_canvas.Render(m_bench.editor.Pixels(), true);
        benchmark::DoNotOptimize(m_canvas.Canvas().Pixels().data());
        benchmark::ClobberMemory();
    }

private:
    const EditorBench& m_bench;
    DiscGeometry m_geometry;
    DiscCanvas m_canvas;
};

void BM_ZoomChange(benchmark::State& state)
{
    const int zoom = static_cast<int>(state.range(0));
    EditorBench bench(OtherZoom(zoom));
    FullRender render(bench, zoom);
    TimeBesideReference(
        state, [&] { bench.settings.SetZoom(OtherZoom(zoom)); },
        [&] {
            bench.settings.SetZoom(zoom);
            benchmark::DoNotOptimize(bench.editor.Canvas().Pixels().data());
        },
        render);
}

void BM_ZoomChangeFirstVisit(benchmark::State& state)
{
    const int zoom = static_cast<int>(state.range(0));
    std::unique_ptr<EditorBench> bench;
    std::unique_ptr<FullRender> render;
    TimeBesideReference(
        state,
        [&] {
            render.reset();
            bench.reset();
            bench = std::make_unique<EditorBench>(kDefaultZoom);
            bench->settings.SetZoom(kMaxZoom);
            bench->settings.SetZoom(kDefaultZoom);
            render = std::make_unique<FullRender>(*bench, zoom);
        },
        [&] {
            bench->settings.SetZoom(zoom);
            benchmark::DoNotOptimize(bench->editor.Canvas().Pixels().data());
        },
        [&] { (*render)(); });
}

void BM_ZoomStepsThroughAllZooms(benchmark::State& state)
{
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<EditorBench>(kMinZoom);
        state.ResumeTiming();
        for (const int step : {+1, -1}) {
            for (int zoom = kMinZoom + 1; zoom <= kMaxZoom; ++zoom) {
                const double start = ThreadSeconds();
                bench->settings.SetZoom(step > 0 ? zoom : kMaxZoom + kMinZoom - zoom);
                longest = std::max(longest, ThreadSeconds() - start);
            }
        }
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["longest_step_ms"] = longest * 1e3;
}

void BM_FirstZoomTo20InProcess(benchmark::State& state)
{
    EditorBench bench(8);
    for (auto _ : state) {
        bench.settings.SetZoom(20);
        benchmark::DoNotOptimize(bench.editor.Canvas().Pixels().data());
    }
}

// The press and the first move of a stroke, 40 pixels across and 25 down from a press on the
// ninth ring (for the fill, the press and the release), right after the editor came to the zoom,
// on the same picture every time. With a third argument of 1 the first move goes to the far side
// of the disc instead (for the fill: the whole disc is one region to fill).
void BM_FirstMove(benchmark::State& state)
{
    const int tool = static_cast<int>(state.range(0));
    const int zoom = static_cast<int>(state.range(1));
    const bool far = state.range(2) != 0;
    EditorBench bench(zoom);
    bench.settings.SetTool(tool);
    const DiscGeometry& geometry = bench.editor.Geometry();
    const Point press = bench.OnCircle(geometry.OuterRadius() - 8.5 * zoom, 0.8);
    const Point centre = geometry.Centre();
    const Point move = far ? Point{2 * centre.x - press.x, 2 * centre.y - press.y} : Point{press.x + 40, press.y + 25};
    std::vector<COLORREF> picture(bench.editor.Pixels().begin(), bench.editor.Pixels().end());
    if (tool == kToolFill && far)
        std::fill(picture.begin(), picture.end(), LedPalette[0]);
    for (auto _ : state) {
        state.PauseTiming();
        bench.editor.SetScreenPixels(picture.data(), picture.size() * sizeof(COLORREF));
        bench.settings.SetZoom(OtherZoom(zoom));
        bench.settings.SetZoom(zoom);
        state.ResumeTiming();
        bench.editor.Press(press, MouseButton::Left);
        if (tool == kToolFill)
            bench.editor.Release(press, MouseButton::Left);
        else
            bench.editor.Move(move);
        benchmark::DoNotOptimize(bench.editor.Canvas().Pixels().data());
        state.PauseTiming();
        bench.editor.Release(move, MouseButton::Left);
        state.ResumeTiming();
    }
}

// A filled ellipse's press and first move on an editor just made, as after the program's start:
// at the first zoom the stroke aids are made when the first stroke asks for them.
void BM_FirstEllipseAfterStart(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<EditorBench>(8);
        bench->settings.SetTool(kToolFilledEllipse);
        const Point press = bench->OnCircle(bench->editor.Geometry().OuterRadius() - 8.5 * 8, 0.8);
        state.ResumeTiming();
        bench->editor.Press(press, MouseButton::Left);
        bench->editor.Move({press.x + 40, press.y + 25});
        benchmark::DoNotOptimize(bench->editor.Canvas().Pixels().data());
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
}

void StrokeKinds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"tool", "zoom", "far"});
    for (const int zoom : {20, 8})
        for (const int tool : {kToolPencil, kToolLine, kToolFilledEllipse, kToolFill, kToolRing, kToolSector, kToolRotateRings})
            benchmark->Args({tool, zoom, 0});
    benchmark->Args({kToolFilledEllipse, 20, 1});
    benchmark->Args({kToolFill, 20, 1});
}

BENCHMARK(BM_ZoomChange)->Arg(20)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomChangeFirstVisit)->Arg(19)->Arg(12)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomStepsThroughAllZooms)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRender)->Arg(20)->Arg(8)->Unit(benchmark::kMillisecond);
// Each iteration first changes the zoom, untimed, which takes far longer than the move timed:
// a fixed number of them keeps the run short.
BENCHMARK(BM_FirstMove)->Apply(StrokeKinds)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstEllipseAfterStart)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstZoomTo20InProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
