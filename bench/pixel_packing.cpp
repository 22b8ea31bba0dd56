/*
 * Times turning a screen of palette colours into packed bytes and back, beside a plain memcpy of
 * the colour array as the floor. All three use the same random screen, and pack and unpack are
 * both called with 3.
 */
#include "model/led_palette.h"
#include "model/pixel_packing.h"
#include "model/screen_format.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

std::vector<COLORREF> RandomScreen()
{
    // The fixed seed gives every benchmark and every run the same screen, each pixel one of the
    // first eight palette entries.
    std::mt19937 random(3);
    std::vector<COLORREF> colours(kScreenPixels);
    for (auto& c : colours)
        c = LedPalette[random() % 8];
    return colours;
}

void BM_PackPixels(benchmark::State& state)
{
    const auto colours = RandomScreen();
    std::vector<std::uint8_t> packed(PackedSize(3));
    for (auto _ : state) {
        PackPixels(3, colours.data(), packed.data());
        benchmark::DoNotOptimize(packed.data());
        // Makes the packed bytes count as written in each iteration, so the packing is not dropped
        // as unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PackPixels);

void BM_UnpackPixels(benchmark::State& state)
{
    const auto colours = RandomScreen();
    std::vector<std::uint8_t> packed(PackedSize(3));
    // Packed once, untimed, so unpacking reads real packed data of the same screen.
    PackPixels(3, colours.data(), packed.data());
    std::vector<COLORREF> out(kScreenPixels);
    for (auto _ : state) {
        UnpackPixels(3, packed.data(), out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UnpackPixels);

// The floor: copying the 32 768-byte colour array once.
void BM_MemcpyColourArray(benchmark::State& state)
{
    const auto colours = RandomScreen();
    std::vector<COLORREF> out(kScreenPixels);
    for (auto _ : state) {
        std::memcpy(out.data(), colours.data(), colours.size() * sizeof(COLORREF));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyColourArray);

} // namespace

BENCHMARK_MAIN();
