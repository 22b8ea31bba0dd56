#pragma once

#include "model/screen_format.h"

#include <array>
#include <cstddef>
#include <cstdint>

class CCBmpData;

// The byte image the fan stores, which is also the project file: a 256-byte header, then one
// 3072-byte block per screen. A block holds the screen's 256 columns in the order the fan shows
// them, each column as three little-endian 32-bit bit planes (red, green, blue bits of the palette
// index) in which bit j is LED j, LED 0 being the innermost ring.
constexpr std::size_t kImageBufferBytes = 65535;
constexpr std::size_t kImageHeaderBytes = 256;
constexpr std::size_t kColumnRecordBytes = 12;
constexpr std::size_t kScreenBlockBytes = kScreenColumns * kColumnRecordBytes;
constexpr std::size_t kOffsetTableByte = 16;
constexpr std::size_t kScreenCountByte = 128;
constexpr std::size_t kDirectionByte = 136;
constexpr std::uint8_t kCounterClockwiseMark = 0x81;

static_assert(kScreenBlockBytes == 3072);

// An image always lives in a buffer of this size, zero beyond its meaningful length.
using ImageBuffer = std::array<std::uint8_t, kImageBufferBytes>;
using ImageHeader = std::array<std::uint8_t, kImageHeaderBytes>;

// The meaningful length of an image of `count` screens.
constexpr std::size_t ImageLength(int count)
{
    return kImageHeaderBytes + static_cast<std::size_t>(count) * kScreenBlockBytes;
}

// The header with the offsets of all 21 screen blocks, whatever the number of screens, and zero
// screen count and direction bytes.
constexpr ImageHeader MakeImageHeaderTemplate()
{
    ImageHeader header{};
    for (int i = 0; i < kMaxScreens; ++i) {
        const std::size_t offset = ImageLength(i);
        header[kOffsetTableByte + 2 * i] = static_cast<std::uint8_t>(offset);
        header[kOffsetTableByte + 2 * i + 1] = static_cast<std::uint8_t>(offset >> 8);
    }
    return header;
}

constexpr ImageHeader kImageHeaderTemplate = MakeImageHeaderTemplate();

// Writes the header template over the first 256 bytes of the buffer.
void InitImageHeader(ImageBuffer& buffer);

// Building and loading work on the set's packed screens as they stand: the program's set keeps every
// pixel as the three bits of its palette index (a colour outside the palette became white when it
// was packed), which are exactly the bits a column record spreads over its three planes. The set
// must hold the fan's three bits a pixel.

// Builds the image of the first 21 screens of the set, in the order of columns the fan turning
// the given way shows them, and zero-fills the rest of the buffer. Returns the image's length.
int BuildDeviceImage(ImageBuffer& buffer, const CCBmpData& screens, bool counterClockwise);

// Replaces the screens of the set by those of the image (at most 21) and returns their number.
// The blocks are read one after another from the end of the header; the offset table is not read.
int LoadDeviceImage(CCBmpData& screens, const ImageBuffer& buffer);

// Whether the image is meant for a fan turning counter-clockwise.
bool ImageTurnsCounterClockwise(const ImageBuffer& buffer);
