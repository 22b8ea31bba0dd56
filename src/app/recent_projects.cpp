/*
 * Keeps the recent projects in memory and in their own section of the settings file. Read fills
 * the list from File1 to File8, unescaping each value and skipping empty and repeated ones. Write
 * puts the whole section back only when the list differs from what was read. Add and Remove call
 * the change callback only when the list really changed.
 */
#include "app/recent_projects.h"

#include "platform/profile.h"
#include "platform/profile_names.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::u16string_view kRecentSection = u"RecentProjects";
// Room for the longest path a system takes, every character of it escaped.
constexpr std::size_t kValueBufferUnits = 3 * 32768 + 1;

std::u16string KeyOf(std::size_t index)
{
    // Index 0 gives "File1", index 7 gives "File8".
    return u"File" + ProfileDecimal(static_cast<long long>(index + 1));
}

bool NeedsEscape(std::u16string_view value, std::size_t i)
{
    const char16_t c = value[i];
    // The percent sign, control characters and DEL are escaped anywhere. Blanks and quotes are
    // escaped only at either end, so " a b" becomes "%20a b".
    if (c == u'%' || c < 0x20 || c == 0x7F)
        return true;
    const bool atEnd = i == 0 || i + 1 == value.size();
    return atEnd && (c == u' ' || c == u'"' || c == u'\'');
}

int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

std::u16string EscapeProfileValue(std::u16string_view value)
{
    constexpr std::u16string_view digits = u"0123456789ABCDEF";
    std::u16string escaped;
    escaped.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (NeedsEscape(value, i)) {
            escaped += u'%';
            // Every character NeedsEscape accepts is below 0x80, so two hex digits hold it. A tab
            // becomes %09 and a percent sign becomes %25.
            escaped += digits[(value[i] >> 4) & 0xF];
            escaped += digits[value[i] & 0xF];
        } else {
            escaped += value[i];
        }
    }
    return escaped;
}

std::u16string UnescapeProfileValue(std::u16string_view value)
{
    std::u16string plain;
    plain.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A percent sign not followed by two hex digits was typed by hand and stands for itself.
        if (value[i] == u'%' && i + 2 < value.size() && HexValue(value[i + 1]) >= 0 && HexValue(value[i + 2]) >= 0) {
            // For example, "%25" gives back '%' and the two digits are skipped.
            plain += static_cast<char16_t>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
            i += 2;
        } else {
            plain += value[i];
        }
    }
    return plain;
}

void RecentProjects::Add(std::u16string_view path)
{
    if (path.empty())
        return;
    // The list before the change is kept so a real change can be told from none. Adding the path
    // that is already first leaves the list as it was and calls nothing.
    const std::vector<std::u16string> before = m_paths;
    std::erase(m_paths, path);
    m_paths.insert(m_paths.begin(), std::u16string(path));
    if (m_paths.size() > kMaxRecentProjects)
        m_paths.resize(kMaxRecentProjects);
    if (m_paths != before && m_changed)
        m_changed();
}

void RecentProjects::Remove(std::u16string_view path)
{
    if (std::erase(m_paths, path) > 0 && m_changed)
        m_changed();
}

void RecentProjects::Read(const ProfileSnapshot& ini)
{
    m_paths.clear();
    for (std::size_t k = 0; k < kMaxRecentProjects; ++k) {
        const std::u16string path =
            UnescapeProfileValue(ini.GetString(kRecentSection, KeyOf(k), u"", kValueBufferUnits));
        // Empty keys and repeats are skipped, so gaps in a hand-edited section close up and each
        // path appears once.
        if (!path.empty() && std::ranges::find(m_paths, path) == m_paths.end())
            m_paths.push_back(path);
    }
    // Kept so Write can tell whether the section needs writing.
    m_read = m_paths;
}

bool RecentProjects::Write(const Profile& profile) const
{
    if (m_paths == m_read)
        return true;
    // Every key is written, the ones past the list empty, so that a shorter list leaves none of
    // the older paths behind.
    std::array<std::u16string, kMaxRecentProjects> keys;
    std::array<std::u16string, kMaxRecentProjects> values;
    std::array<Profile::Entry, kMaxRecentProjects> entries;
    for (std::size_t k = 0; k < kMaxRecentProjects; ++k) {
        keys[k] = KeyOf(k);
        if (k < m_paths.size())
            values[k] = EscapeProfileValue(m_paths[k]);
        entries[k] = {keys[k], values[k]};
    }
    // Keys past the list carry empty values, which Read skips.
    return profile.WriteStrings(kRecentSection, entries);
}
