// One step of Ctrl and the wheel at zoom 19 to 20 in the real main window, end to end: the wheel
// event delivered to the editor's view, the canvas rebuilt at the new zoom, the list told, the
// view scrolled so that the pointed disc point stays under the pointer, and the view painted at
// once. Beside it, in the same run, the full render of the canvas at zoom 20 (BM_FullRender).

#include "app/vanecraft_app.h"
#include "ui/main/vanecraft_dlg.h"

#include "editor_bench.h"
#include "qt_bench_main.h"

#include <QApplication>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

namespace {

void CtrlWheel(CEditCBmpView& view, QPoint at, int delta)
{
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

void BM_WheelZoomAtPointer19To20(benchmark::State& state)
{
    CVanecraftApp app;
    CVanecraftDlg dialog;
    dialog.show();
    CEditCBmpView& view = dialog.MakeWnd().View();
    view.SetZoom(19);
    QApplication::processEvents();
    const QPoint pointer(200, 300);
    for (auto _ : state) {
        CtrlWheel(view, pointer, 120);
        benchmark::DoNotOptimize(view.GetScrollPosition());
        state.PauseTiming();
        if (view.Zoom() != 20)
            state.SkipWithError("the wheel did not zoom");
        CtrlWheel(view, pointer, -120);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_WheelZoomAtPointer19To20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRender)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
