// Any bytes as the ini file: decoded, indexed once, and read for every key start-up reads (the
// language list, each language's section, section Set); every message of every language is then
// formatted with values of each kind, as a user's translation may ask for any; the recent projects
// and the import option are read too. Also checks that keys set in the text read back as set, that what the program
// writes reads back exactly, and that every recent path read survives being written and read again.
#include "app/import_options.h"
#include "app/recent_projects.h"
#include "app/settings_section.h"
#include "lang/languages.h"
#include "lang/message_format.h"
#include "platform/profile.h"
#include "platform/profile_encoding.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

constexpr std::size_t kMessageUnits = 1023;

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void FormatEveryMessage(const LanguageBlocks& blocks)
{
    const FormatArg args[] = {-2147483647 - 1, std::u16string_view(u"Spinvane"), 255, std::u16string_view(), 0x7FFFFFFF};
    for (int b = 0; b < blocks.m_nLangCount; ++b) {
        const LangTable& block = (*blocks.m_pLangTable)[static_cast<std::size_t>(b)];
        for (int entry = kMsgSendFailure; entry <= kMsgWrongFormat; entry += 2) {
            Check(FormatMessageText(block.Text(entry), {}).size() <= kMessageUnits);
            Check(FormatMessageText(block.Text(entry), args).size() <= kMessageUnits);
        }
    }
}

void CheckSettings(const SettingsValues& settings, int languageCount)
{
    Check(settings.langIndex >= 0 && settings.langIndex < languageCount);
    Check(settings.sysFontW >= 4 && settings.sysFontW <= 128);
    Check(settings.sysFontH >= 4 && settings.sysFontH <= 128);
    Check(settings.curColourIndex >= 0 && settings.curColourIndex <= 7);
    Check(settings.bkColourIndex >= 0 && settings.bkColourIndex <= 7);
    Check(!settings.sysFont.empty() && settings.sysFont.size() <= 158);
}

void CheckWritesReadBack(std::u16string text)
{
    const ProfileEntry entries[] = {{u"Lang", u"5"}, {u"SysFont", u"Arial"}, {u"LANG", u"6"}};
    SetProfileKeys(text, u"Set", entries);
    const ProfileSnapshot written(text);
    Check(written.GetInt(u"Set", u"Lang", 0) == 6);
    Check(written.GetString(u"set", u"SysFont", u"", 159) == u"Arial");

    const DecodedProfile again = DecodeProfileBytes(EncodeProfileText(text));
    Check(again.exact && again.text == text);
}

void CheckRecentProjects(const ProfileSnapshot& ini)
{
    RecentProjects recent;
    recent.Read(ini);
    Check(recent.Paths().size() <= kMaxRecentProjects);
    for (const std::u16string& path : recent.Paths()) {
        Check(!path.empty());
        std::u16string text;
        const std::u16string escaped = EscapeProfileValue(path);
        const ProfileEntry entry[] = {{u"File1", escaped}};
        SetProfileKeys(text, u"RecentProjects", entry);
        Check(UnescapeProfileValue(ProfileSnapshot(text).GetString(u"RecentProjects", u"File1", u"", escaped.size() + 1)) ==
              path);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const DecodedProfile decoded = DecodeProfileBytes(std::span(data, size));
    const ProfileSnapshot ini(decoded.text);

    LanguageBlocks blocks;
    LoadLanguages(blocks, ini);
    Check(blocks.m_nLangCount >= 1 && blocks.m_nLangCount <= kMaxLanguages);
    CheckSettings(ReadSettings(ini, kDefaultSysFont, blocks.m_nLangCount), blocks.m_nLangCount);
    FormatEveryMessage(blocks);
    CheckWritesReadBack(decoded.text);
    CheckRecentProjects(ini);
    ImportOptions().Read(ini);
    return 0;
}
