#pragma once

#include "app/languages.h"
#include "platform/colorref.h"

#include <QCursor>

#include <array>
#include <string>
#include <string_view>

class CListCBmpView;
class CMakeCBmpWnd;
class ProfileSnapshot;

// The editor's cursors by slot: 0..7 the sizing cursors of a selection's eight handles, 15 the
// arrow, 16 the text I-beam, 17 the pencil, 18 the cross-hair, 19 the selection cross-hair,
// 21 the four-way move, 22 the paint bucket, and the program's other cursors.
constexpr int kCursorSlots = 24;

// The current drawing and background colours, shared by the editor, its frame and the text tools.
extern COLORREF g_crCurColor;
extern COLORREF g_crBkColor;

// The program's single application object: its settings, read from the ini file beside the
// program at start and written back at exit, the language blocks, and the windows that the
// others reach each other through.
class CVanecraftApp {
public:
    CVanecraftApp();
    ~CVanecraftApp();

    CVanecraftApp(const CVanecraftApp&) = delete;
    CVanecraftApp& operator=(const CVanecraftApp&) = delete;

    // Start-up: forms the ini path from the program file's path, then reads the file once for the
    // languages and the settings.
    void InitInstance(std::u16string_view programPath);
    // Exit: writes the settings and the added languages back into the ini file.
    void ExitInstance();

    void LoadLanguages(const ProfileSnapshot& ini);
    void SaveLanguages();
    // Reads the settings, then fills the cursor table; without a snapshot, from the ini file as it
    // stands.
    void LoadSettings(const ProfileSnapshot& ini);
    void LoadSettings();
    void SaveSettings();

    // The text of an entry of the current language.
    std::u16string_view Text(int entry) const { return m_languages.Text(entry); }

    // The application object of the running program: the one constructed last.
    static CVanecraftApp& Instance();

    std::u16string m_strAppDir;
    std::u16string m_strIniPath;
    int m_nSendDirect = 0;
    std::u16string m_strSysFont;
    int m_nSysFontW = 6;
    int m_nSysFontH = 12;
    int m_nChrGap = 2;
    int m_nTxtBmpMode = 0;
    CListCBmpView* m_pListView = nullptr;
    CMakeCBmpWnd* m_pMakeWnd = nullptr;
    std::array<QCursor, kCursorSlots> m_hCursors;
    LanguageBlocks m_languages;

private:
    void LoadCursors();

    CVanecraftApp* m_pPrevious;
};

// The folder of a program file and the ini file beside it: "D:\Tools\x.exe" gives "D:\Tools" and
// "D:\Tools\Spinvane.ini". Both separators are understood; the ini path uses the one found.
std::u16string ProgramFolder(std::u16string_view programPath);
std::u16string IniPathBeside(std::u16string_view programPath);
