/*
 * Checks a Profile bound to one .ini path in a fresh temporary folder. Reads through GetInt and
 * GetString give defaults when the file or key is missing. Writes through WriteString and
 * WriteStrings rewrite the file but keep comments, spacing and the other sections. Each test puts
 * raw bytes in place with WriteBytes, using Utf16File for UTF-16 text, then compares the whole
 * file through ReadBytes and Utf16Text. Names match without regard to case, and damaged, eight-bit
 * or random contents must still read and accept writes.
 */
#include "platform/profile.h"

#include "support/temp_dir.h"
#include "support/text.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The Profile is built before any test body writes the file, so it must read the file at each call
// rather than when it is constructed.
class ProfileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path path = dir.Path("Spinvane.ini");
    Profile profile{path};
};

TEST_F(ProfileTest, MissingFileGivesDefaultsAndFirstWriteCreatesMarkedFile)
{
    EXPECT_EQ(profile.GetInt(u"Set", u"Lang", 7), 7);
    EXPECT_EQ(profile.GetString(u"Set", u"SysFont", u"宋体", 159), u"宋体");
    // Exists is still false after the reads above, so reading a missing file does not create it.
    EXPECT_FALSE(profile.Exists());

    ASSERT_TRUE(profile.WriteString(u"Set", u"SysFont", u"Arial"));
    const auto bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 2u);
    // The first write starts the file with FF FE, the UTF-16 little-endian byte-order mark, and
    // ends each line with CRLF.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xFE);
    EXPECT_EQ(Utf16Text(bytes), u"[Set]\r\nSysFont=Arial\r\n");
}

TEST_F(ProfileTest, WriteReplacesAddsAndKeepsEverythingElse)
{
    WriteBytes(path, Utf16File(u"; my fan settings\r\n[Set]\r\nLang=2\r\nChrGap = 5\r\n\r\n[Deutsch]\r\nTitle=Lüfter\r\n"));

    // Names in another case still find Lang in [Set]; only the text after '=' changes, and the
    // line keeps the file's own spelling of the key.
    ASSERT_TRUE(profile.WriteString(u"set", u"LANG", u"1"));
    // A new key goes at the end of its section, before the blank line that ends it.
    ASSERT_TRUE(profile.WriteString(u"Set", u"CurCIdx", u"3"));
    // A section that is not in the file is appended after the last line.
    ASSERT_TRUE(profile.WriteString(u"Language", u"1", u"Deutsch"));

    EXPECT_EQ(Utf16Text(ReadBytes(path)),
              u"; my fan settings\r\n[Set]\r\nLang=1\r\nChrGap = 5\r\nCurCIdx=3\r\n\r\n[Deutsch]\r\nTitle=Lüfter\r\n"
              u"[Language]\r\n1=Deutsch\r\n");
    // Spaces around '=' are allowed when reading, so 'ChrGap = 5' gives 5.
    EXPECT_EQ(profile.GetInt(u"SET", u"chrgap", 0), 5);
    EXPECT_EQ(profile.GetString(u"deutsch", u"title", u"", 80), u"Lüfter");
}

TEST_F(ProfileTest, OnlyTheFirstSectionOfANameCountsAndWritesGoThere)
{
    // [set] repeats [Set] in another case, and the last line has no line end.
    WriteBytes(path, Utf16File(u"[Set]\r\nA=1\r\n[set]\r\nA=2\r\nB=3\r\n[Other]\r\nLast="));
    EXPECT_EQ(profile.GetInt(u"Set", u"A", 0), 1);
    // B sits only in the repeated section, so it is not seen and the default 0 comes back.
    EXPECT_EQ(profile.GetInt(u"Set", u"B", 0), 0);

    // The entries apply in order to the first [Set]: B is added as 4 and then becomes 6 under the
    // spelling B, and a sets A to 5.
    const Profile::Entry set[] = {{u"B", u"4"}, {u"a", u"5"}, {u"b", u"6"}};
    ASSERT_TRUE(profile.WriteStrings(u"SET", set));
    const Profile::Entry other[] = {{u"Last", u"7"}, {u"Next", u"8"}};
    // Last had no line end; the write gives it one before it adds Next.
    ASSERT_TRUE(profile.WriteStrings(u"Other", other));
    EXPECT_EQ(Utf16Text(ReadBytes(path)),
              u"[Set]\r\nA=5\r\nB=6\r\n[set]\r\nA=2\r\nB=3\r\n[Other]\r\nLast=7\r\nNext=8\r\n");
}

TEST_F(ProfileTest, IntegersReadAsTheProfileCallReadsThem)
{
    struct Case {
        const char16_t* value;
        int expected;
    };
    // Leading spaces and a sign are accepted, digits stop at the first other character, and no
    // digits give 0. Only an empty value falls back to the default 99.
    const Case cases[] = {
        {u"12", 12}, {u"-3", -3}, {u"+7", 7},   {u"  42  ", 42}, {u"12abc", 12},
        {u"abc", 0}, {u"-", 0},   {u"", 99}, {u"0009", 9},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(profile.WriteString(u"Set", u"Value", c.value));
        EXPECT_EQ(profile.GetInt(u"Set", u"Value", 99), c.expected) << "value \"" << Utf8(c.value) << '"';
    }
    EXPECT_EQ(profile.GetInt(u"Set", u"Absent", -5), -5);
}

TEST_F(ProfileTest, StringsAreCutToTheBufferAndUnquoted)
{
    WriteBytes(path, Utf16File(u"[S]\r\nLong=abcdefghij\r\nQuoted=\"  spaced  \"\r\nEmpty=\r\n"));
    // The size leaves room for a terminator: 5 gives four characters, and 0 gives nothing.
    EXPECT_EQ(profile.GetString(u"S", u"Long", u"", 5), u"abcd");
    EXPECT_EQ(profile.GetString(u"S", u"Long", u"", 0), u"");
    // One pair of surrounding double quotes is removed, and the spaces inside are kept.
    EXPECT_EQ(profile.GetString(u"S", u"Quoted", u"", 80), u"  spaced  ");
    // A key with an empty value gives empty text, not the default.
    EXPECT_EQ(profile.GetString(u"S", u"Empty", u"fallback", 80), u"");
    // The default is cut to the buffer size as well.
    EXPECT_EQ(profile.GetString(u"S", u"Absent", u"fallback", 5), u"fall");
}

TEST_F(ProfileTest, EightBitFileIsReadAsTextAndRewrittenWithoutLoss)
{
    // The file has no byte-order mark and LF line ends, and the Ü is stored as UTF-8.
    const std::string utf8 = "[Set]\nSysFont=Zapf Ü\n[Other]\nKeep=me\n";
    WriteBytes(path, std::vector<std::uint8_t>(utf8.begin(), utf8.end()));

    EXPECT_EQ(profile.GetString(u"Set", u"SysFont", u"", 159), u"Zapf Ü");
    ASSERT_TRUE(profile.WriteString(u"Set", u"Lang", u"2"));
    // The rewrite is UTF-16. Only the added line gets CRLF; the old LF lines stay as they were.
    EXPECT_EQ(Utf16Text(ReadBytes(path)), u"[Set]\nSysFont=Zapf Ü\nLang=2\r\n[Other]\nKeep=me\n");
}

TEST_F(ProfileTest, TruncatedLastCharacterIsLeftOut)
{
    auto bytes = Utf16File(u"[Set]\r\nLang=23");
    // The byte count becomes odd, so the last half character is dropped and Lang reads as 2.
    bytes.pop_back(); // the '3' loses its high byte
    WriteBytes(path, bytes);
    EXPECT_EQ(profile.GetInt(u"Set", u"Lang", 0), 2);
}

TEST_F(ProfileTest, RandomBytesNeitherCrashNorBlockWriting)
{
    // The fixed seed repeats the same bytes on every run. Even rounds start with a byte-order
    // mark, so both UTF-16 and eight-bit files get random content.
    std::mt19937 random(1);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::uint8_t> bytes(random() % 600);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        if (round % 2 == 0 && bytes.size() >= 2) {
            bytes[0] = 0xFF;
            bytes[1] = 0xFE;
        }
        WriteBytes(path, bytes);
        // The results are not checked; these reads only need to return.
        profile.GetInt(u"Set", u"Lang", 1);
        profile.GetString(u"Set", u"SysFont", u"", 159);
        // Whatever the file held, a write to a new section must succeed and then read back.
        ASSERT_TRUE(profile.WriteString(u"Spinvane Test", u"Key", u"value"));
        EXPECT_EQ(profile.GetString(u"Spinvane Test", u"Key", u"", 80), u"value") << "round " << round;
    }
}

TEST_F(ProfileTest, FailedWriteLeavesTheFileAsItWas)
{
    // A regular file stands where the profile's folder would be, so the profile file cannot be
    // created.
    const std::filesystem::path blocked = dir.Path("not-a-folder");
    WriteBytes(blocked, {1, 2, 3});
    const Profile inside(blocked / "Spinvane.ini");
    EXPECT_FALSE(inside.WriteString(u"Set", u"Lang", u"1"));
    EXPECT_EQ(ReadBytes(blocked), (std::vector<std::uint8_t>{1, 2, 3}));
}

} // namespace
