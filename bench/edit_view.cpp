// A mouse move of a stroke through the editor's window: the mouse event delivered to the view of
// the real main window, the editor's logic, and the repaint of the changed part of the canvas and
// of the list's thumbnail on the screen. The reference is the same window hidden, where the same
// events run the same logic and nothing is painted: the difference is what the window adds to a
// move. The window is made large enough to show the whole disc at zoom 20.
//
// One paint of the editor with a selection of the whole grid floating, at zoom 20 in the main
// window of its first size, scrolled to the middle of the disc: what every move of the selection
// repaints. Its reference is a full render of the canvas at zoom 20 in the same run.

#include "app/main_layout.h"
#include "app/vanecraft_app.h"
#include "editor/disc_canvas.h"
#include "editor/edit_tool.h"
#include "editor/editor_menu.h"
#include "frame/palette.h"
#include "model/led_palette.h"
#include "qt_bench_main.h"
#include "ui/main/vanecraft_dlg.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <vector>

namespace {

// Rings of colours four rings wide, one LED in five of a random colour.
std::vector<COLORREF> BenchScreen()
{
    std::mt19937 random(3);
    std::vector<COLORREF> screen(kScreenPixels);
    for (int i = 0; i < kScreenPixels; ++i)
        screen[static_cast<std::size_t>(i)] =
            random() % 5 == 0 ? LedPalette[random() % 8] : LedPalette[static_cast<std::size_t>(i / 256 / 4 % 8)];
    return screen;
}

class WindowBench {
public:
    WindowBench(int zoom, bool shown, QSize size = {1600, 1600})
    {
        m_dialog.resize(size);
        if (shown)
            m_dialog.show();
        View().SetZoom(zoom);
        const std::vector<COLORREF> screen = BenchScreen();
        m_dialog.Document().SetCurrentScreenPixels(screen.data());
        m_dialog.ListView().List().ShowCurrentInEditor();
        QApplication::processEvents();
    }

    CEditCBmpView& View() { return m_dialog.MakeWnd().View(); }
    const DiscGeometry& Geometry() { return View().Editor().Geometry(); }
    void Tool(int command) { m_dialog.MakeWnd().OnCommand(command); }

    void Send(QEvent::Type type, Point canvas)
    {
        const ScrollPoint scroll = View().GetScrollPosition();
        const QPointF at(canvas.x - scroll.x, canvas.y - scroll.y);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, View().viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(View().viewport(), &event);
    }

    Point OnCircle(double radius, double angle)
    {
        const Point centre = Geometry().Centre();
        return {centre.x + static_cast<int>(std::lround(radius * std::cos(angle))),
                centre.y + static_cast<int>(std::lround(radius * std::sin(angle)))};
    }

private:
    CVanecraftDlg m_dialog;
};

// The pencil dragged round the disc in 3-pixel steps on a circle that drifts outward and back;
// every lap is a new stroke in the next colour.
void BM_ViewPencilMove(benchmark::State& state)
{
    WindowBench bench(static_cast<int>(state.range(0)), state.range(1) != 0);
    bench.Tool(kCmdToolPencil);
    const double outer = bench.Geometry().OuterRadius();
    const double inner = bench.Geometry().InnerRadius();
    double angle = 0;
    int lap = 0;
    const auto radius = [&] { return inner + (outer - inner) * (0.5 + 0.45 * std::sin(angle * 0.37)); };
    bench.Send(QEvent::MouseButtonPress, bench.OnCircle(radius(), angle));
    for (auto _ : state) {
        angle += 3.0 / radius();
        if (angle > 2 * std::numbers::pi * (lap + 1)) {
            state.PauseTiming();
            bench.Send(QEvent::MouseButtonRelease, bench.OnCircle(radius(), angle));
            CVanecraftApp::Instance().m_editorSettings.SetDrawingColour(LedPalette[static_cast<std::size_t>(1 + ++lap % 7)]);
            bench.Send(QEvent::MouseButtonPress, bench.OnCircle(radius(), angle));
            state.ResumeTiming();
        }
        bench.Send(QEvent::MouseMove, bench.OnCircle(radius(), angle));
    }
    bench.Send(QEvent::MouseButtonRelease, bench.OnCircle(radius(), angle));
}

// The filled ellipse's far corner running to and fro along a diagonal 2 pixels a move: the whole
// preview changes at every move.
void BM_ViewFilledEllipseMove(benchmark::State& state)
{
    WindowBench bench(static_cast<int>(state.range(0)), state.range(1) != 0);
    bench.Tool(kCmdToolFilledEllipse);
    const int width = bench.Geometry().CanvasWidth();
    bench.Send(QEvent::MouseButtonPress, {width / 8, width / 6});
    bench.Send(QEvent::MouseMove, {width / 2, width / 2});
    int offset = 0;
    int direction = 2;
    for (auto _ : state) {
        offset += direction;
        if (offset <= 0 || offset >= width / 3)
            direction = -direction;
        bench.Send(QEvent::MouseMove, {width / 2 + offset, width / 2 + offset});
    }
    bench.Send(QEvent::MouseButtonRelease, {width / 2 + offset, width / 2 + offset});
}

// Argument: the paste mode (2 opaque, 1 transparent), or 0 for the same paint without a selection.
void BM_ViewPaintFloatingSelection(benchmark::State& state)
{
    WindowBench bench(20, true, {DialogUnitsToPixels(kDialogWidthUnits), DialogUnitsToPixels(kDialogHeightUnits)});
    bench.Tool(kCmdToolSelect);
    bench.Tool(state.range(0) == kPasteOpaque ? kCmdPasteOpaque : kCmdPasteTransparent);
    CEditCBmpView& view = bench.View();
    if (state.range(0) != 0)
        view.OnCommand(kCmdEditSelectAll);
    const int middle = bench.Geometry().CanvasWidth() / 2;
    view.ScrollToPosition({middle - view.viewport()->width() / 2, middle - view.viewport()->height() / 2});
    QApplication::processEvents();
    for (auto _ : state)
        view.viewport()->repaint();
    state.counters["shown_px"] = view.viewport()->width() * view.viewport()->height();
}

// The reference: the whole canvas rendered from the screen at zoom 20.
void BM_CanvasFullRender(benchmark::State& state)
{
    const DiscGeometry geometry(20);
    DiscCanvas canvas(geometry);
    const std::vector<COLORREF> colours = BenchScreen();
    const std::span<const COLORREF, kScreenPixels> screen(colours.data(), kScreenPixels);
    for (auto _ : state) {
        canvas.Render(screen, true);
        benchmark::DoNotOptimize(canvas.Canvas().Pixels().data());
        benchmark::ClobberMemory();
    }
}

// Arguments: zoom, and 1 for the window shown (painting), 0 for the hidden reference.
BENCHMARK(BM_ViewPencilMove)->Args({20, 1})->Args({20, 0})->Args({8, 1})->Args({8, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewFilledEllipseMove)->Args({20, 1})->Args({20, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewPaintFloatingSelection)->Arg(kPasteOpaque)->Arg(kPasteTransparent)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasFullRender)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    CVanecraftApp theApp;
    return RunQtBenchmarks<QApplication>(argc, argv);
}
