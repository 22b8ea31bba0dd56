#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Profile;
class ProfileSnapshot;

constexpr std::size_t kMaxRecentProjects = 8;

// The projects last opened or saved, the newest first, each once, at most eight. They are kept in
// a section of the settings file of their own, "RecentProjects", under the keys "File1" (the
// newest) to "File8".
class RecentProjects {
public:
    const std::vector<std::u16string>& Paths() const { return m_paths; }

    // Puts the path first; an earlier mention of it goes, and the oldest beyond eight.
    void Add(std::u16string_view path);
    void Remove(std::u16string_view path);

    // `changed` is called whenever the list changed.
    void OnChange(std::function<void()> changed) { m_changed = std::move(changed); }

    void Read(const ProfileSnapshot& ini);
    // Writes the section when the list is no longer what was read, so a run that opened and saved
    // nothing leaves the file as it was. False when the file could not be written.
    bool Write(const Profile& profile) const;

private:
    std::vector<std::u16string> m_paths;
    std::vector<std::u16string> m_read;
    std::function<void()> m_changed;
};

// A path as a value of the settings file and back. A value loses its blanks at either end, a pair
// of quotes around it and anything past a line break when it is read, so those characters (and the
// percent sign that marks the escapes) are written as %XX; every other character, Chinese ones
// included, stays as it is and readable.
std::u16string EscapeProfileValue(std::u16string_view value);
std::u16string UnescapeProfileValue(std::u16string_view value);
