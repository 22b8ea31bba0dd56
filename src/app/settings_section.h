#pragma once

#include "model/led_palette.h"

#include <string>
#include <string_view>

class Profile;
class ProfileSnapshot;

constexpr std::u16string_view kDefaultSysFont = u"宋体";

// The nine settings of section "Set" of the ini file, the two colours as palette indices.
struct SettingsValues {
    int sendDirect = 0;
    std::u16string sysFont{kDefaultSysFont};
    int sysFontW = 6;
    int sysFontH = 12;
    // 0-based, below the number of loaded languages.
    int langIndex = 0;
    // −1 is written for a colour that is no LED colour.
    int curColourIndex = kPaletteRed;
    int bkColourIndex = kPaletteBlack;
    int chrGap = 2;
    int txtBmpMode = 0;
};

// Reads section "Set" as start-up does: absent keys take their defaults (the font the one given),
// an empty font keeps it, font sizes are clamped to 4..128 and colours to the palette, and a Lang
// that names none of the loaded languages selects the first.
SettingsValues ReadSettings(const ProfileSnapshot& ini, std::u16string_view font, int languageCount);

// Writes the nine keys in their order, in decimal, with one rewrite of the file.
bool WriteSettings(const Profile& profile, const SettingsValues& values);
