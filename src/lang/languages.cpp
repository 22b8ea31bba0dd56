/*
 * Loads the language blocks from the settings file, adds the built-in English and Simplified
 * Chinese blocks when the file lacks them, and can write those added blocks back. It also puts the
 * current language's texts on the main window. The "Language" section lists up to 16 section names
 * under keys 1..16, and each named section fills one block through the keys of LanguageKeys.
 * LoadLanguages records how many built-ins it appended, so SaveLanguages writes only their
 * sections after renumbering the list to match the block order.
 */
#include "lang/languages.h"

#include "platform/profile.h"
#include "platform/profile_names.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::u16string_view kLanguageSection = u"Language";
constexpr std::size_t kNameUnits = kLangEntryUnits - 1;

// The controls of the main window that take entries 3, 4, ... 13 in this order.
constexpr int kLanguageControls[] = {1028, 1029, 1032, 1000, 1009, 1038, 1012, 1, 1037, 1048, 1049};

void ReadLanguageSection(LangTable& block, const ProfileSnapshot& ini)
{
    // The block's entry 0, its name, is the section its keys are read from.
    const std::u16string section(block.Text(kTxtLanguageName));
    for (const LangKey& key : LanguageKeys())
        block.SetText(key.entry, ini.GetString(section, key.key, u"", key.maxUnits + 1), key.maxUnits);
}

void WriteLanguageSection(const LangTable& block, const Profile& profile)
{
    std::vector<Profile::Entry> entries;
    for (const LangKey& key : LanguageKeys())
        entries.push_back({key.key, block.Text(key.entry, key.maxUnits)});
    profile.WriteStrings(block.Text(kTxtLanguageName), entries);
}

} // namespace

LanguageBlocks::LanguageBlocks()
    : m_pLangTable(std::make_unique<std::array<LangTable, kMaxLanguages>>())
    , m_pTips(std::make_unique<std::array<ToolTipTexts, kMaxLanguages>>())
{
    (*m_pLangTable)[0] = BuiltInEnglish();
    (*m_pLangTable)[1] = BuiltInChinese();
    (*m_pTips)[0] = BuiltInEnglishTips();
    (*m_pTips)[1] = BuiltInChineseTips();
    m_nLangCount = 2;
}

bool IsSimplifiedChineseName(std::u16string_view name)
{
    return SameProfileName(name, BuiltInChinese().Text(kTxtLanguageName));
}

void LoadLanguages(LanguageBlocks& blocks, const ProfileSnapshot& ini)
{
    auto& tables = *blocks.m_pLangTable;
    int n = 0;
    for (int k = 1; k <= kMaxLanguages; ++k) {
        // Empty or missing keys are skipped, so the blocks are packed: names under keys 1 and 3
        // fill blocks 0 and 1.
        const std::u16string name = ini.GetString(kLanguageSection, ProfileDecimal(k), u"", kNameUnits + 1);
        if (name.empty())
            continue;
        // Cleared first so no text from an earlier fill survives in entries the section leaves
        // out.
        tables[static_cast<std::size_t>(n)] = LangTable{};
        tables[static_cast<std::size_t>(n)].SetText(kTxtLanguageName, name, kNameUnits);
        ++n;
    }

    bool englishNeeded = true;
    bool chineseNeeded = true;
    for (int b = 0; b < n; ++b) {
        LangTable& block = tables[static_cast<std::size_t>(b)];
        ReadLanguageSection(block, ini);
        (*blocks.m_pTips)[static_cast<std::size_t>(b)] = ReadToolTips(block.Text(kTxtLanguageName), ini);
        const std::u16string_view name = block.Text(kTxtLanguageName);
        if (IsSimplifiedChineseName(name))
            chineseNeeded = false;
        if (SameProfileName(name, BuiltInEnglish().Text(kTxtLanguageName)))
            englishNeeded = false;
    }

    blocks.m_nLangCount = n;
    // Current starts at the file's first language; each built-in added below then becomes current,
    // so the last one added wins. With no languages in the file, the blocks are English then
    // Simplified Chinese, with Chinese current.
    blocks.m_nCurLang = 0;
    blocks.m_nAddedBuiltIns = 0;
    // A built-in language is added only while a block is free: fifteen languages in the file leave
    // room for English alone.
    auto add = [&](const LangTable& builtIn, const ToolTipTexts& tips) {
        if (blocks.m_nLangCount >= kMaxLanguages)
            return;
        tables[static_cast<std::size_t>(blocks.m_nLangCount)] = builtIn;
        (*blocks.m_pTips)[static_cast<std::size_t>(blocks.m_nLangCount)] = tips;
        blocks.m_nCurLang = blocks.m_nLangCount++;
        ++blocks.m_nAddedBuiltIns;
    };
    if (englishNeeded)
        add(BuiltInEnglish(), BuiltInEnglishTips());
    if (chineseNeeded)
        add(BuiltInChinese(), BuiltInChineseTips());
}

void SaveLanguages(const LanguageBlocks& blocks, const Profile& profile)
{
    // When the file already names both built-in languages, or no block was free for them, nothing
    // is written.
    if (blocks.m_nAddedBuiltIns == 0)
        return;
    // Key k names block k - 1 and the keys past the last block are emptied; only the keys that
    // change are written.
    std::array<std::u16string, kMaxLanguages> keys;
    std::vector<Profile::Entry> list;
    const ProfileSnapshot ini(profile);
    for (int k = 1; k <= kMaxLanguages; ++k) {
        std::u16string& key = keys[static_cast<std::size_t>(k - 1)];
        key = ProfileDecimal(k);
        const std::u16string_view name =
            k <= blocks.m_nLangCount ? (*blocks.m_pLangTable)[static_cast<std::size_t>(k - 1)].Text(kTxtLanguageName, kNameUnits)
                                     : std::u16string_view();
        // Keys whose stored name already matches are left alone, and keys past the last block are
        // compared with an empty name, so a leftover name there is cleared. Example: names under
        // keys 1 and 3, plus both built-ins, give four blocks; key 2 gets the second name, key 3
        // English, key 4 the Chinese name, and key 1 is not written.
        if (ini.GetString(kLanguageSection, key, u"", kNameUnits + 1) != name)
            list.push_back({key, name});
    }
    if (!list.empty())
        profile.WriteStrings(kLanguageSection, list);
    // The added built-ins are the last m_nAddedBuiltIns blocks; only their sections are written.
    for (int b = std::max(0, blocks.m_nLangCount - blocks.m_nAddedBuiltIns); b < blocks.m_nLangCount; ++b)
        WriteLanguageSection((*blocks.m_pLangTable)[static_cast<std::size_t>(b)], profile);
}

void ApplyLanguage(const LanguageBlocks& blocks, LanguageTarget& target)
{
    const LangTable& table = blocks.Current();
    // Read with no limit, so a title running on into entry 2 shows whole.
    target.SetCaption(table.Text(kTxtTitle));
    int entry = kTxtOpen;
    for (int control : kLanguageControls)
        target.SetControlText(control, table.Text(entry++));
}
