#include "platform/profile.h"
#include "platform/profile_file.h"

#include "support/file_fixtures.h"
#include "support/read_only_folder.h"
#include "support/temp_dir.h"
#include "support/text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

class ProfileFileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path path = dir.Path("Spinvane.ini");
    Profile profile{path};

    // A file of exactly `size` bytes (even) that sets Lang=2, filled up with a comment.
    static Bytes FileOfSize(std::size_t size)
    {
        std::u16string text = u"[Set]\r\nLang=2\r\n;";
        text.resize((size - 2) / 2, u'x');
        return Utf16File(text);
    }
};

TEST_F(ProfileFileTest, AFileBeyondTheLimitIsNotReadAndIsMovedAsideByAWrite)
{
    WriteBytes(path, FileOfSize(kMaxProfileBytes));
    EXPECT_EQ(profile.GetInt(u"Set", u"Lang", 1), 2) << "a file at the limit is read";

    Bytes tooLarge = FileOfSize(kMaxProfileBytes);
    tooLarge.push_back(0);
    tooLarge.push_back(0);
    WriteBytes(path, tooLarge);
    EXPECT_EQ(profile.GetInt(u"Set", u"Lang", 1), 1) << "a file beyond it reads as empty";
    EXPECT_EQ(ReadProfileFile(path).state, ProfileFile::State::TooLarge);

    ASSERT_TRUE(profile.WriteString(u"Set", u"ChrGap", u"3"));
    EXPECT_EQ(ReadBytes(dir.Path("Spinvane.ini.bak")), tooLarge);
    EXPECT_EQ(Utf16Text(ReadBytes(path)), u"[Set]\r\nChrGap=3\r\n");
}

// A pipe would make the reader wait for ever and a device may never end: neither is opened, and
// neither is written over.
TEST_F(ProfileFileTest, SomethingThatIsNotARegularFileReadsAsEmptyAndIsNeverWritten)
{
    std::filesystem::create_symlink("/dev/zero", path);
    EXPECT_EQ(ReadProfileFile(path).state, ProfileFile::State::Unreadable);
    EXPECT_EQ(profile.GetInt(u"Set", u"Lang", 1), 1);
    EXPECT_FALSE(profile.WriteString(u"Set", u"Lang", u"2"));
    EXPECT_EQ(std::filesystem::read_symlink(path), "/dev/zero");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/zero"));

    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(profile.GetString(u"Set", u"SysFont", u"Arial", 159), u"Arial");
    EXPECT_FALSE(profile.WriteString(u"Set", u"Lang", u"2"));
    EXPECT_TRUE(std::filesystem::is_fifo(path));

    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_FALSE(profile.WriteString(u"Set", u"Lang", u"2"));
    EXPECT_TRUE(std::filesystem::is_empty(path));
    EXPECT_EQ(EntriesBeside(path), 1u) << "no backup and no temporary file";
}

TEST_F(ProfileFileTest, AWriteThatFailsAtItsLastByteKeepsTheOldFile)
{
    const Bytes previous = Utf16File(u"[Set]\r\nLang=2\r\n");
    WriteBytes(path, previous);
    const std::u16string font(1500, u'F'); // about 3 000 bytes, well within the write buffer
    {
        const FileSizeLimit diskFullAfter(2048);
        EXPECT_FALSE(profile.WriteString(u"Set", u"SysFont", font));
    }
    EXPECT_EQ(ReadBytes(path), previous);
    EXPECT_EQ(EntriesBeside(path), 1u);
}

// Root ignores folder permissions: the writes run in a child that gives up root first.
TEST_F(ProfileFileTest, AFileInAReadOnlyFolderIsWrittenInPlace)
{
    WriteBytes(path, Utf16File(u"[Set]\r\nLang=2\r\n"));
    const ChildWrite written = WriteInReadOnlyFolder(dir.Path(""), [&] { return profile.WriteString(u"Set", u"ChrGap", u"5"); });
    if (written == ChildWrite::CannotDropRoot)
        GTEST_SKIP() << "running as root without the right to become another user";
    EXPECT_EQ(written, ChildWrite::Written);
    EXPECT_EQ(Utf16Text(ReadBytes(path)), u"[Set]\r\nLang=2\r\nChrGap=5\r\n");

    // Written in place, a failed write puts the old bytes back.
    const Bytes previous = ReadBytes(path);
    EXPECT_EQ(WriteInReadOnlyFolder(
                  dir.Path(""), [&] { return profile.WriteString(u"Set", u"SysFont", std::u16string(1500, u'F')); }, 2048),
              ChildWrite::Failed);
    EXPECT_EQ(ReadBytes(path), previous);

    // Where no backup can be made, a file read by guesswork is not written at all.
    const Bytes eightBit = {'[', 'S', 'e', 't', ']', '\n', 'F', '=', 0xFC, '\n'};
    WriteBytes(path, eightBit);
    EXPECT_EQ(WriteInReadOnlyFolder(dir.Path(""), [&] { return profile.WriteString(u"Set", u"Lang", u"1"); }),
              ChildWrite::Failed);
    EXPECT_EQ(ReadBytes(path), eightBit);
    EXPECT_EQ(EntriesBeside(path), 1u);
}

} // namespace
