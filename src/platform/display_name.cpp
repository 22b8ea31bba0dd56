/*
 * Turns a path's bytes into text that can be shown to a user, escaping whatever could break a line
 * or hide characters. DisplayName walks the bytes one UTF-8 character at a time and passes each
 * character, or each byte that starts no valid character, to one of the append helpers below,
 * which write it either as itself in UTF-16 or as a visible escape.
 */
#include "platform/display_name.h"

#include "platform/native_path.h"

#include <cstdio>

namespace {

void AppendEscaped(std::u16string& name, unsigned char byte)
{
    // Four characters and the terminating null; only the four are appended.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    name.append(escaped, escaped + 4);
}

void AppendCharacter(std::u16string& name, char32_t character)
{
    // Characters beyond the 16-bit range become a surrogate pair: U+1F600 less 0x10000 is 0xF600,
    // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    if (character >= 0x10000) {
        character -= 0x10000;
        name += static_cast<char16_t>(0xD800 + (character >> 10));
        name += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        return;
    }
    name += static_cast<char16_t>(character);
}

void AppendCodePoint(std::u16string& name, char32_t character)
{
    char escaped[16];
    // Every character IsHiddenControl admits is below 0x10000, so four hex digits always suffice
    // and exactly six characters are appended.
    std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(character));
    name.append(escaped, escaped + 6);
}

// The C1 controls, the line and paragraph separators and the marks that turn the direction of
// the text after them.
bool IsHiddenControl(char32_t character)
{
    return (character >= 0x80 && character < 0xA0) || character == 0x061C || character == 0x200E || character == 0x200F ||
           (character >= 0x2028 && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

} // namespace

std::u16string DisplayName(const std::filesystem::path& path)
{
    const std::string bytes = path.string();
    std::u16string name;
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t character = 0;
        // A length of 0 is taken as no valid character at this byte, so only that one byte is
        // escaped and decoding resumes at the next.
        const std::size_t length = Utf8CharacterLength(std::string_view(bytes).substr(at), character);
        if (length == 0) {
            AppendEscaped(name, static_cast<unsigned char>(bytes[at]));
            ++at;
            continue;
        }
        at += length;
        // Line feed and tab are tested before the general control test so that they get their
        // short forms rather than \x0A and \x09.
        if (character == u'\n')
            name += u"\\n";
        else if (character == u'\t')
            name += u"\\t";
        else if (character == u'\\')
            name += u"\\\\";
        else if (character < 0x20 || character == 0x7F)
            AppendEscaped(name, static_cast<unsigned char>(character));
        else if (IsHiddenControl(character))
            AppendCodePoint(name, character);
        else
            AppendCharacter(name, character);
    }
    return name;
}
