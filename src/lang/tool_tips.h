#pragma once

#include "lang/lang_table.h"

#include <string>
#include <string_view>
#include <vector>

class ProfileSnapshot;

// The texts that explain the main window's controls and the palette's buttons in their tooltips,
// and the labels of the status line under the editor. English and Simplified Chinese are built
// in; a language of the settings file may give its own under optional keys of its section (named
// in the table of tool_tips.cpp: TipOpen, TipPencil, ... StatusZoom), read when present and never
// written. A key it leaves out keeps the built-in text of its language, or the English one.
//
// The texts below are known by their number; the tools' texts by their key, which each tool's row
// of the tool table names.
enum TipText : int {
    kTipOpen, kTipSave, kTipLoadPic, kTipSavePic, kTipImport, kTipSend, kTipClear, kTipExit,
    kTipClockwise, kTipCounterClockwise, kTipLanguage, kTipUsb,
    kTipPasteOpaque, kTipPasteTransparent, kTipColour, kTipBackground,
    kTipZoomIn, kTipZoomOut, kTipZoomStandard,
    kTipSpinPreview,
    kTipCancelSend,
    kStatusRing, kStatusColumn, kStatusZoom,
    kTipTextCount,
};

struct ToolTipTexts {
    // In the order of the table of tool_tips.cpp: those of TipText first, then the tools'.
    std::vector<std::u16string> texts;

    std::u16string_view Text(TipText text) const;
    // The text under a key of the table (TipPencil); empty for a key it lacks.
    std::u16string_view Text(std::u16string_view key) const;
};

const ToolTipTexts& BuiltInEnglishTips();
const ToolTipTexts& BuiltInChineseTips();

// The texts of the language whose section is named `language`: the built-in Chinese texts for the
// section of Simplified Chinese, the English ones for every other, each replaced by the section's
// key where it has one.
ToolTipTexts ReadToolTips(std::u16string_view language, const ProfileSnapshot& ini);
