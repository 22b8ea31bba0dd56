#include "app/vanecraft_app.h"
#include "platform/profile.h"

#include "qt_bench_main.h"

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>

namespace {

// Start-up's reading of the ini file: the language list, the sections of four languages (two the
// user added, the two built-in ones written back at a previous exit) and the settings.
void BM_LoadSettingsAndLanguages(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::u16string program = (std::filesystem::path(dir.path().toStdString()) / "spinvane").u16string();
    {
        CVanecraftApp first;
        first.InitInstance(program);
        first.ExitInstance();
        const Profile profile(first.m_strIniPath);
        profile.WriteString(u"Language", u"3", u"Deutsch");
        profile.WriteString(u"Language", u"4", u"Français");
    }
    for (auto _ : state) {
        CVanecraftApp app;
        app.InitInstance(program);
        benchmark::DoNotOptimize(app.m_nSysFontW);
    }
}
BENCHMARK(BM_LoadSettingsAndLanguages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
