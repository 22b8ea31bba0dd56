/*
 * Tests how CVanecraftApp reads and writes its settings file beside the program. The cases cover
 * defaults for an absent or damaged file and the clamping of values on reading. They also cover
 * round trips that keep foreign sections, language order across restarts, and writes that follow a
 * change without an exit. SettingsTest writes keys with the same Profile class on the file the app
 * will read. Each test starts the app with a program path inside the temp folder, so the ini path
 * follows from that path.
 */
#include "app/vanecraft_app.h"

#include "model/led_palette.h"
#include "platform/profile.h"
#include "support/temp_dir.h"
#include "support/text.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::u16string programPath = dir.Path("spinvane").u16string();
    std::filesystem::path iniPath = dir.Path("Spinvane.ini");
    // The profile is built from iniPath, so it must stay declared after it.
    Profile profile{iniPath};

    void WriteSetting(std::u16string_view key, std::u16string_view value)
    {
        profile.WriteString(u"Set", key, value);
    }
};

TEST(IniPathTest, SitsBesideTheProgram)
{
    // Both separators are understood. A path with no separator at all names its own folder.
    EXPECT_EQ(IniPathBeside(u"D:\\Tools\\x.exe"), u"D:\\Tools\\Spinvane.ini");
    EXPECT_EQ(ProgramFolder(u"D:\\Tools\\x.exe"), u"D:\\Tools");
    EXPECT_EQ(IniPathBeside(u"/opt/spinvane/bin/spinvane"), u"/opt/spinvane/bin/Spinvane.ini");
    EXPECT_EQ(IniPathBeside(u"C:\\x.exe"), u"C:\\Spinvane.ini");
    EXPECT_EQ(IniPathBeside(u"/spinvane"), u"/Spinvane.ini");
    EXPECT_EQ(ProgramFolder(u"spinvane"), u"spinvane");
}

TEST_F(SettingsTest, NoFileGivesDefaultsAndExitWritesAllNineKeysInOrder)
{
    CVanecraftApp app;
    app.InitInstance(programPath);
    EXPECT_EQ(app.m_strIniPath, iniPath.u16string());
    EXPECT_EQ(app.m_nSendDirect, 0);
    EXPECT_EQ(app.m_strSysFont, u"宋体");
    EXPECT_EQ(app.m_nSysFontW, 6);
    EXPECT_EQ(app.m_nSysFontH, 12);
    EXPECT_EQ(app.m_languages.m_nCurLang, 0);
    EXPECT_EQ(app.Text(kTxtLanguageName), u"English");
    EXPECT_EQ(app.m_editorSettings.DrawingColour(), LedPalette[1]);
    EXPECT_EQ(app.m_editorSettings.BackgroundColour(), LedPalette[0]);
    EXPECT_EQ(app.m_nChrGap, 2);
    EXPECT_EQ(app.m_editorSettings.TextMode(), 0);

    app.ExitInstance();
    const auto bytes = ReadBytes(iniPath);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    const std::u16string text = Utf16Text(bytes);
    // Lang is written as 1 for index 0: the file counts languages from one. Everything before the
    // Language section must match byte for byte, in this order.
    EXPECT_EQ(text.substr(0, text.find(u"[Language]")),
              u"[Set]\r\nSendDirect=0\r\nSysFont=宋体\r\nSysFontW=6\r\nSysFontH=12\r\nLang=1\r\n"
              u"CurCIdx=1\r\nCurBkCIdx=0\r\nChrGap=2\r\nTxtBmpMode=0\r\n");
}

TEST_F(SettingsTest, ValuesAreClampedAndNormalisedOnReading)
{
    struct Case {
        std::u16string_view key;
        std::u16string_view value;
        std::function<int(const CVanecraftApp&)> read;
        int expected;
    };
    const auto fontW = [](const CVanecraftApp& a) { return a.m_nSysFontW; };
    const auto fontH = [](const CVanecraftApp& a) { return a.m_nSysFontH; };
    const auto lang = [](const CVanecraftApp& a) { return a.m_languages.m_nCurLang; };
    const auto colour = [](const CVanecraftApp& a) { return PaletteIndex(a.m_editorSettings.DrawingColour()); };
    const auto background = [](const CVanecraftApp& a) { return PaletteIndex(a.m_editorSettings.BackgroundColour()); };
    const auto gap = [](const CVanecraftApp& a) { return a.m_nChrGap; };
    const auto mode = [](const CVanecraftApp& a) { return a.m_editorSettings.TextMode(); };
    const auto direct = [](const CVanecraftApp& a) { return a.m_nSendDirect; };
    // Font sizes are clamped to 4..128 and colour indexes to 0..7. Lang is read from one, and it
    // falls back to 0 when outside the two languages: 2 gives index 1, while 3 or -4 gives 0. Gap,
    // text mode and direction keep any number, negatives included. For the large Lang case,
    // 4294967298 wraps to 2, which is index 1.
    const Case cases[] = {
        {u"SysFontW", u"2", fontW, 4},     {u"SysFontW", u"500", fontW, 128}, {u"SysFontH", u"3", fontH, 4},
        {u"SysFontH", u"129", fontH, 128}, {u"SysFontH", u"20", fontH, 20},   {u"Lang", u"0", lang, 0},
        {u"Lang", u"-4", lang, 0},         {u"Lang", u"2", lang, 1},          {u"Lang", u"3", lang, 0},
        {u"CurCIdx", u"9", colour, 7},     {u"CurCIdx", u"-3", colour, 0},    {u"CurBkCIdx", u"4", background, 4},
        {u"CurBkCIdx", u"12", background, 7}, {u"ChrGap", u"-5", gap, -5},   {u"TxtBmpMode", u"-1", mode, -1},
        {u"SendDirect", u"3", direct, 3},
        // The extremes of Lang: the lowest is not taken one off, larger numbers wrap as the profile
        // call's unsigned result does.
        {u"Lang", u"-2147483648", lang, 0},  {u"Lang", u"2147483647", lang, 0}, {u"Lang", u"-2147483649", lang, 0},
        {u"Lang", u"4294967298", lang, 1},
    };
    for (const Case& c : cases) {
        // Each case starts from a file holding its one key alone.
        std::filesystem::remove(iniPath);
        WriteSetting(c.key, c.value);
        CVanecraftApp app;
        app.InitInstance(programPath);
        EXPECT_EQ(c.read(app), c.expected) << Utf8(c.key) << "=" << Utf8(c.value);
    }
}

TEST_F(SettingsTest, EmptyFontKeepsTheDefaultFace)
{
    // An empty face name counts as absent.
    WriteSetting(u"SysFont", u"");
    CVanecraftApp app;
    app.InitInstance(programPath);
    EXPECT_EQ(app.m_strSysFont, u"宋体");
}

TEST_F(SettingsTest, RoundTripThroughTheFileKeepsEveryValueAndOtherSections)
{
    // A section the app does not know must survive the exit's rewrite of the file.
    profile.WriteString(u"Mine", u"Note", u"keep me");
    {
        CVanecraftApp app;
        app.InitInstance(programPath);
        app.m_nSendDirect = 1;
        app.m_strSysFont = u"DejaVu Sans";
        app.m_nSysFontW = 9;
        app.m_nSysFontH = 17;
        app.m_languages.m_nCurLang = 1;
        app.m_nChrGap = -1;
        app.m_editorSettings.SetTextMode(1);
        app.m_editorSettings.SetDrawingColour(LedPalette[6]);
        app.m_editorSettings.SetBackgroundColour(LedPalette[2]);
        app.ExitInstance();
    }
    CVanecraftApp app;
    app.InitInstance(programPath);
    EXPECT_EQ(app.m_nSendDirect, 1);
    EXPECT_EQ(app.m_strSysFont, u"DejaVu Sans");
    EXPECT_EQ(app.m_nSysFontW, 9);
    EXPECT_EQ(app.m_nSysFontH, 17);
    // Index 1 is the second built-in language.
    EXPECT_EQ(app.Text(kTxtLanguageName), u"简体中文");
    EXPECT_EQ(app.m_nChrGap, -1);
    EXPECT_EQ(app.m_editorSettings.TextMode(), 1);
    EXPECT_EQ(app.m_editorSettings.DrawingColour(), LedPalette[6]);
    EXPECT_EQ(app.m_editorSettings.BackgroundColour(), LedPalette[2]);
    EXPECT_EQ(profile.GetString(u"Mine", u"Note", u"", 80), u"keep me");
}

// Start, choose, exit, start again: the blocks come back in the same order, so Lang names the same
// language, although the list began with a gap and the built-in languages were added to it.
TEST_F(SettingsTest, TheChosenLanguageSurvivesRestartsWhenTheListStartsWithAGap)
{
    // The file's language list starts at 2, so there is no block 1. The file's languages come
    // first and the built-in ones follow them, as the order below shows.
    profile.WriteString(u"Language", u"2", u"Deutsch");
    profile.WriteString(u"Language", u"3", u"Français");
    // The Français block's C1_1 entry is the text the app then shows for kTxtOpen.
    profile.WriteString(u"Français", u"C1_1", u"Ouvrir");
    const auto names = [](const CVanecraftApp& app) {
        std::vector<std::u16string> result;
        for (int b = 0; b < app.m_languages.m_nLangCount; ++b)
            result.emplace_back((*app.m_languages.m_pLangTable)[static_cast<std::size_t>(b)].Text(kTxtLanguageName));
        return result;
    };
    const std::vector<std::u16string> order = {u"Deutsch", u"Français", u"English", u"简体中文"};
    {
        CVanecraftApp app;
        app.InitInstance(programPath);
        ASSERT_EQ(names(app), order);
        // Index 1 is Français only because the file's languages are placed before the built-in
        // ones. The restarts check that this placement stays the same.
        app.m_languages.m_nCurLang = 1;
        app.ExitInstance();
    }
    for (int restart = 1; restart <= 2; ++restart) {
        CVanecraftApp app;
        app.InitInstance(programPath);
        EXPECT_EQ(names(app), order) << "restart " << restart;
        EXPECT_EQ(app.Text(kTxtLanguageName), u"Français") << "restart " << restart;
        EXPECT_EQ(app.Text(kTxtOpen), u"Ouvrir") << "restart " << restart;
        app.ExitInstance();
    }
}

TEST_F(SettingsTest, AnIniLinkedToAnEndlessDeviceStartsWithDefaultsAndIsLeftAlone)
{
    // Reading the endless device never reaches an end. The app must still start with defaults and
    // its two built-in languages.
    std::filesystem::create_symlink("/dev/zero", iniPath);
    CVanecraftApp app;
    app.InitInstance(programPath);
    EXPECT_EQ(app.m_nSysFontW, 6);
    EXPECT_EQ(app.m_languages.m_nLangCount, 2);
    app.ExitInstance();
    EXPECT_EQ(std::filesystem::read_symlink(iniPath), "/dev/zero");
    // Exit leaves the link in place and writes no other file next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("")), {}), 1) << "nothing written beside it";
}

TEST_F(SettingsTest, DamagedFilesStartWithDefaults)
{
    // The files are: empty, a byte order mark alone, UTF-16 with an odd byte count that cuts its
    // last character in half, and 8-bit text without a mark. Only the 8-bit file is read, which
    // gives the gap of 7. The cut file's Lang is not taken.
    const std::vector<std::vector<std::uint8_t>> files = {
        {},
        {0xFF, 0xFE},
        {0xFF, 0xFE, '[', 0, 'S', 0, 'e', 0, 't', 0, ']', 0, '\n', 0, 'L', 0, 'a', 0, 'n', 0, 'g', 0, '=', 0, '2'},
        {'[', 'S', 'e', 't', ']', '\n', 'C', 'h', 'r', 'G', 'a', 'p', '=', '7', '\n'},
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        WriteBytes(iniPath, files[i]);
        CVanecraftApp app;
        app.InitInstance(programPath);
        EXPECT_EQ(app.m_languages.m_nCurLang, 0) << "file " << i;
        EXPECT_EQ(app.m_nChrGap, i == 3 ? 7 : 2) << "file " << i;
        EXPECT_EQ(app.m_languages.m_nLangCount, 2) << "file " << i;
    }
}

// Each kind of setting, changed during a run, is in the file a moment later without an exit, and
// a burst of changes is one write.
TEST_F(SettingsTest, ChangesAreWrittenAMomentLaterWithoutAnExit)
{
    CVanecraftApp app;
    app.InitInstance(programPath);
    const auto waitForFile = [&](const std::function<bool(const ProfileSnapshot&)>& holds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            // The delayed write needs the event loop, so the wait pumps events itself and reads a
            // fresh snapshot on each turn, for at most five seconds.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (holds(ProfileSnapshot(profile)))
                return true;
        }
        return false;
    };
    // A start alone writes nothing. Only a change does.
    EXPECT_FALSE(std::filesystem::exists(iniPath)) << "nothing changed, nothing written";

    app.m_editorSettings.SetDrawingColour(LedPalette[4]);
    app.m_editorSettings.SetBackgroundColour(LedPalette[2]);
    EXPECT_TRUE(waitForFile([](const ProfileSnapshot& ini) {
        return ini.GetInt(u"Set", u"CurCIdx", -1) == 4 && ini.GetInt(u"Set", u"CurBkCIdx", -1) == 2;
    }));
    app.m_recent.Add(u"/home/maker/fan.Bin");
    EXPECT_TRUE(waitForFile([](const ProfileSnapshot& ini) {
        return ini.GetString(u"RecentProjects", u"File1", u"", 100) == u"/home/maker/fan.Bin";
    }));
    app.m_import.SetDither(true);
    EXPECT_TRUE(waitForFile([](const ProfileSnapshot& ini) { return ini.GetInt(u"Import", u"Dither", 0) == 1; }));
    // The gap is a plain field with no setter, so the change must be reported by hand, unlike the
    // setters above.
    app.m_nChrGap = 7;
    app.SettingsChanged();
    EXPECT_TRUE(waitForFile([](const ProfileSnapshot& ini) { return ini.GetInt(u"Set", u"ChrGap", 0) == 7; }));
}

} // namespace
