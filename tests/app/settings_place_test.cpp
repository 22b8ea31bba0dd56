/*
 * Tests where the app keeps its settings file. When the program's folder can be written, the file
 * sits beside the program and no config folder is made. Otherwise it goes in the user's config
 * folder, and a shipped file beside the program is read on the first start but never written.
 * FakeFolders decides the writability answer and names the config folder, so the file system's own
 * permissions play no part. RunOnce runs one InitInstance and ExitInstance cycle through those
 * folders and records the gap the start read. The last test checks the real SystemSettingsFolders
 * against XDG_CONFIG_HOME.
 */
#include "app/settings_place.h"
#include "app/vanecraft_app.h"

#include "support/temp_dir.h"
#include "support/text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace fs = std::filesystem;

// The tests run as root, who may write everywhere: whether the program's folder can be written is
// the test's to say.
class FakeFolders final : public SettingsFolders {
public:
    FakeFolders(bool writable, fs::path config)
        : m_writable(writable)
        , m_config(std::move(config))
    {
    }
    // Every folder asked about gets the same answer, whatever its path.
    bool CanWrite(const std::u16string&) const override { return m_writable; }
    std::u16string UserConfigFolder() const override { return m_config.u16string(); }

private:
    bool m_writable;
    fs::path m_config;
};

// Only the file names are kept, so two listings of one folder compare equal however its path is
// spelled.
std::set<fs::path> Listing(const fs::path& folder)
{
    std::set<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

class SettingsPlaceTest : public ::testing::Test {
protected:
    TempDir dir;
    // These initialisers read dir, so they must stay declared after it, because members are
    // initialised in declaration order.
    fs::path programFolder = dir.Path("bin");
    fs::path configFolder = dir.Path("config") / "Spinvane";
    std::u16string programPath = (programFolder / "spinvane").u16string();
    fs::path shipped = programFolder / "Spinvane.ini";
    fs::path userIni = configFolder / "Spinvane.ini";

    void SetUp() override
    {
        fs::create_directories(programFolder);
        // The program file must exist in its folder, and it is the only name the listing at the
        // end of the last app test allows there.
        WriteBytes(programFolder / "spinvane", {0x7F, 'E', 'L', 'F'});
    }

    // Starts and ends the program once, changing the text gap and the recent projects in between.
    void RunOnce(const SettingsFolders& folders)
    {
        CVanecraftApp app;
        app.InitInstance(programPath, folders);
        // The gap is read before it is overwritten, so it is the value the start took from a file
        // or from the defaults.
        lastChrGap = app.m_nChrGap;
        app.m_nChrGap = 7;
        app.m_recent.Add(u"/home/maker/fan.Bin");
        app.ExitInstance();
    }

    int lastChrGap = 0;
};

TEST_F(SettingsPlaceTest, AProgramInAWritableFolderKeepsItsSettingsBesideIt)
{
    RunOnce(FakeFolders(true, configFolder));

    EXPECT_TRUE(fs::exists(shipped));
    EXPECT_NE(Utf16Text(ReadBytes(shipped)).find(u"ChrGap=7"), std::u16string::npos);
    EXPECT_FALSE(fs::exists(configFolder));
}

TEST_F(SettingsPlaceTest, AnInstalledProgramStartsFromTheShippedFileAndWritesOnlyTheUsersOwn)
{
    WriteBytes(shipped, Utf16File(u"[Set]\r\nChrGap=5\r\n"));
    // Under root these permissions stop no write, so the unchanged bytes checked later are what
    // prove the shipped file was left alone.
    fs::permissions(shipped, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto shippedBytes = ReadBytes(shipped);
    const auto before = Listing(programFolder);
    const FakeFolders installed(false, configFolder);

    RunOnce(installed);
    // The user's file does not exist yet, so 5 can only come from the shipped file.
    EXPECT_EQ(lastChrGap, 5);
    const std::u16string written = Utf16Text(ReadBytes(userIni));
    EXPECT_NE(written.find(u"ChrGap=7"), std::u16string::npos);
    EXPECT_NE(written.find(u"File1=/home/maker/fan.Bin"), std::u16string::npos);

    // The next start reads the user's file, not the shipped one again.
    RunOnce(installed);
    // 7 was written by the first run's exit into the user's file, which now wins over the shipped
    // 5.
    EXPECT_EQ(lastChrGap, 7);
    EXPECT_EQ(ReadBytes(shipped), shippedBytes);
    EXPECT_EQ(Listing(programFolder), before);
}

TEST_F(SettingsPlaceTest, AnInstalledProgramWithoutAShippedFileMakesTheUsersFolderAndFile)
{
    RunOnce(FakeFolders(false, configFolder));

    EXPECT_EQ(lastChrGap, 2);
    EXPECT_EQ(Listing(programFolder), std::set<fs::path>{"spinvane"});
    const auto bytes = ReadBytes(userIni);
    ASSERT_GE(bytes.size(), 2u);
    // 0xFF 0xFE is the UTF-16 little-endian byte order mark.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    EXPECT_NE(Utf16Text(bytes).find(u"ChrGap=7"), std::u16string::npos);
}

TEST(SystemSettingsFoldersTest, TheUsersFolderIsTheApplicationsConfigFolder)
{
    TempDir dir;
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.Path("config").string()));
    const std::u16string folder = SystemSettingsFolders().UserConfigFolder();
    // The variable is put back straight after the one call that needs it, before any check.
    qputenv("XDG_CONFIG_HOME", previous);

    EXPECT_EQ(fs::path(folder).parent_path(), dir.Path("config"));
    // The temp folder itself exists and can be written. A path that does not exist cannot.
    EXPECT_TRUE(SystemSettingsFolders().CanWrite(dir.Path("").u16string()));
    EXPECT_FALSE(SystemSettingsFolders().CanWrite(dir.Path("missing").u16string()));
}

} // namespace
