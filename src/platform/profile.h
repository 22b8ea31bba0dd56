#pragma once

#include "platform/profile_index.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// A settings file in the layout of a Windows profile (ini) file, written as UTF-16 little-endian
// text behind the FF FE mark. Every call reads or rewrites the file itself, as the Windows profile
// calls do: nothing is cached between calls. Section and key names are compared without regard to
// case, names and values are trimmed, and a write keeps every other line of the file as it was.
class Profile {
public:
    explicit Profile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_path; }

    // The value of the key as an integer: an optional sign followed by leading digits (anything
    // after them is ignored, no digits give 0); the default when the key is absent or empty.
    int GetInt(std::u16string_view section, std::u16string_view key, int defaultValue) const;

    // The value of the key, or the default when the key is absent, cut to bufferSize - 1 units as
    // a buffer of that size would hold it; its length is the length the profile call returns.
    std::u16string GetString(std::u16string_view section, std::u16string_view key,
                             std::u16string_view defaultValue, std::size_t bufferSize) const;

    // Sets key = value in the section, creating the file, the section and the key as needed.
    // Returns false when the file cannot be written; the old file is then left as it was.
    bool WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value) const;

    // Sets several keys of one section with a single rewrite of the file, as WriteString would one
    // by one.
    //
    // The file is never lost to a write. A file whose text could not be read beyond doubt (see
    // DecodedProfile::exact) is first kept as it was under a backup name, and one too large to be
    // read is moved there; when no backup can be made, nothing is written. Something that is not a
    // regular file, or cannot be read, is never written over. When the folder takes no new file but
    // the file itself is writable, it is written in place.
    using Entry = ProfileEntry;
    bool WriteStrings(std::u16string_view section, std::span<const Entry> entries) const;

    bool Exists() const;

private:
    std::filesystem::path m_path;
};

// A settings file read once and indexed, for reading many keys together (start-up reads hundreds):
// the same answers as the profile's own reads of the file as it stood. A file that is missing, too
// large, not a regular file or unreadable reads as empty, so that every key takes its default.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const Profile& profile);
    explicit ProfileSnapshot(std::u16string text);

    int GetInt(std::u16string_view section, std::u16string_view key, int defaultValue) const;
    std::u16string GetString(std::u16string_view section, std::u16string_view key,
                             std::u16string_view defaultValue, std::size_t bufferSize) const;

private:
    std::u16string m_text;
    ProfileIndex m_index;
};
