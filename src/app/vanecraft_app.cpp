/*
 * Implements the application object and the two path helpers. Each new object becomes the one
 * Instance returns, and its destructor restores the one it replaced. InitInstance reads the ini
 * file once into the languages and settings, applies Qt's translation, and only then connects the
 * change signals. From then on, each change asks the settings keeper to write the settings a
 * moment later. ExitInstance cancels a pending write and writes the settings and the languages at
 * once.
 */
#include "app/vanecraft_app.h"

#include "app/settings_section.h"
#include "model/led_palette.h"
#include "platform/profile.h"

#include <string>

namespace {

// Instance dereferences this pointer, so it may be called only while some CVanecraftApp is alive.
CVanecraftApp* g_pApp = nullptr;

// Room for a vendor id with its "0x" and blanks around it; a longer value is no vendor id anyway.
constexpr std::size_t kFanVendorChars = 32;

std::size_t LastSeparator(std::u16string_view path)
{
    return path.find_last_of(u"\\/");
}

} // namespace

std::u16string ProgramFolder(std::u16string_view programPath)
{
    const std::size_t separator = LastSeparator(programPath);
    // A path without any separator is returned whole.
    return std::u16string(separator == std::u16string_view::npos ? programPath : programPath.substr(0, separator));
}

std::u16string IniPathBeside(std::u16string_view programPath)
{
    const std::size_t separator = LastSeparator(programPath);
    // Example: "D:\Tools\x.exe" gives '\', "/opt/x" gives '/'. With no separator, '/' is used.
    const char16_t slash = separator == std::u16string_view::npos ? u'/' : programPath[separator];
    return ProgramFolder(programPath) + slash + u"Spinvane.ini";
}

CVanecraftApp::CVanecraftApp()
    : m_strSysFont(kDefaultSysFont)
    , m_settingsKeeper([this] {
        // A change reported before InitInstance has set the ini path writes nothing.
        if (!m_strIniPath.empty())
            SaveSettings();
    })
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

void CVanecraftApp::InitInstance(std::u16string_view programPath, const SettingsFolders& folders)
{
    m_strAppDir = ProgramFolder(programPath);
    m_strIniPath = SettingsIniPath(programPath, folders);
    // One snapshot of the file serves both the language and the settings reading.
    const ProfileSnapshot ini{Profile(m_strIniPath)};
    LoadLanguages(ini);
    LoadSettings(ini);
    // Qt's translation is applied after LoadSettings, which sets the current language index it
    // follows.
    TranslateQt();
    // The signals are connected last, so the Set calls in LoadSettings cannot schedule a write.
    KeepSettingsAsTheyChange();
}

void CVanecraftApp::KeepSettingsAsTheyChange()
{
    const auto changed = [this] { SettingsChanged(); };
    QObject::connect(&m_editorSettings, &EditorSettings::DrawingColourChanged, changed);
    QObject::connect(&m_editorSettings, &EditorSettings::BackgroundColourChanged, changed);
    QObject::connect(&m_editorSettings, &EditorSettings::TextModeChanged, changed);
    m_recent.OnChange(changed);
    m_import.OnChange(changed);
}

void CVanecraftApp::SettingsChanged()
{
    m_settingsKeeper.Changed();
}

void CVanecraftApp::ExitInstance()
{
    // The pending delayed write is cancelled so that none runs after the write below.
    m_settingsKeeper.Cancel();
    SaveSettings();
    SaveLanguages();
}

void CVanecraftApp::LoadLanguages(const ProfileSnapshot& ini)
{
    ::LoadLanguages(m_languages, ini);
}

void CVanecraftApp::SaveLanguages()
{
    ::SaveLanguages(m_languages, Profile(m_strIniPath));
}

void CVanecraftApp::LoadSettings(const ProfileSnapshot& ini)
{
    const SettingsValues values = ReadSettings(ini, m_strSysFont, m_languages.m_nLangCount);
    m_nSendDirect = values.sendDirect;
    m_strSysFont = values.sysFont;
    m_nSysFontW = values.sysFontW;
    m_nSysFontH = values.sysFontH;
    m_languages.m_nCurLang = values.langIndex;
    // The file keeps colours as palette indices: they are turned into colours here and back into
    // indices with PaletteIndex in SaveSettings.
    m_editorSettings.SetDrawingColour(LedPalette[static_cast<std::size_t>(values.curColourIndex)]);
    m_editorSettings.SetBackgroundColour(LedPalette[static_cast<std::size_t>(values.bkColourIndex)]);
    m_nChrGap = values.chrGap;
    m_editorSettings.SetTextMode(values.txtBmpMode);
    m_recent.Read(ini);
    m_import.Read(ini);
    // An absent key reads as empty, and the value read is at most 32 characters.
    m_fanVendor = FanVendor::Parse(ini.GetString(u"Fan", u"Vendor", u"", kFanVendorChars));
}

void CVanecraftApp::SaveSettings()
{
    // Every write produces a UTF-16 file with its FF FE mark, so a missing file is created marked.
    SettingsValues values;
    values.sendDirect = m_nSendDirect;
    values.sysFont = m_strSysFont;
    values.sysFontW = m_nSysFontW;
    values.sysFontH = m_nSysFontH;
    values.langIndex = m_languages.m_nCurLang;
    values.curColourIndex = PaletteIndex(m_editorSettings.DrawingColour());
    values.bkColourIndex = PaletteIndex(m_editorSettings.BackgroundColour());
    values.chrGap = m_nChrGap;
    values.txtBmpMode = m_editorSettings.TextMode();
    // One Profile serves the settings, the recent projects and the import options.
    const Profile profile(m_strIniPath);
    WriteSettings(profile, values);
    m_recent.Write(profile);
    m_import.Write(profile);
}
