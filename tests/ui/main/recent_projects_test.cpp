/*
 * Tests the recent-projects list and the Import dithering choice as kept in the program's INI file
 * across restarts of CVanecraftApp. It also tests the percent escapes used in profile values, and
 * the Open button's drop-down menu of recent projects. The settings tests run InitInstance on a
 * program path inside a TempDir and read the INI file there as UTF-16 text. Each block in braces
 * is one run of the program, ended with ExitInstance before the next run starts.
 */
#include "ui/main/main_window_fixture.h"

#include "app/recent_projects.h"
#include "platform/profile.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QPushButton>

#include <functional>

namespace {

class RecentProjectsSettings : public ::testing::Test {
protected:
    TempDir dir;
    std::u16string programPath = dir.Path("spinvane").u16string();
    std::filesystem::path iniPath = dir.Path("Spinvane.ini");
};

TEST_F(RecentProjectsSettings, TheListSurvivesARestartWhateverThePathsHold)
{
    // Paths whose characters a settings value would otherwise lose or change.
    const std::vector<std::u16string> odd = {
        u"/home/李/项目/表演.Bin",  u" /lead/and/trail.bin ", u"\"/quoted.bin\"", u"'/single'",
        u"/line\nbreak\r.bin",       u"/tab\there.bin",       u"/per%41cent%.bin", u"/a=b;[c].bin",
    };
    {
        CVanecraftApp app;
        app.InitInstance(programPath);
        app.m_recent.Add(u"/oldest.bin");
        // Adding odd from last to first leaves odd[0] newest. "/oldest.bin", added first, becomes
        // the ninth entry and is pushed out because the list keeps eight.
        for (auto it = odd.rbegin(); it != odd.rend(); ++it)
            app.m_recent.Add(*it);
        app.ExitInstance();
    }
    CVanecraftApp app;
    app.InitInstance(programPath);
    EXPECT_EQ(app.m_recent.Paths(), odd) << "the eight newest come back in their order; the ninth is gone";
    const std::u16string text = Utf16Text(ReadBytes(iniPath));
    // Non-ASCII characters are written as they are, while the leading and trailing spaces become
    // %20 so they survive being read back.
    EXPECT_NE(text.find(u"[RecentProjects]\r\nFile1=/home/李/项目/表演.Bin\r\nFile2=%20/lead/and/trail.bin%20\r\n"),
              std::u16string::npos)
        << "the section stays readable";
}

TEST_F(RecentProjectsSettings, AnUntouchedListLeavesTheFileWithoutTheSectionAndAShorterOneClearsOldKeys)
{
    {
        CVanecraftApp app;
        app.InitInstance(programPath);
        app.ExitInstance();
    }
    // A run that changes nothing writes no RecentProjects section at all.
    EXPECT_EQ(Utf16Text(ReadBytes(iniPath)).find(u"RecentProjects"), std::u16string::npos);

    const Profile profile(iniPath);
    // These keys are written straight through Profile with gaps at File2 and File4 to File7, and
    // with the same path twice, as a hand-edited file might hold.
    profile.WriteString(u"RecentProjects", u"File1", u"/a.bin");
    profile.WriteString(u"RecentProjects", u"File3", u"/a.bin");
    profile.WriteString(u"RecentProjects", u"File8", u"/c.bin");
    {
        CVanecraftApp app;
        app.InitInstance(programPath);
        EXPECT_EQ(app.m_recent.Paths(), (std::vector<std::u16string>{u"/a.bin", u"/c.bin"})) << "each once, gaps closed";
        // Removing /a.bin and restarting proves the shorter list clears the old File3 and File8
        // keys; otherwise /a.bin would come back from the leftover key.
        app.m_recent.Remove(u"/a.bin");
        app.ExitInstance();
    }
    CVanecraftApp app;
    app.InitInstance(programPath);
    EXPECT_EQ(app.m_recent.Paths(), std::vector<std::u16string>{u"/c.bin"});
}

// The dithering choice of Import has a section of its own: absent until turned on, then kept
// across restarts; turning it off again writes 0. Section Set keeps its nine keys.
TEST_F(RecentProjectsSettings, TheDitheringChoiceSurvivesARestartInASectionOfItsOwn)
{
    // restart returns the dithering value read at start, before change runs, so each call reports
    // what the previous run left.
    const auto restart = [this](const std::function<void(CVanecraftApp&)>& change) {
        CVanecraftApp app;
        app.InitInstance(programPath);
        const bool dither = app.m_import.Dither();
        change(app);
        app.ExitInstance();
        return dither;
    };
    EXPECT_FALSE(restart([](CVanecraftApp&) {}));
    EXPECT_EQ(Utf16Text(ReadBytes(iniPath)).find(u"[Import]"), std::u16string::npos);
    // In order the results read false, false, true after SetDither(true), then false after
    // SetDither(false).
    EXPECT_FALSE(restart([](CVanecraftApp& app) { app.m_import.SetDither(true); }));
    EXPECT_TRUE(restart([](CVanecraftApp& app) { app.m_import.SetDither(false); }));
    EXPECT_FALSE(restart([](CVanecraftApp&) {}));
    const std::u16string text = Utf16Text(ReadBytes(iniPath));
    EXPECT_NE(text.find(u"[Import]\r\nDither=0\r\n"), std::u16string::npos);
    // Only the slice from [Set] to the next section header is searched, so the Dither key in
    // [Import] does not count.
    const std::size_t set = text.find(u"[Set]");
    ASSERT_NE(set, std::u16string::npos);
    EXPECT_EQ(text.substr(set, text.find(u"\r\n[", set) - set).find(u"Dither"), std::u16string::npos)
        << "not among the settings";
}

TEST(RecentProjectsList, AnOpenedPathComesFirstOnce)
{
    RecentProjects recent;
    // Adding /a a second time moves it to the front instead of adding a second entry.
    for (const char16_t* path : {u"/a", u"/b", u"/c", u"/a"})
        recent.Add(path);
    EXPECT_EQ(recent.Paths(), (std::vector<std::u16string>{u"/a", u"/c", u"/b"}));
}

TEST(ProfileValueEscapes, HandTypedPercentSignsStandForThemselves)
{
    // A percent sign not followed by two hex digits is kept as it is, while %25 stands for a
    // percent sign. So escaping "%41" gives "%2541", and unescaping "%2541" gives "%41" back.
    EXPECT_EQ(UnescapeProfileValue(u"/100%/x%4"), u"/100%/x%4");
    EXPECT_EQ(UnescapeProfileValue(u"%2541"), u"%41");
    EXPECT_EQ(EscapeProfileValue(u"%41"), u"%2541");
}

class RecentProjectsMenu : public MainWindowTest {
protected:
    std::u16string PathOf(const std::string& name) { return temp.Path(name).u16string(); }
    // The menu of the Open button's drop-down part as it opens now.
    QList<QAction*> MenuItems()
    {
        QMenu& menu = dialog->RecentButton().Menu();
        // Emitting aboutToShow fills the menu as it would be filled when the user opens it.
        emit menu.aboutToShow();
        return menu.actions();
    }

    TempDir temp;
};

TEST_F(RecentProjectsMenu, OpenedAndSavedProjectsAreOfferedAndAMissingOneLeavesTheList)
{
    Open();
    // Under the projects, a line and the entry of the work kept by the recovery copies.
    ASSERT_EQ(MenuItems().size(), 3);
    // With no projects, the menu holds a disabled entry, a separator and the recover entry.
    EXPECT_FALSE(MenuItems()[0]->isEnabled()) << "an empty list says so";
    EXPECT_TRUE(MenuItems()[1]->isSeparator());
    EXPECT_EQ(MenuItems()[2]->text(), QStringLiteral("Recover unsaved work…"));

    WriteBytes(temp.Path("first.bin"), EmptyProject());
    files.answers = {PathOf("first.bin")};
    Control<QPushButton>(kIdOpen).click();
    // first.bin is opened, a screen is added, and the work is saved as second.bin, so both paths
    // are listed newest first, ahead of the separator and the recover entry.
    ASSERT_EQ(dialog->ListView().List().Count(), 0);
    dialog->ListView().OnCommand(kCmdAddNew);
    files.answers = {PathOf("second.bin")};
    Control<QPushButton>(kIdSave).click();

    QList<QAction*> items = MenuItems();
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[0]->text().endsWith(QStringLiteral("second.bin")));
    EXPECT_TRUE(items[1]->text().endsWith(QStringLiteral("first.bin")));

    // Opening from the list runs Open's steps: the unsaved screen is offered for saving first.
    SetScreenByte(dialog->Document(), 0, 0, 0x24);
    boxes.answers = {IDNO};
    items[1]->trigger();
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{u"The content has been modified,do you want to save it?"});
    EXPECT_EQ(dialog->ListView().List().Count(), 0) << "first.bin is open again";
    EXPECT_EQ(app.m_recent.Paths().front(), PathOf("first.bin"));

    // first.bin moved to the front when it was opened, so entry 1 is now second.bin, and once the
    // file is deleted that entry reports it and drops it.
    std::filesystem::remove(temp.Path("second.bin"));
    boxes.shown.clear();
    MenuItems()[1]->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              u"The project no longer exists and was removed from the recent projects:\n" + PathOf("second.bin"));
    EXPECT_EQ(app.m_recent.Paths(), std::vector<std::u16string>{PathOf("first.bin")});
    EXPECT_EQ(MenuItems().size(), 3);
}

} // namespace
