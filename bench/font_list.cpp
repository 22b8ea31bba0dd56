#include "text/font_list.h"
#include "ui/text/font_combo_box.h"

#include "qt_bench_main.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

bool g_fontDatabaseUsed = false;

// The system's font database is read at its first use in a process; run alone (or first), this
// is what the first font list of a session waits for before its own work.
void BM_FirstFamiliesOfTheProcess(benchmark::State& state)
{
    if (g_fontDatabaseUsed) {
        state.SkipWithError("the font database was read by an earlier benchmark");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(QFontDatabase::families());
    g_fontDatabaseUsed = true;
    state.counters["families"] = static_cast<double>(QFontDatabase::families().size());
}
BENCHMARK(BM_FirstFamiliesOfTheProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// The reference: the bare list of family names from the font database already read.
void BM_BareFamilies(benchmark::State& state)
{
    g_fontDatabaseUsed = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(QFontDatabase::families());
    state.counters["families"] = static_cast<double>(QFontDatabase::families().size());
}
BENCHMARK(BM_BareFamilies)->Unit(benchmark::kMicrosecond);

// The shared enumeration: every family described and put in order.
void BM_EnumerateFonts(benchmark::State& state)
{
    g_fontDatabaseUsed = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(EnumerateFonts({}));
}
BENCHMARK(BM_EnumerateFonts)->Unit(benchmark::kMicrosecond);

// Filling the font list as the text dialog does: the first list of the session enumerates the
// fonts and fills its lines.
void BM_FillFontList(benchmark::State& state)
{
    g_fontDatabaseUsed = true;
    int lines = 0;
    for (auto _ : state) {
        CFontComboBox list;
        lines = list.count();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_FillFontList)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
