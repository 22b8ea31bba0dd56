#pragma once

#include "app/cursor_table.h"
#include "app/import_options.h"
#include "app/qt_translation.h"
#include "app/recent_projects.h"
#include "app/settings_keeper.h"
#include "app/settings_place.h"
#include "editor/editor_settings.h"
#include "lang/added_texts.h"
#include "lang/languages.h"
#include "platform/colorref.h"
#include "platform/fan_vendor.h"

#include <QFont>

#include <string>
#include <string_view>

class CListCBmpView;
class CMakeCBmpWnd;
class ProfileSnapshot;

// The program's single application object: its settings, read from the ini file beside the
// program (an installed program's in the user's config folder) at start and written back a moment
// after each change and at exit,
// the language blocks, the editor's settings (whose colours and text mode the file keeps), and the
// windows that the others reach each other through.
class CVanecraftApp {
public:
    CVanecraftApp();
    ~CVanecraftApp();

    CVanecraftApp(const CVanecraftApp&) = delete;
    CVanecraftApp& operator=(const CVanecraftApp&) = delete;

    // Start-up: forms the ini path from the program file's path (beside it, or the user's own
    // settings file for an installed program), then reads the file once for the languages and the
    // settings.
    void InitInstance(std::u16string_view programPath, const SettingsFolders& folders = SystemSettingsFolders());
    // Exit: writes the settings and the added languages back into the ini file.
    void ExitInstance();
    // A setting changed: the settings are written a moment later, so that a crash loses none. The
    // colours, the text mode, the recent projects and the import options tell it themselves.
    void SettingsChanged();

    void LoadLanguages(const ProfileSnapshot& ini);
    void SaveLanguages();
    // Reads the settings from the start-up snapshot of the ini file, the recent projects with
    // them. The cursor table needs no reading: its pictures are drawn when used.
    void LoadSettings(const ProfileSnapshot& ini);
    void SaveSettings();

    // The text of an entry of the current language.
    std::u16string_view Text(int entry) const { return m_languages.Text(entry); }
    // A message beyond the language blocks, in the current language.
    std::u16string_view Text(AddedText text) const { return AddedTextOf(m_languages.Current(), text); }
    // Qt's own texts follow the current language; false when its translation is not installed.
    bool TranslateQt() { return m_qtTranslation.Follow(m_languages.Current()); }

    // The application object of the running program: the one constructed last.
    static CVanecraftApp& Instance();

    std::u16string m_strAppDir;
    std::u16string m_strIniPath;
    int m_nSendDirect = 0;
    std::u16string m_strSysFont;
    // The text font that characters are typed in, made by the text dialog.
    QFont m_fontText;
    int m_nSysFontW = 6;
    int m_nSysFontH = 12;
    int m_nChrGap = 2;
    // The main window hands them to the editor, its palette and the text tool.
    EditorSettings m_editorSettings;
    CListCBmpView* m_pListView = nullptr;
    CMakeCBmpWnd* m_pMakeWnd = nullptr;
    CursorTable m_hCursors;
    LanguageBlocks m_languages;
    RecentProjects m_recent;
    ImportOptions m_import;
    // Whose device may be the fan: the key Vendor of section "Fan", which the user writes and the
    // program only reads (keeping the other sections' keys as they are).
    FanVendor m_fanVendor;

private:
    // From start-up on, every change of a setting is written a moment later.
    void KeepSettingsAsTheyChange();

    QtTranslation m_qtTranslation;
    SettingsKeeper m_settingsKeeper;
    CVanecraftApp* m_pPrevious;
};

// The folder of a program file and the ini file beside it: "D:\Tools\x.exe" gives "D:\Tools" and
// "D:\Tools\Spinvane.ini". Both separators are understood; the ini path uses the one found.
std::u16string ProgramFolder(std::u16string_view programPath);
std::u16string IniPathBeside(std::u16string_view programPath);
