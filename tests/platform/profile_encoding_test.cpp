/*
 * Tests how profile files saved in several encodings are read and rewritten. DecodeProfileBytes
 * turns bytes into UTF-16 text, names the encoding it found and says whether that encoding was
 * certain. EncodeProfileText produces the program's own form. The fixture tests go through Profile
 * on a real file: a write turns the file into marked UTF-16, after first backing up the bytes of
 * an encoding that was only guessed.
 */
#include "platform/profile.h"
#include "platform/profile_encoding.h"

#include "support/temp_dir.h"
#include "support/text.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::u16string_view kUserText = u"[Deutsch]\r\nTitle=Lüfter\r\nI4=Änderungen speichern?\r\n[Set]\r\nLang=1\r\n";

// Writes UTF-16 units in either byte order, with the 0xFEFF mark first if asked. For example, 'L'
// (0x004C) becomes 4C 00 little-endian and 00 4C big-endian.
Bytes Utf16(std::u16string_view text, bool bigEndian, bool mark)
{
    Bytes bytes;
    const auto put = [&](char16_t c) {
        const auto high = static_cast<std::uint8_t>(c >> 8);
        const auto low = static_cast<std::uint8_t>(c & 0xFF);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    };
    if (mark)
        put(0xFEFF);
    for (char16_t c : text)
        put(c);
    return bytes;
}

Bytes EightBit(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

struct EncodingCase {
    const char* name;
    Bytes bytes;
    ProfileEncoding encoding;
    bool exact;
};

std::vector<EncodingCase> UserFiles()
{
    // Literals are split after escapes such as \xBC. A hex escape takes every hex digit that
    // follows, so the 'f' of "fter" would otherwise join it.
    return {
        {"UTF-16LE with mark", Utf16(kUserText, false, true), ProfileEncoding::Utf16LittleEndianMarked, true},
        {"UTF-16LE without mark", Utf16(kUserText, false, false), ProfileEncoding::Utf16LittleEndian, false},
        {"UTF-16BE with mark", Utf16(kUserText, true, true), ProfileEncoding::Utf16BigEndianMarked, true},
        {"UTF-16BE without mark", Utf16(kUserText, true, false), ProfileEncoding::Utf16BigEndian, false},
        {"UTF-8", EightBit("[Deutsch]\r\nTitle=L\xC3\xBC" "fter\r\nI4=\xC3\x84nderungen speichern?\r\n[Set]\r\nLang=1\r\n"),
         ProfileEncoding::Utf8, true},
        {"UTF-8 with mark", EightBit("\xEF\xBB\xBF[Deutsch]\r\nTitle=L\xC3\xBC" "fter\r\nI4=\xC3\x84nderungen speichern?\r\n[Set]\r\nLang=1\r\n"),
         ProfileEncoding::Utf8, true},
        {"Windows-1252", EightBit("[Deutsch]\r\nTitle=L\xFC" "fter\r\nI4=\xC4nderungen speichern?\r\n[Set]\r\nLang=1\r\n"),
         ProfileEncoding::Windows1252, false},
    };
}

TEST(ProfileEncodingTest, EveryEncodingAUserMightSaveIsRead)
{
    for (const EncodingCase& c : UserFiles()) {
        const DecodedProfile decoded = DecodeProfileBytes(c.bytes);
        EXPECT_EQ(decoded.text, kUserText) << c.name;
        EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
        EXPECT_EQ(decoded.exact, c.exact) << c.name;
    }
}

TEST(ProfileEncodingTest, CodePageCharactersAndDamageAreNotTakenForExactText)
{
    // The code page's own characters above 0x7F, and a byte it leaves undefined kept as itself.
    EXPECT_EQ(DecodeProfileBytes(EightBit("\x80\x8A\x9F\x81\xE9")).text, u"€ŠŸ\u0081é");
    // A file cut within its last UTF-16 unit loses that unit and is no longer exact.
    Bytes cut = Utf16(u"[Set]", false, true);
    // This drops the high byte of ']', leaving an odd number of bytes.
    cut.pop_back();
    const DecodedProfile decoded = DecodeProfileBytes(cut);
    EXPECT_EQ(decoded.text, u"[Set");
    EXPECT_FALSE(decoded.exact);
    EXPECT_EQ(DecodeProfileBytes(Bytes{}).text, u"");
    EXPECT_TRUE(DecodeProfileBytes(Bytes{}).exact);
}

TEST(ProfileEncodingTest, WhatTheProgramWritesReadsBackExactly)
{
    // A lone high surrogate must come back unchanged. The expected bytes hold it as a plain
    // little-endian unit after the mark.
    const std::u16string text = u"[简体中文]\r\nTitle=Gyrolux\r\n\xD800 lone surrogate\r\n";
    const Bytes bytes = EncodeProfileText(text);
    EXPECT_EQ(bytes, Utf16(text, false, true));
    const DecodedProfile decoded = DecodeProfileBytes(bytes);
    EXPECT_EQ(decoded.text, text);
    EXPECT_TRUE(decoded.exact);
}

class ProfileRewriteTest : public ::testing::Test {
protected:
    TempDir dir;
    // dir is declared before path, backup and profile, so it is built before they use it. Each
    // test gets its own temporary directory.
    std::filesystem::path path = dir.Path("Spinvane.ini");
    std::filesystem::path backup = dir.Path("Spinvane.ini.bak");
    Profile profile{path};
};

// A write turns the file into the program's own UTF-16 with its mark; what could only be guessed
// at is kept beside it first, as it was.
TEST_F(ProfileRewriteTest, AWriteKeepsTheTextsAndBacksUpWhatWasGuessed)
{
    for (const EncodingCase& c : UserFiles()) {
        // Removing the backup each round makes the check below speak only for this case's file.
        std::filesystem::remove(backup);
        WriteBytes(path, c.bytes);
        EXPECT_EQ(profile.GetString(u"Deutsch", u"Title", u"", 80), u"Lüfter") << c.name;

        ASSERT_TRUE(profile.WriteString(u"Set", u"Lang", u"2")) << c.name;
        const Bytes written = ReadBytes(path);
        ASSERT_GE(written.size(), 2u);
        // 0xFF 0xFE is the UTF-16 little-endian mark.
        EXPECT_EQ(written[0], 0xFF) << c.name;
        EXPECT_EQ(written[1], 0xFE) << c.name;
        EXPECT_EQ(profile.GetString(u"Deutsch", u"Title", u"", 80), u"Lüfter") << c.name;
        EXPECT_EQ(profile.GetString(u"Deutsch", u"I4", u"", 80), u"Änderungen speichern?") << c.name;
        EXPECT_EQ(profile.GetInt(u"Set", u"Lang", 0), 2) << c.name;

        EXPECT_EQ(std::filesystem::exists(backup), !c.exact) << c.name;
        if (!c.exact) {
            EXPECT_EQ(ReadBytes(backup), c.bytes) << c.name;
        }
    }
}

TEST_F(ProfileRewriteTest, ABackupIsMadeOnceAndNeverOverwritesAnEarlierOne)
{
    const Bytes earlier = EightBit("an earlier backup");
    WriteBytes(backup, earlier);
    const Bytes original = EightBit("[Set]\r\nSysFont=Stra\xDF" "e\r\n");
    WriteBytes(path, original);

    // The earlier backup stays, so the first write backs the Windows-1252 file up as .bak2. By the
    // second write the file is already the program's own UTF-16, so no .bak3 appears.
    ASSERT_TRUE(profile.WriteString(u"Set", u"Lang", u"1"));
    ASSERT_TRUE(profile.WriteString(u"Set", u"ChrGap", u"3"));
    EXPECT_EQ(ReadBytes(backup), earlier);
    EXPECT_EQ(ReadBytes(dir.Path("Spinvane.ini.bak2")), original);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Spinvane.ini.bak3"))) << "the file was the program's own at the second write";
    EXPECT_EQ(profile.GetString(u"Set", u"SysFont", u"", 159), u"Straße");
}

} // namespace
