#include "app/vanecraft_app.h"

#include "model/led_palette.h"
#include "platform/profile.h"

#include <algorithm>
#include <string>

COLORREF g_crCurColor = LedPalette[kPaletteRed];
COLORREF g_crBkColor = LedPalette[kPaletteBlack];

namespace {

constexpr std::u16string_view kSettingsSection = u"Set";
constexpr std::u16string_view kDefaultFont = u"宋体";
constexpr std::size_t kFontBufferUnits = 159;
constexpr int kMinFontSize = 4;
constexpr int kMaxFontSize = 128;

CVanecraftApp* g_pApp = nullptr;

std::u16string Decimal(int value)
{
    std::u16string text;
    for (char c : std::to_string(value))
        text.push_back(static_cast<char16_t>(c));
    return text;
}

std::size_t LastSeparator(std::u16string_view path)
{
    return path.find_last_of(u"\\/");
}

// The palette index a colour setting is stored as; −1 for a colour that is not an LED colour.
int PaletteIndexOf(COLORREF colour)
{
    const auto found = std::find(LedPalette.begin(), LedPalette.end(), colour);
    return found == LedPalette.end() ? -1 : static_cast<int>(found - LedPalette.begin());
}

} // namespace

std::u16string ProgramFolder(std::u16string_view programPath)
{
    const std::size_t separator = LastSeparator(programPath);
    return std::u16string(separator == std::u16string_view::npos ? programPath : programPath.substr(0, separator));
}

std::u16string IniPathBeside(std::u16string_view programPath)
{
    const std::size_t separator = LastSeparator(programPath);
    const char16_t slash = separator == std::u16string_view::npos ? u'/' : programPath[separator];
    return ProgramFolder(programPath) + slash + u"Spinvane.ini";
}

CVanecraftApp::CVanecraftApp()
    : m_strSysFont(kDefaultFont)
    , m_pPrevious(g_pApp)
{
    g_pApp = this;
}

CVanecraftApp::~CVanecraftApp()
{
    g_pApp = m_pPrevious;
}

CVanecraftApp& CVanecraftApp::Instance()
{
    return *g_pApp;
}

void CVanecraftApp::InitInstance(std::u16string_view programPath)
{
    m_strAppDir = ProgramFolder(programPath);
    m_strIniPath = IniPathBeside(programPath);
    LoadLanguages();
    LoadSettings();
}

void CVanecraftApp::ExitInstance()
{
    SaveSettings();
    SaveLanguages();
}

void CVanecraftApp::LoadLanguages()
{
    ::LoadLanguages(m_languages, Profile(m_strIniPath));
}

void CVanecraftApp::SaveLanguages()
{
    ::SaveLanguages(m_languages, Profile(m_strIniPath));
}

void CVanecraftApp::LoadSettings()
{
    const ProfileSnapshot profile{Profile(m_strIniPath)};
    const auto readInt = [&](std::u16string_view key, int defaultValue) {
        return profile.GetInt(kSettingsSection, key, defaultValue);
    };
    m_nSendDirect = readInt(u"SendDirect", 0);
    const std::u16string font = profile.GetString(kSettingsSection, u"SysFont", m_strSysFont, kFontBufferUnits);
    if (!font.empty())
        m_strSysFont = font;
    m_nSysFontW = std::clamp(readInt(u"SysFontW", 6), kMinFontSize, kMaxFontSize);
    m_nSysFontH = std::clamp(readInt(u"SysFontH", 12), kMinFontSize, kMaxFontSize);
    // A language beyond those loaded falls back to the first one.
    m_languages.m_nCurLang = std::max(0, readInt(u"Lang", 1) - 1);
    if (m_languages.m_nCurLang >= m_languages.m_nLangCount)
        m_languages.m_nCurLang = 0;
    g_crCurColor = LedPalette[static_cast<std::size_t>(
        std::clamp(readInt(u"CurCIdx", PaletteIndexOf(LedPalette[kPaletteRed])), 0, 7))];
    g_crBkColor = LedPalette[static_cast<std::size_t>(
        std::clamp(readInt(u"CurBkCIdx", PaletteIndexOf(LedPalette[kPaletteBlack])), 0, 7))];
    m_nChrGap = readInt(u"ChrGap", 2);
    m_nTxtBmpMode = readInt(u"TxtBmpMode", 0);
}

void CVanecraftApp::SaveSettings()
{
    // Every write produces a UTF-16 file with its FF FE mark, so a missing file is created marked.
    const std::u16string numbers[] = {
        Decimal(m_nSendDirect),          Decimal(m_nSysFontW),           Decimal(m_nSysFontH),
        Decimal(m_languages.m_nCurLang + 1), Decimal(PaletteIndexOf(g_crCurColor)), Decimal(PaletteIndexOf(g_crBkColor)),
        Decimal(m_nChrGap),              Decimal(m_nTxtBmpMode),
    };
    const Profile::Entry entries[] = {
        {u"SendDirect", numbers[0]}, {u"SysFont", m_strSysFont},  {u"SysFontW", numbers[1]},
        {u"SysFontH", numbers[2]},   {u"Lang", numbers[3]},       {u"CurCIdx", numbers[4]},
        {u"CurBkCIdx", numbers[5]},  {u"ChrGap", numbers[6]},     {u"TxtBmpMode", numbers[7]},
    };
    Profile(m_strIniPath).WriteStrings(kSettingsSection, entries);
}
