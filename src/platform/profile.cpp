#include "platform/profile.h"

#include "platform/safe_file.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr std::uint8_t kMarkLow = 0xFF;
constexpr std::uint8_t kMarkHigh = 0xFE;

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

std::u16string_view Trim(std::u16string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char16_t FoldCase(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameName(std::u16string_view a, std::u16string_view b)
{
    return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

// A value written between a pair of matching quotes is read without them, as Windows does.
std::u16string_view Unquote(std::u16string_view value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::u16string DecodeFile(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() >= 2 && bytes[0] == kMarkLow && bytes[1] == kMarkHigh) {
        // A last character cut in half by a truncated file is left out.
        std::u16string text;
        text.reserve(bytes.size() / 2);
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
            text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
        return text;
    }
    // An 8-bit file saved by another editor is read as UTF-8 text.
    std::size_t skip = (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) ? 3 : 0;
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data() + skip),
                             static_cast<qsizetype>(bytes.size() - skip))
        .toStdU16String();
}

std::vector<std::uint8_t> EncodeFile(std::u16string_view text)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 + text.size() * 2);
    bytes.push_back(kMarkLow);
    bytes.push_back(kMarkHigh);
    for (char16_t c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return bytes;
}

// One line of the file: where it starts, where its text ends and where the next line starts.
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

std::vector<Line> SplitLines(std::u16string_view text)
{
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = begin;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        std::size_t next = end;
        if (next < text.size() && text[next] == u'\r')
            ++next;
        if (next < text.size() && text[next] == u'\n')
            ++next;
        lines.push_back({begin, end, next});
        begin = next;
    }
    return lines;
}

std::optional<std::u16string_view> SectionName(std::u16string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != u'[')
        return std::nullopt;
    const std::size_t close = line.find(u']');
    return Trim(line.substr(1, close == std::u16string_view::npos ? std::u16string_view::npos : close - 1));
}

// Where a key stands in the text, or where it would be added.
struct KeyPlace {
    bool sectionFound = false;
    bool keyFound = false;
    std::size_t valueBegin = 0; // keyFound: the value's place on its line
    std::size_t valueEnd = 0;
    std::size_t insertAt = 0;   // sectionFound, !keyFound: after the section's last non-empty line
    std::u16string_view value;
};

KeyPlace FindKey(std::u16string_view text, std::u16string_view section, std::u16string_view key)
{
    KeyPlace place;
    bool inSection = false;
    for (const Line& line : SplitLines(text)) {
        const std::u16string_view content = text.substr(line.begin, line.end - line.begin);
        if (auto name = SectionName(content)) {
            if (place.sectionFound)
                break;
            inSection = SameName(*name, section);
            if (inSection) {
                place.sectionFound = true;
                place.insertAt = line.next;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!Trim(content).empty())
            place.insertAt = line.next;
        const std::size_t equals = content.find(u'=');
        if (equals == std::u16string_view::npos || !SameName(Trim(content.substr(0, equals)), key))
            continue;
        const std::u16string_view rawValue = content.substr(equals + 1);
        const std::u16string_view value = Trim(rawValue);
        place.keyFound = true;
        place.value = Unquote(value);
        place.valueBegin = line.begin + equals + 1;
        place.valueEnd = line.end;
        return place;
    }
    return place;
}

bool EndsWithLineBreak(std::u16string_view text)
{
    return text.empty() || text.back() == u'\n' || text.back() == u'\r';
}

void SetKey(std::u16string& text, std::u16string_view section, std::u16string_view key, std::u16string_view value)
{
    const KeyPlace place = FindKey(text, section, key);
    if (place.keyFound) {
        text.replace(place.valueBegin, place.valueEnd - place.valueBegin, value);
    } else if (place.sectionFound) {
        std::u16string line = std::u16string(key) + u"=" + std::u16string(value) + u"\r\n";
        if (!EndsWithLineBreak(std::u16string_view(text).substr(0, place.insertAt)))
            line.insert(0, u"\r\n");
        text.insert(place.insertAt, line);
    } else {
        if (!EndsWithLineBreak(text))
            text += u"\r\n";
        text += u"[" + std::u16string(section) + u"]\r\n" + std::u16string(key) + u"=" + std::u16string(value) + u"\r\n";
    }
}

} // namespace

Profile::Profile(std::filesystem::path path)
    : m_path(std::move(path))
{
}

int Profile::GetInt(std::u16string_view section, std::u16string_view key, int defaultValue) const
{
    return ProfileSnapshot(*this).GetInt(section, key, defaultValue);
}

std::u16string Profile::GetString(std::u16string_view section, std::u16string_view key,
                                  std::u16string_view defaultValue, std::size_t bufferSize) const
{
    return ProfileSnapshot(*this).GetString(section, key, defaultValue, bufferSize);
}

ProfileSnapshot::ProfileSnapshot(const Profile& profile)
    : m_text(profile.ReadText())
{
}

int ProfileSnapshot::GetInt(std::u16string_view section, std::u16string_view key, int defaultValue) const
{
    const KeyPlace place = FindKey(m_text, section, key);
    if (!place.keyFound || place.value.empty())
        return defaultValue;
    std::u16string_view digits = place.value;
    bool negative = false;
    if (!digits.empty() && (digits.front() == u'-' || digits.front() == u'+')) {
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
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

std::u16string ProfileSnapshot::GetString(std::u16string_view section, std::u16string_view key,
                                          std::u16string_view defaultValue, std::size_t bufferSize) const
{
    if (bufferSize == 0)
        return {};
    const KeyPlace place = FindKey(m_text, section, key);
    std::u16string_view value = place.keyFound ? place.value : Trim(defaultValue);
    return std::u16string(value.substr(0, bufferSize - 1));
}

bool Profile::WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value) const
{
    const Entry entry{key, value};
    return WriteStrings(section, std::span(&entry, 1));
}

bool Profile::WriteStrings(std::u16string_view section, std::span<const Entry> entries) const
{
    std::u16string text = ReadText();
    for (const Entry& entry : entries)
        SetKey(text, section, entry.key, entry.value);
    return WriteText(text);
}

bool Profile::Exists() const
{
    std::error_code error;
    return std::filesystem::is_regular_file(m_path, error);
}

bool Profile::CreateWithMark() const
{
    return WriteText({});
}

std::u16string Profile::ReadText() const
{
    const auto bytes = ReadWholeFile(m_path);
    return bytes ? DecodeFile(*bytes) : std::u16string();
}

bool Profile::WriteText(std::u16string_view text) const
{
    return WriteFileSafely(m_path, EncodeFile(text));
}
