// A mouse move of a stroke through the editor's window: the mouse event delivered to the view of
// the real main window, the editor's logic, and the repaint of the changed part of the canvas and
// of the list's thumbnail on the screen. The reference is the same window hidden, where the same
// events run the same logic and nothing is painted: the difference is what the window adds to a
// move. The window is made large enough to show the whole disc at zoom 20.

#include "app/vanecraft_app.h"
#include "app/vanecraft_dlg.h"
#include "editor/edit_tool.h"
#include "model/led_palette.h"
#include "qt_bench_main.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

class WindowBench {
public:
    WindowBench(int zoom, bool shown)
    {
        m_dialog.resize(1600, 1600);
        if (shown)
            m_dialog.show();
        View().SetZoom(zoom, true);
        std::mt19937 random(3);
        std::vector<COLORREF> screen(kScreenPixels);
        for (int i = 0; i < kScreenPixels; ++i)
            screen[static_cast<std::size_t>(i)] =
                random() % 5 == 0 ? LedPalette[random() % 8] : LedPalette[static_cast<std::size_t>(i / 256 / 4 % 8)];
        m_dialog.ListView().SetCurrentScreenPixels(screen.data());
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
            g_crCurColor = LedPalette[static_cast<std::size_t>(1 + ++lap % 7)];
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

// Arguments: zoom, and 1 for the window shown (painting), 0 for the hidden reference.
BENCHMARK(BM_ViewPencilMove)->Args({20, 1})->Args({20, 0})->Args({8, 1})->Args({8, 0})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewFilledEllipseMove)->Args({20, 1})->Args({20, 0})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    CVanecraftApp theApp;
    return RunQtBenchmarks<QApplication>(argc, argv);
}
