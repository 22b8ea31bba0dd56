/*
 * Reads and writes a settings file on disk. Each Profile read builds a fresh ProfileSnapshot of
 * the whole file. Each write reads the file again, decodes it, sets the keys in its text and
 * writes the text back whole as UTF-16 little-endian. A snapshot keeps the decoded text together
 * with an index into it, and it answers each lookup as a slice of that text.
 */
#include "platform/profile.h"

#include "platform/profile_encoding.h"
#include "platform/profile_file.h"
#include "platform/safe_file.h"

#include <cstdint>

namespace {

std::u16string ReadText(const std::filesystem::path& path)
{
    ProfileFile file = ReadProfileFile(path);
    // Missing, too large and unreadable files all give empty text, so every lookup falls back to
    // its default.
    return file.state == ProfileFile::State::Read ? DecodeProfileBytes(file.bytes).text : std::u16string();
}

} // namespace

Profile::Profile(std::filesystem::path path)
    : m_path(std::move(path))
{
}

int Profile::GetInt(std::u16string_view section, std::u16string_view key, int defaultValue) const
{
    // A snapshot is built for this one lookup, so each call reads and indexes the file anew.
    return ProfileSnapshot(*this).GetInt(section, key, defaultValue);
}

std::u16string Profile::GetString(std::u16string_view section, std::u16string_view key,
                                  std::u16string_view defaultValue, std::size_t bufferSize) const
{
    return ProfileSnapshot(*this).GetString(section, key, defaultValue, bufferSize);
}

bool Profile::WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value) const
{
    const Entry entry{key, value};
    return WriteStrings(section, std::span(&entry, 1));
}

bool Profile::WriteStrings(std::u16string_view section, std::span<const Entry> entries) const
{
    // The file is read again at write time rather than reused from an earlier read, so changes
    // made to it since then are kept.
    ProfileFile file = ReadProfileFile(m_path);
    std::u16string text;
    switch (file.state) {
    case ProfileFile::State::Missing:
        break;
    case ProfileFile::State::Unreadable:
        // The contents of an unreadable file are unknown, so writing would replace it blindly;
        // nothing is written.
        return false;
    case ProfileFile::State::TooLarge:
        // Start afresh, as the reads did.
        if (!MoveToBackup(m_path))
            return false;
        break;
    case ProfileFile::State::Read: {
        DecodedProfile decoded = DecodeProfileBytes(file.bytes);
        // Rewriting an inexact decoding could alter the file's other lines, so the original bytes
        // are copied aside first.
        if (!decoded.exact && !CopyToBackup(m_path, file.bytes))
            return false;
        text = std::move(decoded.text);
        break;
    }
    }
    SetProfileKeys(text, section, entries);
    // The text is always written back as marked UTF-16 little-endian, whatever encoding it was
    // read in.
    return WriteFileSafely(m_path, EncodeProfileText(text), InPlaceFallback::WhenNoTemporaryFile).Ok();
}

bool Profile::Exists() const
{
    std::error_code error;
    return std::filesystem::is_regular_file(m_path, error);
}

ProfileSnapshot::ProfileSnapshot(const Profile& profile)
    : ProfileSnapshot(ReadText(profile.Path()))
{
}

ProfileSnapshot::ProfileSnapshot(std::u16string text)
    : m_text(std::move(text))
    , m_index(m_text)
{
}

int ProfileSnapshot::GetInt(std::u16string_view section, std::u16string_view key, int defaultValue) const
{
    const ProfileIndex::Key* found = m_index.FindKey(section, key);
    // An empty value also takes the default, which is why digits.front() below is never read on an
    // empty view.
    if (!found || found->valueSize == 0)
        return defaultValue;
    std::u16string_view digits = std::u16string_view(m_text).substr(found->valueBegin, found->valueSize);
    bool negative = false;
    if (digits.front() == u'-' || digits.front() == u'+') {
        negative = digits.front() == u'-';
        digits.remove_prefix(1);
    }
    // Too many digits wrap around as the profile call's unsigned result does.
    std::uint32_t value = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10u + static_cast<std::uint32_t>(c - u'0');
    }
    // The negation is done in unsigned arithmetic. For "-12ab", the digits give 12, this gives
    // 2^32 − 12, and the cast yields −12.
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

std::u16string ProfileSnapshot::GetString(std::u16string_view section, std::u16string_view key,
                                          std::u16string_view defaultValue, std::size_t bufferSize) const
{
    // A buffer of size zero has no room even for the terminator.
    if (bufferSize == 0)
        return {};
    const ProfileIndex::Key* found = m_index.FindKey(section, key);
    const std::u16string_view value =
        found ? std::u16string_view(m_text).substr(found->valueBegin, found->valueSize) : TrimProfileBlanks(defaultValue);
    // One unit is left for the terminator: with bufferSize 4, "hello" gives "hel".
    return std::u16string(value.substr(0, bufferSize - 1));
}
