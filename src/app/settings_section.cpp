/*
 * Reads and writes the Set section of the settings file, one key for each field of SettingsValues.
 * Reading takes each field from its key, or from the struct's own default when the key is absent,
 * then brings ranged values into bounds. Writing first turns the numbers into decimal texts, then
 * pairs all nine values with their keys for a single WriteStrings call.
 */
#include "app/settings_section.h"

#include "platform/profile.h"
#include "platform/profile_names.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kSettingsSection = u"Set";
constexpr std::size_t kFontBufferUnits = 159;
constexpr int kMinFontSize = 4;
constexpr int kMaxFontSize = 128;
constexpr int kLastPaletteIndex = static_cast<int>(LedPalette.size()) - 1;

} // namespace

SettingsValues ReadSettings(const ProfileSnapshot& ini, std::u16string_view font, int languageCount)
{
    const auto readInt = [&](std::u16string_view key, int defaultValue) {
        return ini.GetInt(kSettingsSection, key, defaultValue);
    };
    const SettingsValues defaults;
    SettingsValues values;
    values.sendDirect = readInt(u"SendDirect", defaults.sendDirect);
    values.sysFont = ini.GetString(kSettingsSection, u"SysFont", font, kFontBufferUnits);
    // A key that is present but empty gives an empty string, which would name no font, so the
    // given font replaces it.
    if (values.sysFont.empty())
        values.sysFont = font;
    values.sysFontW = std::clamp(readInt(u"SysFontW", defaults.sysFontW), kMinFontSize, kMaxFontSize);
    values.sysFontH = std::clamp(readInt(u"SysFontH", defaults.sysFontH), kMinFontSize, kMaxFontSize);
    // Lang counts from 1. It is compared before one is taken off, so that the lowest number cannot
    // overflow; a language beyond those loaded falls back to the first.
    const int lang = readInt(u"Lang", 1);
    values.langIndex = lang >= 1 && lang <= languageCount ? lang - 1 : 0;
    // A stored index outside the palette is clamped: the −1 written for a colour that is no LED
    // colour reads back as 0, and a large index becomes the last palette colour.
    values.curColourIndex = std::clamp(readInt(u"CurCIdx", defaults.curColourIndex), 0, kLastPaletteIndex);
    values.bkColourIndex = std::clamp(readInt(u"CurBkCIdx", defaults.bkColourIndex), 0, kLastPaletteIndex);
    // ChrGap and TxtBmpMode are taken as stored, with no bounds.
    values.chrGap = readInt(u"ChrGap", defaults.chrGap);
    values.txtBmpMode = readInt(u"TxtBmpMode", defaults.txtBmpMode);
    return values;
}

bool WriteSettings(const Profile& profile, const SettingsValues& values)
{
    // Lang is written counting from 1, so langIndex 0 is stored as 1 and reads back as index 0.
    const std::u16string numbers[] = {
        ProfileDecimal(values.sendDirect),     ProfileDecimal(values.sysFontW),      ProfileDecimal(values.sysFontH),
        ProfileDecimal(values.langIndex + 1),  ProfileDecimal(values.curColourIndex), ProfileDecimal(values.bkColourIndex),
        ProfileDecimal(values.chrGap),         ProfileDecimal(values.txtBmpMode),
    };
    const Profile::Entry entries[] = {
        {u"SendDirect", numbers[0]}, {u"SysFont", values.sysFont}, {u"SysFontW", numbers[1]},
        {u"SysFontH", numbers[2]},   {u"Lang", numbers[3]},        {u"CurCIdx", numbers[4]},
        {u"CurBkCIdx", numbers[5]},  {u"ChrGap", numbers[6]},      {u"TxtBmpMode", numbers[7]},
    };
    return profile.WriteStrings(kSettingsSection, entries);
}
