#pragma once

#include "lang/lang_table.h"
#include "lang/tool_tips.h"

#include <memory>
#include <string_view>

class Profile;
class ProfileSnapshot;

// The language blocks of the program: English and Simplified Chinese built in, up to 16 in all
// read from the settings file, and the one the user picked.
struct LanguageBlocks {
    LanguageBlocks();

    const LangTable& Current() const { return (*m_pLangTable)[static_cast<std::size_t>(m_nCurLang)]; }
    // The text of an entry of the current language, running on into the next entry if it does.
    std::u16string_view Text(int entry) const { return Current().Text(entry); }
    const ToolTipTexts& CurrentTips() const { return (*m_pTips)[static_cast<std::size_t>(m_nCurLang)]; }

    std::unique_ptr<std::array<LangTable, kMaxLanguages>> m_pLangTable;
    // The tooltip texts of each block: read with it, never written.
    std::unique_ptr<std::array<ToolTipTexts, kMaxLanguages>> m_pTips;
    int m_nLangCount = 0;
    int m_nCurLang = 0;
    // How many built-in blocks LoadLanguages put behind the languages of the file (0..2).
    int m_nAddedBuiltIns = 0;
};

// Whether a language of this name is Simplified Chinese: the built-in one's name ("简体中文"), case
// aside, whether its block is built in or a section of the settings file.
bool IsSimplifiedChineseName(std::u16string_view name);

// Fills the blocks from the "Language" section and the languages' own sections, then adds the
// built-in languages that the file does not define.
void LoadLanguages(LanguageBlocks& blocks, const ProfileSnapshot& ini);

// Writes the built-in languages that LoadLanguages added into the file, each with its whole
// section. The "Language" section then lists every block under its number (block index + 1), so
// the next start finds the blocks in the same order and Lang names the same language: a language
// listed after a gap moves up to close it.
void SaveLanguages(const LanguageBlocks& blocks, const Profile& profile);

// The window whose texts follow the language: the main window's caption and its buttons.
class LanguageTarget {
public:
    virtual ~LanguageTarget() = default;
    virtual void SetCaption(std::u16string_view text) = 0;
    // Returns false when the window has no such control; it is then skipped.
    virtual bool SetControlText(int controlId, std::u16string_view text) = 0;
};

// Gives the caption and the eleven buttons of the main window their texts of the current language.
void ApplyLanguage(const LanguageBlocks& blocks, LanguageTarget& target);
