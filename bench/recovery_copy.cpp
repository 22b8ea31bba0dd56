// What the recovery copy costs a stroke. The pencil is dragged round the disc at zoom 20 as in
// bench_editor_strokes; the copy, on, is told of every change of the project as the main window
// tells it, and when a copy is due the project's image is built and handed to it, which writes it
// on its own thread. The copy's clock runs 1 ms a move, so the changes that go on are copied every
// 25 s of it. Measured with the copy off (0) and on (1) in the same run. Beside them, the user's
// thread's whole share of one copy of 21 screens: the image taken and handed over.
#include "app/recovery_copy.h"
#include "device/device_image.h"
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

// The main window's part: every change told to the copy, and the copy written when it is due.
class RecoveryFeed final : public ProjectObserver {
public:
    RecoveryFeed(const Project& project, RecoveryCopy& recovery, const RecoveryCopy::Clock::time_point& now)
        : m_project(project), m_recovery(recovery), m_now(now)
    {
    }

    void ProjectChanged(const ProjectChange& change) override
    {
        if (!change.TouchesScreens() && change.kind != ProjectChange::Kind::Modified)
            return;
        m_recovery.Changed(m_project.Modified(), m_now);
        if (const auto due = m_recovery.NextDue(); due && *due <= m_now)
            m_recovery.WriteIfDue(
                [this] {
                    const int length = BuildDeviceImage(m_image, m_project.Screens(), false);
                    return WorkState{std::span(m_image.data(), static_cast<std::size_t>(length)), 0, u""};
                },
                m_now);
    }

private:
    const Project& m_project;
    RecoveryCopy& m_recovery;
    const RecoveryCopy::Clock::time_point& m_now;
    ImageBuffer m_image{};
};

void BM_PencilStrokeWithRecovery(benchmark::State& state)
{
    const bool recoveryOn = state.range(0) != 0;
    QTemporaryDir folder;
    const auto recovery = recoveryOn ? std::make_unique<RecoveryCopy>(folder.path().toStdString()) : nullptr;
    EditorBench bench(20);
    bench.project.MarkSaved();
    RecoveryCopy::Clock::time_point now{};
    const auto feed = recovery ? std::make_unique<RecoveryFeed>(bench.project, *recovery, now) : nullptr;
    bench.project.AddObserver(feed.get());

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
        now += std::chrono::milliseconds(1);
        bench.editor.Move(bench.OnCircle(radius(), angle));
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
        recovery.Changed(true, now);
        recovery.WriteIfDue([&] { return WorkState{project, 0, u""}; }, now);
    }
    recovery.Flush();
}
BENCHMARK(BM_RecoveryHandOver21Screens)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
