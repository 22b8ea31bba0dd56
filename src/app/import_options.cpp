/*
 * Reads and writes the Import dithering choice. The value as read is remembered, so Write can
 * leave the settings file untouched while the choice is unchanged.
 */
#include "app/import_options.h"

#include "platform/profile.h"

namespace {

constexpr std::u16string_view kImportSection = u"Import";
constexpr std::u16string_view kDitherKey = u"Dither";

} // namespace

void ImportOptions::Read(const ProfileSnapshot& ini)
{
    m_dither = ini.GetInt(kImportSection, kDitherKey, 0) != 0;
    m_read = m_dither;
}

bool ImportOptions::Write(const Profile& profile) const
{
    if (m_dither == m_read)
        return true;
    return profile.WriteString(kImportSection, kDitherKey, m_dither ? u"1" : u"0");
}
