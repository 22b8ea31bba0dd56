// The protocol's own cost of one chunk (build the report, write, read the simulated fan's echo,
// compare, tell the window), against the floor of a bare write and read of the simulated fan; a
// whole 21-screen send through Qt's event loop without waits; and one screen at the fan's real pace.
#include "device/chunk_transfer.h"
#include "device/fan_transfer.h"
#include "device/project_images.h"
#include "model/ccbmp_data.h"
#include "model/led_palette.h"
#include "platform/fan_simulator.h"

#include <QCoreApplication>
#include <QObject>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// Waits for real or not at all; the presence polling's start-up guard can be skipped.
class BenchClock final : public TransferClock {
public:
    explicit BenchClock(bool realWaits)
        : m_bRealWaits(realWaits)
    {
    }
    TimePoint Now() override { return SystemTransferClock().Now() + m_skipped; }
    void Wait(std::chrono::milliseconds duration) override
    {
        if (m_bRealWaits)
            SystemTransferClock().Wait(duration);
    }
    void SkipStartUp() { m_skipped = FanTiming::kPollStartGuard; }

private:
    const bool m_bRealWaits;
    std::chrono::milliseconds m_skipped{0};
};

class SilentListener final : public FanTransferListener {
public:
    void ShowFanPresent(bool) override {}
    void ShowFanDenied(bool) override {}
    void EnableSend(bool) override {}
    void ShowProgress(const TransferProgress& progress) override { benchmark::DoNotOptimize(progress.echoed); }
    void OnTransferNotice(TransferNotice) override {}
    void ShowMessage(FanMessage) override {}
    void OnTransferFinished() override {}
};

// Runs each call at once, on the thread that posts it.
class InlinePoster final : public UiPoster {
public:
    void Post(std::function<void()> call) override { call(); }
};

void FillRandomScreens(CCBmpData& set, int count)
{
    std::mt19937 random(1);
    std::uniform_int_distribution<int> index(0, 7);
    set.SetCount(count);
    std::array<COLORREF, kScreenPixels> colours;
    for (int i = 0; i < count; ++i) {
        for (COLORREF& colour : colours)
            colour = LedPalette[index(random)];
        set.PackPixels(colours.data(), set.Screen(i));
    }
}

benchmark::Counter PerChunk(int chunks)
{
    return benchmark::Counter(chunks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SendChunks21Screens(benchmark::State& state)
{
    CCBmpData screens;
    FillRandomScreens(screens, kMaxScreens);
    auto image = std::make_unique<ImageBuffer>();
    const int length = BuildDeviceImage(*image, screens, false);
    BenchClock clock(false);
    SilentListener listener;
    InlinePoster poster;
    for (auto _ : state) {
        FanSimulator fan;
        const TransferPace pace(ChunkCount(length), clock.Now());
        const ChunkOutcome outcome = SendChunks(fan, clock, *image, length, [&](int chunk) {
            const TransferProgress progress = pace.At(chunk - 1, clock.Now());
            poster.Post([&listener, progress] { listener.ShowProgress(progress); });
        });
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["per_chunk"] = PerChunk(ChunkCount(length));
}
BENCHMARK(BM_SendChunks21Screens)->Unit(benchmark::kMillisecond);

// The floor: writing a report to the simulated fan and reading its echo, nothing else.
void BM_SimulatorRoundTrip21Screens(benchmark::State& state)
{
    const int chunks = ChunkCount(static_cast<int>(ImageLength(kMaxScreens)));
    std::array<unsigned char, kHidReportBytes> report{};
    for (auto _ : state) {
        FanSimulator fan;
        for (int k = 0; k < chunks; ++k) {
            report[10] = static_cast<unsigned char>(k);
            fan.Write(report.data());
            benchmark::DoNotOptimize(fan.Read(report.data()));
        }
    }
    state.counters["per_chunk"] = PerChunk(chunks);
}
BENCHMARK(BM_SimulatorRoundTrip21Screens)->Unit(benchmark::kMillisecond);

// OnSend to the end of the worker, every piece of news through Qt's event loop, no waits.
void SendThroughQt(benchmark::State& state, int screenCount, bool realWaits)
{
    CCBmpData screens;
    FillRandomScreens(screens, screenCount);
    ProjectImages images;
    QObject window;
    QtUiPoster poster(&window);
    SilentListener listener;
    for (auto _ : state) {
        FanSimulator fan;
        BenchClock clock(realWaits);
        FanTransfer transfer(fan, listener, poster, clock);
        clock.SkipStartUp();
        transfer.PollDevice();
        if (!transfer.OnSend(screens, false, images))
            state.SkipWithError("the send did not start");
        while (transfer.IsBusy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        transfer.WaitForEnd();
        QCoreApplication::processEvents();
    }
    state.counters["per_chunk"] = PerChunk(ChunkCount(static_cast<int>(ImageLength(screenCount))));
}

void BM_WholeSendThroughQt21ScreensNoWaits(benchmark::State& state)
{
    SendThroughQt(state, kMaxScreens, false);
}
BENCHMARK(BM_WholeSendThroughQt21ScreensNoWaits)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneScreenAtTheFansPace(benchmark::State& state)
{
    SendThroughQt(state, 1, true);
}
BENCHMARK(BM_OneScreenAtTheFansPace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
