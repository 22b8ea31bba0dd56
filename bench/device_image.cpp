// Building and loading the fan's image of a full set of 21 screens, against the floor of copying
// the 64 768 bytes of such an image once.
#include "device/device_image.h"
#include "model/ccbmp_data.h"
#include "model/led_palette.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>

namespace {

// Gives every screen of a full set random colours drawn from the first eight palette entries, so
// the build and load benchmarks start from the same set.
void FillRandomScreens(CCBmpData& set)
{
    // A fixed seed makes every run pack the same pixels.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> index(0, 7);
    // The set is grown to its full count before any screen is packed.
    set.SetCount(kMaxScreens);
    std::array<COLORREF, kScreenPixels> colours;
    for (int i = 0; i < kMaxScreens; ++i) {
        for (COLORREF& colour : colours)
            colour = LedPalette[index(random)];
        set.PackPixels(colours.data(), set.Screen(i));
    }
}

// A nonzero argument builds the image counter-clockwise.
void BM_BuildDeviceImage21Screens(benchmark::State& state)
{
    CCBmpData set;
    FillRandomScreens(set);
    auto image = std::make_unique<ImageBuffer>();
    for (auto _ : state) {
        // ClobberMemory keeps the writes into the image from being dropped as unused.
        benchmark::DoNotOptimize(BuildDeviceImage(*image, set, state.range(0) != 0));
        benchmark::ClobberMemory();
    }
    // Throughput counts one full 21-screen image per iteration, the same byte count the memcpy
    // floor uses, so the rates compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ImageLength(kMaxScreens)));
}
BENCHMARK(BM_BuildDeviceImage21Screens)->ArgName("counterClockwise")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadDeviceImage21Screens(benchmark::State& state)
{
    CCBmpData set;
    FillRandomScreens(set);
    auto image = std::make_unique<ImageBuffer>();
    // Built once, outside the timing, in the same direction the load then reads.
    BuildDeviceImage(*image, set, state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadDeviceImage(set, *image));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ImageLength(kMaxScreens)));
}
BENCHMARK(BM_LoadDeviceImage21Screens)->ArgName("counterClockwise")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: one copy of a 21-screen image.
void BM_MemcpyImage21Screens(benchmark::State& state)
{
    auto from = std::make_unique<ImageBuffer>();
    auto to = std::make_unique<ImageBuffer>();
    // The source is filled with a fixed byte so the copy reads initialised memory.
    from->fill(0x5A);
    for (auto _ : state) {
        std::memcpy(to->data(), from->data(), ImageLength(kMaxScreens));
        benchmark::DoNotOptimize(to->data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ImageLength(kMaxScreens)));
}
BENCHMARK(BM_MemcpyImage21Screens)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
