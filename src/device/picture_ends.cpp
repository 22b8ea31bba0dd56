#include "device/picture_ends.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t BigEndian32(Bytes bytes, std::size_t at)
{
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           bytes[at + 3];
}

std::uint32_t LittleEndian32(Bytes bytes, std::size_t at)
{
    return bytes[at] | (std::uint32_t{bytes[at + 1]} << 8) | (std::uint32_t{bytes[at + 2]} << 16) |
           (std::uint32_t{bytes[at + 3]} << 24);
}

std::uint32_t LittleEndian16(Bytes bytes, std::size_t at)
{
    return bytes[at] | (std::uint32_t{bytes[at + 1]} << 8);
}

// Chunks of a length, a type, the data and a CRC, after the 8-byte signature, up to IEND.
bool PngEndsWhole(Bytes bytes)
{
    std::uint64_t at = 8;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = BigEndian32(bytes, static_cast<std::size_t>(at));
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0)
            return true;
        at += 12 + std::uint64_t{length};
    }
    return false;
}

// The first marker at or after `at` in a JPEG's entropy-coded data: a 0xFF followed by neither a
// stuffed 0x00 nor a restart marker. bytes.size() when the data runs to the end.
std::size_t NextMarker(Bytes bytes, std::size_t at)
{
    while (true) {
        const void* found = at < bytes.size() ? std::memchr(bytes.data() + at, 0xFF, bytes.size() - at) : nullptr;
        if (!found)
            return bytes.size();
        at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - bytes.data());
        if (at + 1 >= bytes.size())
            return bytes.size();
        const std::uint8_t next = bytes[at + 1];
        if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF)
            return at;
        ++at;
    }
}

// Segments after the start-of-image marker, each with its length, the scans followed through their
// entropy-coded data, up to the end-of-image marker.
bool JpegEndsWhole(Bytes bytes)
{
    std::size_t at = 2;
    while (true) {
        while (at < bytes.size() && bytes[at] == 0xFF)
            ++at;
        if (at >= bytes.size())
            return false;
        const std::uint8_t marker = bytes[at++];
        if (marker == 0xD9)
            return true;
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue;
        if (at + 2 > bytes.size())
            return false;
        at += (std::size_t{bytes[at]} << 8) | bytes[at + 1];
        if (at > bytes.size())
            return false;
        if (marker == 0xDA) {
            at = NextMarker(bytes, at);
            if (at >= bytes.size())
                return false;
        }
    }
}

// Skips a run of sub-blocks (a length byte, that many bytes, ..., a zero). False when the bytes end first.
bool SkipSubBlocks(Bytes bytes, std::size_t& at)
{
    while (at < bytes.size()) {
        const std::size_t length = bytes[at++];
        if (length == 0)
            return true;
        at += length;
    }
    return false;
}

std::size_t ColourTableBytes(std::uint8_t flags)
{
    return (flags & 0x80) ? 3u << ((flags & 7) + 1) : 0;
}

// The logical screen and its colour table, then extensions and frames up to the trailer.
bool GifEndsWhole(Bytes bytes)
{
    if (bytes.size() < 13)
        return false;
    std::size_t at = 13 + ColourTableBytes(bytes[10]);
    while (at < bytes.size()) {
        switch (bytes[at]) {
        case 0x3B:
            return true;
        case 0x21:
            at += 2;
            if (!SkipSubBlocks(bytes, at))
                return false;
            break;
        case 0x2C:
            if (at + 10 > bytes.size())
                return false;
            at += 10 + ColourTableBytes(bytes[at + 9]) + 1;
            if (!SkipSubBlocks(bytes, at))
                return false;
            break;
        default:
            // Not a block the format knows: the decoder judges the rest.
            return true;
        }
    }
    return false;
}

// The file's length as the header gives it, and for uncompressed pixels the rows the header
// promises after their offset.
bool BmpEndsWhole(Bytes bytes)
{
    if (bytes.size() < 14)
        return false;
    if (LittleEndian32(bytes, 2) > bytes.size())
        return false;
    if (bytes.size() < 34 || LittleEndian32(bytes, 14) < 40)
        return true;
    const auto width = static_cast<std::int32_t>(LittleEndian32(bytes, 18));
    const auto height = static_cast<std::int32_t>(LittleEndian32(bytes, 22));
    const std::uint32_t bitsPerPixel = LittleEndian16(bytes, 28);
    const std::uint32_t compression = LittleEndian32(bytes, 30);
    if (compression != 0 && compression != 3)
        return true;
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(std::abs(std::int64_t{width})) * bitsPerPixel + 31) / 32 * 4;
    const auto rows = static_cast<std::uint64_t>(std::abs(std::int64_t{height}));
    return std::uint64_t{LittleEndian32(bytes, 10)} + rowBytes * rows <= bytes.size();
}

// "RIFF", the length of what follows, "WEBP".
bool WebpEndsWhole(Bytes bytes)
{
    return bytes.size() >= 12 && std::uint64_t{LittleEndian32(bytes, 4)} + 8 <= bytes.size();
}

} // namespace

bool PictureEndsWhole(QByteArrayView format, std::span<const std::uint8_t> bytes)
{
    if (format == "png")
        return PngEndsWhole(bytes);
    if (format == "jpeg" || format == "jpg")
        return JpegEndsWhole(bytes);
    if (format == "gif")
        return GifEndsWhole(bytes);
    if (format == "bmp")
        return BmpEndsWhole(bytes);
    if (format == "webp")
        return WebpEndsWhole(bytes);
    return true;
}
