/*
 * Tests language blocks: the built-in English and Chinese tables, loading from a profile snapshot,
 * saving back, the limit of 16 blocks, length limits on texts, and applying the current block to a
 * window. Loading takes the languages listed in the profile's "Language" section first, in key
 * order. It then appends the built-ins that are not already listed, comparing names regardless of
 * case. Saving writes the list back in block order under keys 1..n, along with each block's
 * section. Each LanguagesTest starts from a fresh temporary directory and profile file.
 */
#include "lang/languages.h"

#include "platform/profile.h"
#include "support/temp_dir.h"
#include "support/text.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::u16string Repeat(char16_t c, std::size_t n)
{
    return std::u16string(n, c);
}

// Lists the language name of each block in block order.
std::vector<std::u16string> Names(const LanguageBlocks& blocks)
{
    std::vector<std::u16string> names;
    for (int b = 0; b < blocks.m_nLangCount; ++b)
        names.emplace_back((*blocks.m_pLangTable)[static_cast<std::size_t>(b)].Text(kTxtLanguageName));
    return names;
}

class LanguagesTest : public ::testing::Test {
protected:
    TempDir dir;
    Profile profile{dir.Path("Spinvane.ini")};
    LanguageBlocks blocks;

    // Spells a number as UTF-16 decimal digits: 12 becomes u"12".
    static std::u16string ListKey(int k)
    {
        std::u16string key;
        for (char c : std::to_string(k))
            key.push_back(static_cast<char16_t>(c));
        return key;
    }

    // Lists languages "L1".."Ln" under the keys 1..n of the "Language" section.
    void ListLanguages(int n)
    {
        for (int k = 1; k <= n; ++k)
            profile.WriteString(u"Language", ListKey(k), u"L" + ListKey(k));
    }
};

TEST(BuiltInLanguagesTest, CarryTheirOwnTexts)
{
    const LangTable& english = BuiltInEnglish();
    const LangTable& chinese = BuiltInChinese();
    EXPECT_EQ(english.Text(kTxtLanguageName), u"English");
    EXPECT_EQ(chinese.Text(kTxtLanguageName), u"简体中文");
    EXPECT_EQ(english.Text(kTxtTitle), u"Gyrolux");
    EXPECT_EQ(english.Text(kMsgModified), u"The content has been modified,do you want to save it?");
    EXPECT_EQ(english.Text(kMsgHandshakeFailed), u"Handshake was not successful,communication failure!");
    EXPECT_EQ(english.Text(kTxtAlignDistributed), u"Disttibuted");
    EXPECT_EQ(english.Text(kTxtMoveToCurrent), u"Move to Curent");
    EXPECT_EQ(english.Text(26), u"Paste Graph&&Text");
    EXPECT_EQ(chinese.Text(kMsgClearAll), u"要清除所有数据吗(Y/N)?");
    EXPECT_EQ(chinese.Text(kTxtAlignBottom), u"居下");
    // The message continuation entries hold nothing of their own.
    EXPECT_EQ(english.Text(64), u"");
    EXPECT_EQ(english.Text(102), u"");
    // The key table pairs each profile key with its entry; this test requires exactly 89 of them.
    EXPECT_EQ(LanguageKeys().size(), 89u);
}

TEST_F(LanguagesTest, NoFileGivesEnglishThenChinese)
{
    LoadLanguages(blocks, ProfileSnapshot(profile));
    EXPECT_EQ(Names(blocks), (std::vector<std::u16string>{u"English", u"简体中文"}));
    // Counts the built-ins that were appended because the profile did not list them.
    EXPECT_EQ(blocks.m_nAddedBuiltIns, 2);

    SaveLanguages(blocks, profile);
    EXPECT_EQ(profile.GetString(u"Language", u"1", u"", 40), u"English");
    EXPECT_EQ(profile.GetString(u"Language", u"2", u"", 40), u"简体中文");
    EXPECT_EQ(profile.GetString(u"English", u"I4", u"", 79), u"The content has been modified,do you want to save it?");
    EXPECT_EQ(profile.GetString(u"简体中文", u"VA3", u"", 40), u"居下");

    // The next start finds both in the file and adds nothing.
    LanguageBlocks again;
    LoadLanguages(again, ProfileSnapshot(profile));
    EXPECT_EQ(Names(again), Names(blocks));
    EXPECT_EQ(again.m_nAddedBuiltIns, 0);
    for (const LangKey& key : LanguageKeys())
        EXPECT_EQ((*again.m_pLangTable)[1].Text(key.entry), BuiltInChinese().Text(key.entry)) << Utf8(key.key);
}

// Keys 2 and 4 leave gaps in the list; loading keeps their order and appends both built-ins.
TEST_F(LanguagesTest, ListedLanguagesComeFirstAndTheListIsWrittenInBlockOrder)
{
    profile.WriteString(u"Language", u"2", u"Deutsch");
    profile.WriteString(u"Language", u"4", u"Français");
    profile.WriteString(u"Deutsch", u"C1_1", u"Öffnen");
    profile.WriteString(u"Français", u"I4", u"Enregistrer ?");

    LoadLanguages(blocks, ProfileSnapshot(profile));
    EXPECT_EQ(Names(blocks), (std::vector<std::u16string>{u"Deutsch", u"Français", u"English", u"简体中文"}));
    EXPECT_EQ((*blocks.m_pLangTable)[0].Text(kTxtOpen), u"Öffnen");
    // A listed language takes texts only from its own section, so an entry missing from that
    // section is empty rather than English.
    EXPECT_EQ((*blocks.m_pLangTable)[0].Text(kTxtSave), u"");
    EXPECT_EQ((*blocks.m_pLangTable)[1].Text(kMsgModified), u"Enregistrer ?");

    SaveLanguages(blocks, profile);
    // The gaps close: every block is listed under its index + 1.
    const std::u16string_view listed[] = {u"Deutsch", u"Français", u"English", u"简体中文", u""};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(profile.GetString(u"Language", ListKey(k), u"", 40), listed[k - 1]) << "key " << k;
    // Saved built-ins carry their full texts into their own sections.
    EXPECT_EQ(profile.GetString(u"English", u"C1_1", u"", 40), u"Open");
    EXPECT_EQ(profile.GetString(u"Deutsch", u"C1_1", u"", 40), u"Öffnen");

    LanguageBlocks again;
    LoadLanguages(again, ProfileSnapshot(profile));
    EXPECT_EQ(Names(again), Names(blocks));
}

TEST_F(LanguagesTest, ListedBuiltInNameIsNotAddedAgainWhateverItsCase)
{
    profile.WriteString(u"Language", u"1", u"english");
    LoadLanguages(blocks, ProfileSnapshot(profile));
    EXPECT_EQ(Names(blocks), (std::vector<std::u16string>{u"english", u"简体中文"}));
    // The current block here is 1, the Chinese block appended after the one listed.
    EXPECT_EQ(blocks.m_nCurLang, 1);
    // A section without I4 asks its modified question with an empty text.
    blocks.m_nCurLang = 0;
    EXPECT_EQ(blocks.Text(kMsgModified), u"");
}

// Sixteen listed blocks fill the table, so nothing is appended and saving leaves the file byte for
// byte as it was.
TEST_F(LanguagesTest, SixteenListedLanguagesLeaveNoRoomAndWriteNothing)
{
    ListLanguages(16);
    LoadLanguages(blocks, ProfileSnapshot(profile));
    EXPECT_EQ(blocks.m_nLangCount, 16);
    EXPECT_EQ(blocks.m_nAddedBuiltIns, 0);
    EXPECT_EQ(Names(blocks).back(), u"L16");

    const auto before = ReadBytes(profile.Path());
    SaveLanguages(blocks, profile);
    EXPECT_EQ(ReadBytes(profile.Path()), before);
}

// With room for one more block, only English is appended, at index 15, and that block becomes
// current.
TEST_F(LanguagesTest, FifteenListedLanguagesMakeRoomForEnglishOnly)
{
    ListLanguages(15);
    LoadLanguages(blocks, ProfileSnapshot(profile));
    EXPECT_EQ(blocks.m_nLangCount, 16);
    EXPECT_EQ(Names(blocks).back(), u"English");
    EXPECT_EQ(blocks.m_nCurLang, 15);
}

// Each entry has its own length limit: 80 characters become 78 for I1, 100 become 79 for Title,
// and 50 become 39 for M1. A short text is kept whole.
TEST_F(LanguagesTest, OverlongTextsAreCutAtTheirEntries)
{
    profile.WriteString(u"Language", u"1", u"Long");
    profile.WriteString(u"Long", u"I1", Repeat(u'm', 80));
    profile.WriteString(u"Long", u"Title", Repeat(u't', 100));
    profile.WriteString(u"Long", u"M1", Repeat(u'u', 50));
    profile.WriteString(u"Long", u"M2", u"Redo");

    LoadLanguages(blocks, ProfileSnapshot(profile));
    const LangTable& block = (*blocks.m_pLangTable)[0];
    EXPECT_EQ(block.Text(kMsgSendFailure), Repeat(u'm', 78));
    EXPECT_EQ(block.Text(kTxtTitle), Repeat(u't', 79));
    EXPECT_EQ(block.Text(kTxtUndo), Repeat(u'u', 39));
    EXPECT_EQ(block.Text(kTxtRedo), u"Redo");
}

class RecordingTarget : public LanguageTarget {
public:
    void SetCaption(std::u16string_view text) override { caption = text; }
    // Refuses one control id, so a text the target declines is not recorded.
    bool SetControlText(int controlId, std::u16string_view text) override
    {
        if (controlId == 1037)
            return false;
        texts[controlId] = text;
        return true;
    }
    std::u16string caption;
    std::map<int, std::u16string> texts;
};

// Applying block 1 sets the caption to that block's title and sets ten control texts.
TEST_F(LanguagesTest, ApplyLanguageNamesCaptionAndButtons)
{
    blocks.m_nCurLang = 1;
    RecordingTarget target;
    ApplyLanguage(blocks, target);
    EXPECT_EQ(target.caption, u"Gyrolux");
    EXPECT_EQ(target.texts.size(), 10u);
    EXPECT_EQ(target.texts[1028], u"打开");
    EXPECT_EQ(target.texts[1], u"退出");
    EXPECT_EQ(target.texts[1049], u"逆时针");
}

} // namespace
