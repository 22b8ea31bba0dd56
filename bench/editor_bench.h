#pragma once

// The editor as the program wires it, for the benchmarks of strokes and zoom changes: beside a
// screen list of one screen whose thumbnail is drawn again at every change, on a picture of
// coloured rings broken by random LEDs.

#include "editor/disc_canvas.h"
#include "editor/disc_editor.h"
#include "editor/editor_host.h"
#include "editor/editor_settings.h"
#include "model/led_palette.h"
#include "model/project.h"
#include "model/render_square.h"
#include "model/screen_list.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

class BenchHost : public EditorHost {
public:
    explicit BenchHost(EditorSettings& settings) : m_settings(settings) {}

    int changes = 0;

    void ChooseSelectTool() override { m_settings.SetTool(kToolSelect); }
    void CanvasChanged(const Rect&) override { ++changes; }
    void CanvasResized(int, int) override {}
    void SelectionChanged() override {}

private:
    EditorSettings& m_settings;
};

// The list's window redraws a thumbnail as the real one does: the disc picture of the screen.
class ThumbnailWindow : public ScreenListWindow {
public:
    explicit ThumbnailWindow(const Project& project) : m_project(project) {}

    int ScrollX() const override { return 0; }
    int ScrollY() const override { return 0; }
    int ClientHeight() const override { return 1000; }
    void SetContentSize(int, int) override {}
    void ScrollToY(int) override {}
    void Repaint() override {}
    void RedrawItem(int i) override
    {
        RenderSquare(m_project.Screens(), i, {}, m_picture);
        benchmark::DoNotOptimize(m_picture.data());
    }
    void WarnSetFull(int) override {}
    bool ConfirmDeleteAll() override { return true; }

private:
    const Project& m_project;
    SquarePicture m_picture{};
};

struct EditorBench {
    // The pencil in red on black.
    EditorSettings settings;
    BenchHost host{settings};
    Project project;
    ThumbnailWindow window{project};
    ScreenList list{window, project};
    DiscEditor editor{host, settings};

    explicit EditorBench(int zoom)
    {
        list.OnInitialUpdate();
        editor.SetScreens(&project);
        settings.SetZoom(zoom);
        std::mt19937 random(3);
        std::vector<COLORREF> screen(kScreenPixels);
        for (int i = 0; i < kScreenPixels; ++i)
            screen[static_cast<std::size_t>(i)] = random() % 5 == 0 ? LedPalette[random() % 8] : LedPalette[static_cast<std::size_t>(i / 256 / 4 % 8)];
        editor.SetScreenPixels(screen.data(), screen.size() * sizeof(COLORREF));
    }

    Point OnCircle(double radius, double angle) const
    {
        const Point centre = editor.Geometry().Centre();
        return {centre.x + static_cast<int>(std::lround(radius * std::cos(angle))),
                centre.y + static_cast<int>(std::lround(radius * std::sin(angle)))};
    }
};

// The pencil dragged round the disc in 3-pixel steps (a 1 000 Hz mouse at 3 000 pixels a second), on
// a circle that drifts outward and back; every lap is a new stroke in the next colour, its press
// and release timed with the moves. One move an iteration.
inline void DragPencilInLaps(benchmark::State& state, EditorBench& bench)
{
    const double outer = bench.editor.Geometry().OuterRadius();
    const double inner = bench.editor.Geometry().InnerRadius();
    double angle = 0;
    int lap = 0;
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
        benchmark::DoNotOptimize(bench.editor.Canvas().Pixels().data());
    }
    bench.editor.Release(bench.OnCircle(radius(), angle), MouseButton::Left);
}

// The reference the editor's figures stand beside: the whole canvas at the bench's zoom rendered
// with the grid.
inline void BM_FullRender(benchmark::State& state)
{
    EditorBench bench(static_cast<int>(state.range(0)));
    DiscCanvas canvas(bench.editor.Geometry());
    for (auto _ : state) {
        canvas.Render(bench.editor.Pixels(), true);
        benchmark::DoNotOptimize(canvas.Canvas().Pixels().data());
        benchmark::ClobberMemory();
    }
}
