#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

// A key to set in a section of a settings file, and its new value.
struct ProfileEntry {
    std::u16string_view key;
    std::u16string_view value;
};

// A name or value without the spaces and tabs around it.
std::u16string_view TrimProfileBlanks(std::u16string_view s);

// Where every section and key of a settings text stands, found in one pass over the text, so that
// each look-up afterwards costs the same for a large file as for a small one. Places are offsets
// into the text the index was made from. Section and key names are compared without regard to
// ASCII case and read trimmed; only the first section of a name counts, and in it the first key of
// a name, as the Windows profile calls read them.
class ProfileIndex {
public:
    explicit ProfileIndex(std::u16string_view text);

    struct Key {
        // The whole rest of the key's line after its "=", which a write replaces.
        std::size_t lineValueBegin;
        std::size_t lineValueEnd;
        // The value as it is read: trimmed, and without a pair of quotes around it.
        std::size_t valueBegin;
        std::size_t valueSize;
    };
    const Key* FindKey(std::u16string_view section, std::u16string_view key) const;

    // Where a key new to the section is added: after the section's last line that is not empty.
    // Nothing when the text has no such section.
    std::optional<std::size_t> InsertionPoint(std::u16string_view section) const;

private:
    std::unordered_map<std::u16string, std::size_t> m_insertionPoints;
    // Keyed by the folded section name, a line break (which no name can hold) and the folded key.
    std::unordered_map<std::u16string, Key> m_keys;
};

// Sets the keys in the section as the profile's write does: a key already there gets its new value
// in its own line, keys new to the section follow its last line, and a missing section is added
// at the end with its keys. Every other character of the text is kept.
void SetProfileKeys(std::u16string& text, std::u16string_view section, std::span<const ProfileEntry> entries);
