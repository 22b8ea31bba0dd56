/*
 * Decodes a settings file's bytes into UTF-16 text by guessing their encoding, and encodes text
 * back as marked UTF-16 little-endian. A byte-order mark decides first. Failing that, any zero
 * byte means unmarked UTF-16, then UTF-8 with or without its mark is tried. Windows-1252, which
 * accepts every byte, is the last resort. Unmarked UTF-16, Windows-1252 and marked UTF-16 of odd
 * length come back flagged as not exact.
 */
#include "platform/profile_encoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

constexpr std::uint8_t kLittleEndianMark[] = {0xFF, 0xFE};
constexpr std::uint8_t kBigEndianMark[] = {0xFE, 0xFF};
constexpr std::uint8_t kUtf8Mark[] = {0xEF, 0xBB, 0xBF};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> mark)
{
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

// Whole units only: a last unit cut in half by a truncated file is left out.
std::u16string Utf16Units(std::span<const std::uint8_t> bytes, bool bigEndian)
{
    std::u16string text;
    text.reserve(bytes.size() / 2);
    // The test i + 1 < size stops before a lone last byte: 5 bytes give 2 units.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned first = bytes[i];
        const unsigned second = bytes[i + 1];
        text.push_back(static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first)));
    }
    return text;
}

// The characters of 0x80..0x9F in Windows-1252. The five bytes it leaves undefined read as the
// control characters of the same number, as Windows reads them, so every byte keeps a character.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::u16string Windows1252(std::span<const std::uint8_t> bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (std::uint8_t b : bytes)
        text.push_back(b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : static_cast<char16_t>(b));
    return text;
}

DecodedProfile Utf16WithoutMark(std::span<const std::uint8_t> bytes)
{
    std::size_t evenZeros = 0;
    std::size_t oddZeros = 0;
    // Zero bytes are counted at even and odd offsets. "A" stored as 41 00 has its zero at an odd
    // offset, which makes it little-endian. A tie also picks little-endian.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == 0)
            ++(i % 2 == 0 ? evenZeros : oddZeros);
    // ASCII in little-endian order has its zero byte second.
    const bool bigEndian = evenZeros > oddZeros;
    return {Utf16Units(bytes, bigEndian),
            bigEndian ? ProfileEncoding::Utf16BigEndian : ProfileEncoding::Utf16LittleEndian, false};
}

} // namespace

DecodedProfile DecodeProfileBytes(std::span<const std::uint8_t> bytes)
{
    // An odd byte count means the last unit was cut off, so even a marked file is then not exact.
    const bool whole = bytes.size() % 2 == 0;
    if (StartsWith(bytes, kLittleEndianMark))
        return {Utf16Units(bytes.subspan(2), false), ProfileEncoding::Utf16LittleEndianMarked, whole};
    if (StartsWith(bytes, kBigEndianMark))
        return {Utf16Units(bytes.subspan(2), true), ProfileEncoding::Utf16BigEndianMarked, whole};
    // Any zero byte at all sends the bytes to the UTF-16 guess, even bytes that would also decode
    // as UTF-8.
    if (std::find(bytes.begin(), bytes.end(), std::uint8_t{0}) != bytes.end())
        return Utf16WithoutMark(bytes);

    const auto body = StartsWith(bytes, kUtf8Mark) ? bytes.subspan(3) : bytes;
    // ConvertInitialBom keeps a leading mark as U+FEFF instead of dropping it. A second mark after
    // the one skipped above therefore stays in the text.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8.decode(QByteArrayView(body.data(), static_cast<qsizetype>(body.size())));
    if (!utf8.hasError())
        return {text.toStdU16String(), ProfileEncoding::Utf8, true};
    // On any invalid UTF-8 the whole input is decoded as Windows-1252, including the bytes of a
    // UTF-8 mark.
    return {Windows1252(bytes), ProfileEncoding::Windows1252, false};
}

std::vector<std::uint8_t> EncodeProfileText(std::u16string_view text)
{
    std::vector<std::uint8_t> bytes(std::begin(kLittleEndianMark), std::end(kLittleEndianMark));
    bytes.reserve(2 + text.size() * 2);
    for (char16_t c : text) {
        // Each unit is written low byte first after the FF FE mark: U+20AC becomes AC 20.
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return bytes;
}
