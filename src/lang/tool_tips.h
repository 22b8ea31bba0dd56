#pragma once

#include "lang/lang_table.h"

#include <array>
#include <string>
#include <string_view>

class ProfileSnapshot;

// The texts that explain the main window's controls and the palette's buttons in their tooltips,
// and the labels of the status line under the editor. English and Simplified Chinese are built
// in; a language of the settings file may give its own under optional keys of its section (named
// in the table of tool_tips.cpp: TipOpen, TipPencil, ... StatusZoom), read when present and never
// written. A key it leaves out keeps the built-in text of its language, or the English one.
enum TipText : int {
    kTipOpen, kTipSave, kTipLoadPic, kTipSavePic, kTipImport, kTipSend, kTipClear, kTipExit,
    kTipClockwise, kTipCounterClockwise, kTipLanguage, kTipUsb,
    kTipArrow, kTipSelect, kTipPencil, kTipLine, kTipRectangle, kTipFilledRectangle, kTipEllipse,
    kTipFilledEllipse, kTipFill, kTipRadialLine, kTipRing, kTipSector, kTipRotateRings, kTipText,
    kTipPasteOpaque, kTipPasteTransparent, kTipColour, kTipBackground,
    kTipZoomIn, kTipZoomOut, kTipZoomStandard,
    kTipSpinPreview,
    kTipCancelSend,
    kStatusRing, kStatusColumn, kStatusZoom,
    kTipTextCount,
};

struct ToolTipTexts {
    std::array<std::u16string, kTipTextCount> texts;

    std::u16string_view Text(TipText text) const { return texts[static_cast<std::size_t>(text)]; }
};

const ToolTipTexts& BuiltInEnglishTips();
const ToolTipTexts& BuiltInChineseTips();

// The texts of the language whose section is named `language`: the built-in Chinese texts for the
// section of Simplified Chinese, the English ones for every other, each replaced by the section's
// key where it has one.
ToolTipTexts ReadToolTips(std::u16string_view language, const ProfileSnapshot& ini);
