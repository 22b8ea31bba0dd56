// The disc's drawing work as the editor does it, beside the references it is measured against:
// the same render done with QPainter, and one memcpy of the canvas (the floor). The render, done
// by the editor and run by run, gives its ratio to a memcpy of the canvas timed in the same run.

#include "editor/cell_lookup.h"
#include "editor/cell_painting.h"
#include "editor/disc_canvas.h"
#include "editor/disc_geometry.h"
#include "editor/disc_layout.h"
#include "editor/square_map.h"
#include "model/led_palette.h"
#include "platform/surface.h"
#include "platform/surface_copy.h"

#include "disc_reference.h"
#include "qt_bench_main.h"
#include "same_run.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

std::array<COLORREF, kScreenPixels> RandomScreen()
{
    std::mt19937 random(1);
    std::array<COLORREF, kScreenPixels> screen;
    for (COLORREF& colour : screen)
        colour = LedPalette[random() % LedPalette.size()];
    return screen;
}

// One memcpy of a canvas-size picture, the floor a render is measured against.
class CanvasCopy {
public:
    explicit CanvasCopy(int zoom)
        : m_from(CanvasBytes(zoom), 1),
          m_to(CanvasBytes(zoom), 2)
    {
    }

    static std::size_t CanvasBytes(int zoom)
    {
        return static_cast<std::size_t>(kCanvasUnits * zoom) * static_cast<std::size_t>(kCanvasUnits * zoom) * sizeof(COLORREF);
    }

    void operator()()
    {
        std::memcpy(m_to.data(), m_from.data(), m_from.size());
        benchmark::DoNotOptimize(m_to.data());
        benchmark::ClobberMemory();
    }

private:
    std::vector<char> m_from;
    std::vector<char> m_to;
};

void BM_DiscRender(benchmark::State& state)
{
    const DiscGeometry geometry(static_cast<int>(state.range(0)));
    DiscCanvas disc(geometry);
    const auto screen = RandomScreen();
    CanvasCopy copy(geometry.Zoom());
    TimeBesideReference(
        state, [] {},
        [&] {
            disc.Render(screen, true);
            benchmark::DoNotOptimize(disc.Canvas().Pixels().data());
            benchmark::ClobberMemory();
        },
        copy);
}

// The same render with every run filled exactly, one fill per run: what the render's writing in
// whole blocks is measured against.
void BM_DiscRenderRunByRun(benchmark::State& state)
{
    const DiscGeometry geometry(static_cast<int>(state.range(0)));
    const DiscLayout layout(geometry);
    Surface canvas(geometry.CanvasWidth(), geometry.CanvasWidth());
    const auto screen = RandomScreen();
    const CellColours colours = CellColoursOf(screen);
    CanvasCopy copy(geometry.Zoom());
    TimeBesideReference(
        state, [] {},
        [&] {
            COLORREF* const pixels = canvas.Pixels().data();
            for (int y = 0; y < layout.Width(); ++y) {
                for (const DiscLayout::Run& run : layout.RowRuns(y))
                    std::fill_n(pixels + run.offset, run.length, colours[run.cell]);
                for (const DiscLayout::SharedPixel& shared : layout.RowSharedPixels(y))
                    pixels[shared.offset] = layout.SharedPixelColour(shared, colours);
                for (const DiscLayout::GridPixel& line : layout.RowGrid(y))
                    pixels[line.offset] = BlendColour(line.Colour(), pixels[line.offset], kGridOpacity);
            }
            benchmark::DoNotOptimize(pixels);
            benchmark::ClobberMemory();
        },
        copy);
}

// The canvas of a zoom made anew, its layout worked out: what a zoom change costs where nothing
// is kept from the zoom before (bench_editor_zoom measures the editor's zoom change itself).
void BM_DiscCanvasBuild(benchmark::State& state)
{
    const DiscGeometry geometry(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DiscCanvas disc(geometry);
        benchmark::DoNotOptimize(disc.Canvas().Pixels().data());
    }
}

// The same picture with QPainter: the outside colour, every cell an aliased polygon in its
// colour, then the grid layer composed over it with an opacity of 160/255. The second argument
// says whether the grid lines are drawn again every time (1) or, as our layer is, once for the
// zoom (0).
void BM_QPainterReference(benchmark::State& state)
{
    const DiscGeometry geometry(static_cast<int>(state.range(0)));
    const bool drawGridEveryTime = state.range(1) != 0;
    QPainterDisc disc(geometry);
    const auto screen = RandomScreen();
    for (auto _ : state) {
        if (drawGridEveryTime)
            disc.DrawGridLines();
        disc.Render(screen);
        benchmark::DoNotOptimize(disc.Canvas().constBits());
        benchmark::ClobberMemory();
    }
}

// The floor: one copy of a canvas-size picture.
void BM_MemcpyCanvas(benchmark::State& state)
{
    CanvasCopy copy(static_cast<int>(state.range(0)));
    for (auto _ : state)
        copy();
}

// Every 5th pixel of the canvas in both directions; the counter is the time per point.
void BM_CellsAtPoint(benchmark::State& state)
{
    const DiscGeometry geometry(static_cast<int>(state.range(0)));
    std::vector<Point> points;
    for (int y = 0; y < geometry.CanvasWidth(); y += 5)
        for (int x = 0; x < geometry.CanvasWidth(); x += 5)
            points.push_back({x, y});
    for (auto _ : state) {
        for (const Point& p : points)
            benchmark::DoNotOptimize(CellsAtPoint(geometry, p));
    }
    state.counters["per_point"] = benchmark::Counter(static_cast<double>(points.size()),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BuildSquareMap(benchmark::State& state)
{
    auto map = std::make_unique<SquareMap>();
    for (auto _ : state) {
        BuildSquareMap(*map);
        benchmark::DoNotOptimize(map->data());
    }
}

void BM_BuildVertexTables(benchmark::State& state)
{
    DiscGeometry geometry;
    for (auto _ : state) {
        geometry.BuildVertexTables(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(&geometry);
    }
}

BENCHMARK(BM_DiscRender)->Arg(8)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiscRenderRunByRun)->Arg(8)->Arg(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiscCanvasBuild)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterReference)->Args({8, 0})->Args({20, 0})->Args({8, 1})->Args({20, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyCanvas)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellsAtPoint)->Arg(4)->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSquareMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildVertexTables)->Arg(4)->Arg(8)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
