#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kLangEntries = 111;
constexpr int kLangEntryUnits = 40;
constexpr int kMaxLanguages = 16;

// One language: 111 zero-terminated texts of 40 UTF-16 units each. The title (entry 1) and the
// messages (odd entries 63..101) may run on into the entry after them, so the block is one run of
// units in which entry e starts at unit e × 40.
struct LangTable {
    char16_t units[kLangEntries * kLangEntryUnits];

    // The text that starts at the entry, up to its terminating zero or at most maxUnits units,
    // never past the end of the block.
    std::u16string_view Text(int entry, std::size_t maxUnits = SIZE_MAX) const;
    // Stores the text at the entry, cut to maxUnits units, with its terminating zero.
    void SetText(int entry, std::u16string_view text, std::size_t maxUnits);
};

static_assert(sizeof(LangTable) == 8880);

// The entries the program shows, by what they say.
enum LangEntry : int {
    kTxtLanguageName = 0,
    kTxtTitle = 1,
    kTxtOpen = 3,
    kTxtSave = 4,
    kTxtClear = 5,
    kTxtLoadPic = 6,
    kTxtSavePic = 7,
    kTxtImport = 8,
    kTxtSend = 9,
    kTxtExit = 10,
    kTxtReceive = 11,
    kTxtClockwise = 12,
    kTxtCounterClockwise = 13,
    kTxtRefresh = 14,
    kTxtInverse = 15,
    kTxtHollow = 16,
    kTxtSpacing = 17,
    kTxtAlign = 18,
    kTxtSquareText = 19,
    kTxtUndo = 22,
    kTxtRedo = 23,
    kTxtCut = 24,
    kTxtCopy = 25,
    kTxtDelete = 28,
    kTxtSelectAll = 29,
    kTxtClearAll = 30,
    kTxtPaste = 31,
    kTxtInsertNew = 47,
    kTxtAddNew = 48,
    kTxtInsertToCurrent = 49,
    kTxtDeleteItem = 50,
    kTxtDeleteAll = 51,
    kTxtMoveUp = 52,
    kTxtMoveDown = 53,
    kTxtMoveToCurrent = 54,
    kTxtColourRed = 55,
    kTxtColourBlue = 56,
    kTxtColourGreen = 57,
    kTxtColourFuchsia = 58,
    kTxtColourCyan = 59,
    kTxtColourYellow = 60,
    kTxtColourWhite = 61,
    kTxtColourBlack = 62,
    kMsgSendFailure = 63,
    kMsgSendOk = 65,
    kMsgOutOfRange = 67,
    kMsgModified = 69,
    kMsgUsbReadError = 71,
    kMsgNoData = 75,
    kMsgNoDataSend = 77,
    kTxtOpenFile = 79,
    kMsgOpenFileError = 81,
    kTxtSaveFile = 83,
    kMsgWriteFileError = 85,
    kMsgHandshakeFailed = 87,
    kTxtImportFile = 93,
    kMsgClearAll = 95,
    kMsgFileLength = 97,
    kMsgFileRead = 99,
    kMsgWrongFormat = 101,
    kTxtAlignLeft = 103,
    kTxtAlignRight = 104,
    kTxtAlignCenter = 105,
    kTxtAlignDistributed = 106,
    kTxtMultiRow = 107,
    kTxtAlignTop = 108,
    kTxtAlignVCenter = 109,
    kTxtAlignBottom = 110,
};

// An ini key of a language section, the entry it fills and the most units it may hold.
struct LangKey {
    std::u16string_view key;
    int entry;
    std::size_t maxUnits;
};

constexpr std::size_t kLangKeyCount = 1 + 11 + 6 + 2 + 41 + 20 + 5 + 3;

// The keys of a language section in the order they are written.
const std::array<LangKey, kLangKeyCount>& LanguageKeys();

const LangTable& BuiltInEnglish();
const LangTable& BuiltInChinese();
