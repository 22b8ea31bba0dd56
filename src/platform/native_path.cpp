/*
 * Converts command-line bytes to text and back without losing any byte. Valid UTF-8 characters
 * become ordinary text, and every other byte becomes one lone surrogate in U+DC80..U+DCFF.
 * NativePath turns each such surrogate back into the byte it came from. Utf8CharacterLength
 * decides, at each position, whether a character starts there.
 */
#include "platform/native_path.h"

namespace {

constexpr char16_t kKeptByteBase = 0xDC00;

// Only U+DC80..U+DCFF can come from a kept byte, because every byte below 0x80 is a whole
// character on its own.
bool IsKeptByte(char16_t unit)
{
    return unit >= kKeptByteBase + 0x80 && unit <= kKeptByteBase + 0xFF;
}

} // namespace

std::size_t Utf8CharacterLength(std::string_view bytes, char32_t& character)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        character = lead;
        return 1;
    }
    // The lead bytes 0xC0 and 0xC1 are refused here because they could only start overlong
    // two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0u) != 0x80u)
            return 0;
        character = (character << 6) | (next & 0x3Fu);
    }
    // The minimum refuses overlong forms: E0 80 80 builds 0, which is below 0x800, so no character
    // starts there.
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < minimum || character > 0x10FFFF || surrogate ? 0 : length;
}

QString ArgumentText(std::string_view bytes)
{
    QString text;
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t character = 0;
        const std::size_t length = Utf8CharacterLength(bytes.substr(at), character);
        if (length == 0) {
            // For example, in "lat\xe9.Bin" the byte E9 looks like a three-byte lead, but '.' is
            // not a continuation byte, so E9 is kept as U+DCE9.
            text += QChar(static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        text += QString::fromUcs4(&character, 1);
        at += length;
    }
    return text;
}

std::filesystem::path NativePath(const QString& text)
{
    std::string bytes;
    qsizetype from = 0;
    // The loop runs through i == size so that the last stretch of plain text is flushed. Each kept
    // byte ends a stretch, which is written as UTF-8 before the byte itself.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsKeptByte(text[i].unicode()))
            continue;
        bytes += QStringView(text).mid(from, i - from).toUtf8().toStdString();
        if (i < text.size())
            bytes += static_cast<char>(text[i].unicode() - kKeptByteBase);
        from = i + 1;
    }
    return std::filesystem::path(bytes);
}
