#include "app/vanecraft_app.h"
#include "lang/lang_table.h"
#include "platform/profile.h"
#include "platform/profile_encoding.h"
#include "platform/profile_file.h"
#include "platform/profile_names.h"

#include "qt_bench_main.h"

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A temporary program folder whose ini file the benchmark fills.
class ProgramFolder {
public:
    std::u16string Program() const { return (Folder() / "spinvane").u16string(); }
    std::filesystem::path Ini() const { return Folder() / "Spinvane.ini"; }

private:
    std::filesystem::path Folder() const { return std::filesystem::path(m_dir.path().toStdString()); }
    QTemporaryDir m_dir;
};

void MeasureStartUp(benchmark::State& state, const ProgramFolder& folder)
{
    state.counters["ini bytes"] = static_cast<double>(std::filesystem::file_size(folder.Ini()));
    for (auto _ : state) {
        CVanecraftApp app;
        app.InitInstance(folder.Program());
        benchmark::DoNotOptimize(app.m_nSysFontW);
    }
}

// Start-up's reading of the ini file: the language list, the sections of four languages (two the
// user added, the two built-in ones written back at a previous exit) and the settings.
void BM_LoadSettingsAndLanguages(benchmark::State& state)
{
    const ProgramFolder folder;
    {
        CVanecraftApp first;
        first.InitInstance(folder.Program());
        first.ExitInstance();
        const Profile profile(first.m_strIniPath);
        profile.WriteString(u"Language", u"3", u"Deutsch");
        profile.WriteString(u"Language", u"4", u"Français");
    }
    MeasureStartUp(state, folder);
}
BENCHMARK(BM_LoadSettingsAndLanguages)->Unit(benchmark::kMillisecond);

// The largest real settings file: sixteen languages, every text at its longest.
void BM_LoadSixteenFullLanguages(benchmark::State& state)
{
    const ProgramFolder folder;
    const Profile profile(folder.Ini());
    std::vector<std::u16string> keys;
    std::vector<std::u16string> names;
    for (int k = 1; k <= kMaxLanguages; ++k) {
        keys.push_back(ProfileDecimal(k));
        names.push_back(u"Language " + ProfileDecimal(k));
        names.back().resize(kLangEntryUnits - 1, u'n');
    }
    std::vector<Profile::Entry> list;
    for (std::size_t k = 0; k < keys.size(); ++k)
        list.push_back({keys[k], names[k]});
    profile.WriteStrings(u"Language", list);

    std::vector<std::u16string> texts;
    for (const LangKey& key : LanguageKeys())
        texts.emplace_back(key.maxUnits, u'ü');
    std::vector<Profile::Entry> section;
    for (std::size_t k = 0; k < LanguageKeys().size(); ++k)
        section.push_back({LanguageKeys()[k].key, texts[k]});
    for (const std::u16string& name : names)
        profile.WriteStrings(name, section);
    profile.WriteString(u"Set", u"Lang", u"16");
    MeasureStartUp(state, folder);
}
BENCHMARK(BM_LoadSixteenFullLanguages)->Unit(benchmark::kMillisecond);

// A file at the size limit made of nothing but short keys: the most the index is asked to hold.
void BM_LoadFileAtTheLimit(benchmark::State& state)
{
    const ProgramFolder folder;
    std::u16string text = u"[Set]\r\nLang=1\r\n[Filler]\r\n";
    for (int n = 0;; ++n) {
        const std::u16string line = u"K" + ProfileDecimal(n) + u"=v\r\n";
        if (2 + (text.size() + line.size()) * 2 > kMaxProfileBytes)
            break;
        text += line;
    }
    const std::vector<std::uint8_t> bytes = EncodeProfileText(text);
    std::ofstream(folder.Ini(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    MeasureStartUp(state, folder);
}
BENCHMARK(BM_LoadFileAtTheLimit)->Unit(benchmark::kMillisecond);

// A 50 MB file, far beyond the limit: refused after the limit's bytes, as for a damaged file.
void BM_LoadOversizedFile(benchmark::State& state)
{
    const ProgramFolder folder;
    std::ofstream(folder.Ini(), std::ios::binary).write("\xFF\xFE", 2);
    std::filesystem::resize_file(folder.Ini(), 50'000'000);
    MeasureStartUp(state, folder);
}
BENCHMARK(BM_LoadOversizedFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
