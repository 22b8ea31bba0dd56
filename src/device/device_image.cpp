#include "device/device_image.h"

#include "model/led_palette.h"
#include "model/screen_set.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kPlanes = 3;

using ScreenColours = std::array<COLORREF, kScreenPixels>;
using ColumnPlanes = std::array<std::array<std::uint32_t, kPlanes>, kScreenColumns>;

// LED j of a column is row 31 − j: LED 0 is the innermost ring.
constexpr int RowOfLed(int led)
{
    return kScreenRows - 1 - led;
}

// The column sent t-th: a fan turning clockwise gets column 0 first, counter-clockwise column 255.
constexpr int ColumnSent(int t, bool counterClockwise)
{
    return counterClockwise ? kScreenColumns - 1 - t : t;
}

void WriteWord(std::uint8_t* at, std::uint32_t word)
{
    at[0] = static_cast<std::uint8_t>(word);
    at[1] = static_cast<std::uint8_t>(word >> 8);
    at[2] = static_cast<std::uint8_t>(word >> 16);
    at[3] = static_cast<std::uint8_t>(word >> 24);
}

std::uint32_t ReadWord(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

// The three bit planes of every column of a screen. A colour outside the palette lights all three.
ColumnPlanes PlanesOf(const ScreenColours& colours)
{
    ColumnPlanes planes{};
    for (int led = 0; led < kScreenRows; ++led) {
        const COLORREF* row = colours.data() + RowOfLed(led) * kScreenColumns;
        for (int c = 0; c < kScreenColumns; ++c) {
            const auto index = static_cast<std::uint32_t>(PaletteIndex(row[c])) & 7u;
            for (int p = 0; p < kPlanes; ++p)
                planes[c][p] |= ((index >> p) & 1u) << led;
        }
    }
    return planes;
}

void WriteBlock(std::uint8_t* block, const ColumnPlanes& planes, bool counterClockwise)
{
    for (int t = 0; t < kScreenColumns; ++t, block += kColumnRecordBytes) {
        const auto& column = planes[ColumnSent(t, counterClockwise)];
        for (int p = 0; p < kPlanes; ++p)
            WriteWord(block + 4 * p, column[p]);
    }
}

void ReadBlock(const std::uint8_t* block, bool counterClockwise, ScreenColours& colours)
{
    for (int t = 0; t < kScreenColumns; ++t, block += kColumnRecordBytes) {
        const int c = ColumnSent(t, counterClockwise);
        const std::uint32_t red = ReadWord(block);
        const std::uint32_t green = ReadWord(block + 4);
        const std::uint32_t blue = ReadWord(block + 8);
        for (int led = 0; led < kScreenRows; ++led) {
            const std::uint32_t index = ((red >> led) & 1u) | (((green >> led) & 1u) << 1) | (((blue >> led) & 1u) << 2);
            colours[RowOfLed(led) * kScreenColumns + c] = LedPalette[index];
        }
    }
}

} // namespace

void InitImageHeader(ImageBuffer& buffer)
{
    std::copy(kImageHeaderTemplate.begin(), kImageHeaderTemplate.end(), buffer.begin());
}

int BuildDeviceImage(ImageBuffer& buffer, const CCBmpData& screens, bool counterClockwise)
{
    const int count = std::clamp(screens.m_nCount, 0, kMaxScreens);
    InitImageHeader(buffer);
    buffer[kScreenCountByte] = static_cast<std::uint8_t>(count);
    buffer[kDirectionByte] = counterClockwise ? kCounterClockwiseMark : 0;

    ScreenColours colours;
    for (int i = 0; i < count; ++i) {
        screens.UnpackPixels(screens.Screen(i), colours.data());
        WriteBlock(buffer.data() + ImageLength(i), PlanesOf(colours), counterClockwise);
    }
    const std::size_t length = ImageLength(count);
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(length), buffer.end(), std::uint8_t{0});
    return static_cast<int>(length);
}

int LoadDeviceImage(CCBmpData& screens, const ImageBuffer& buffer)
{
    const int count = std::min<int>(buffer[kScreenCountByte], kMaxScreens);
    const bool counterClockwise = ImageTurnsCounterClockwise(buffer);
    screens.SetCount(count);

    ScreenColours colours;
    for (int i = 0; i < count; ++i) {
        ReadBlock(buffer.data() + ImageLength(i), counterClockwise, colours);
        screens.PackPixels(colours.data(), screens.Screen(i));
    }
    return count;
}

bool ImageTurnsCounterClockwise(const ImageBuffer& buffer)
{
    return buffer[kDirectionByte] == kCounterClockwiseMark;
}
