/*
 * Converts between the program's packed screens (rows of three-bit palette indices) and the fan's
 * image of column records. Building writes the header, then turns each screen's 32 rows into three
 * 32-bit planes per column (PlanesOf) and writes the columns in the fan's turning order
 * (WriteBlock). Loading reads the count and direction bytes and runs the same steps backwards
 * (ReadBlock, PackPlanes). Both ways share RowOfLed and ColumnSent, so the same row-to-LED and
 * column order holds in each.
 */
#include "device/device_image.h"

#include "model/ccbmp_data.h"
#include "model/three_bit_pixels.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kPlanes = 3;
// A packed row of 256 pixels is 96 bytes.
constexpr std::size_t kPackedRowBytes = kScreenColumns / kPixelsPerGroup * kBytesPerGroup;

// The palette index of every pixel of one row, by column.
using RowIndices = std::array<std::uint32_t, kScreenColumns>;
// Plane p of every column, by column number: bit j of planes[p][c] is index bit p of LED j.
using ColumnPlanes = std::array<std::array<std::uint32_t, kScreenColumns>, kPlanes>;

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

// Little-endian whatever the host: 0x04030201 is written as 01 02 03 04.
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

void UnpackRow(const std::uint8_t* packed, RowIndices& indices)
{
    UnpackThreeBitPixels(packed, kScreenColumns, indices.data(), std::identity{});
}

void PackRow(const RowIndices& indices, std::uint8_t* packed)
{
    PackThreeBitPixels(indices.data(), kScreenColumns, packed, std::identity{});
}

// Row after row, so that a whole row of columns is worked at once.
void PlanesOf(const std::uint8_t* packedScreen, ColumnPlanes& planes)
{
    RowIndices indices;
    // The planes are built by OR, so they must start at zero for each screen.
    for (auto& plane : planes)
        plane.fill(0);
    for (int led = 0; led < kScreenRows; ++led) {
        // Worked: index 5 (binary 101) in row 31, column 7 is LED 0. It sets bit 0 of planes[0][7]
        // and planes[2][7] and leaves planes[1][7] clear.
        UnpackRow(packedScreen + static_cast<std::size_t>(RowOfLed(led)) * kPackedRowBytes, indices);
        for (int c = 0; c < kScreenColumns; ++c) {
            planes[0][c] |= (indices[c] & 1u) << led;
            planes[1][c] |= ((indices[c] >> 1) & 1u) << led;
            planes[2][c] |= ((indices[c] >> 2) & 1u) << led;
        }
    }
}

void PackPlanes(const ColumnPlanes& planes, std::uint8_t* packedScreen)
{
    RowIndices indices;
    for (int led = 0; led < kScreenRows; ++led) {
        for (int c = 0; c < kScreenColumns; ++c)
            indices[c] = ((planes[0][c] >> led) & 1u) | (((planes[1][c] >> led) & 1u) << 1) |
                         (((planes[2][c] >> led) & 1u) << 2);
        PackRow(indices, packedScreen + static_cast<std::size_t>(RowOfLed(led)) * kPackedRowBytes);
    }
}

void WriteBlock(std::uint8_t* block, const ColumnPlanes& planes, bool counterClockwise)
{
    // t counts the records within the block, c picks the screen column. Counter-clockwise, record
    // 0 holds column 255.
    for (int t = 0; t < kScreenColumns; ++t, block += kColumnRecordBytes) {
        const int c = ColumnSent(t, counterClockwise);
        for (int p = 0; p < kPlanes; ++p)
            WriteWord(block + 4 * p, planes[p][c]);
    }
}

void ReadBlock(const std::uint8_t* block, bool counterClockwise, ColumnPlanes& planes)
{
    for (int t = 0; t < kScreenColumns; ++t, block += kColumnRecordBytes) {
        const int c = ColumnSent(t, counterClockwise);
        for (int p = 0; p < kPlanes; ++p)
            planes[p][c] = ReadWord(block + 4 * p);
    }
}

} // namespace

void InitImageHeader(ImageBuffer& buffer)
{
    std::copy(kImageHeaderTemplate.begin(), kImageHeaderTemplate.end(), buffer.begin());
}

int BuildDeviceImage(ImageBuffer& buffer, const CCBmpData& screens, bool counterClockwise)
{
    // More than 21 screens builds only 21; a negative count builds none.
    const int count = std::clamp(screens.m_nCount, 0, kMaxScreens);
    InitImageHeader(buffer);
    // The template leaves these two bytes zero, so they are written after it.
    buffer[kScreenCountByte] = static_cast<std::uint8_t>(count);
    buffer[kDirectionByte] = counterClockwise ? kCounterClockwiseMark : 0;

    ColumnPlanes planes;
    for (int i = 0; i < count; ++i) {
        PlanesOf(screens.Screen(i), planes);
        // Screen i's block starts where an image of i screens ends: screen 0 at 256, screen 1 at
        // 3328.
        WriteBlock(buffer.data() + ImageLength(i), planes, counterClockwise);
    }
    const std::size_t length = ImageLength(count);
    // Zeroing past the length keeps the buffer zero beyond its image, which the last chunk's
    // padding relies on.
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(length), buffer.end(), std::uint8_t{0});
    return static_cast<int>(length);
}

int LoadDeviceImage(CCBmpData& screens, const ImageBuffer& buffer)
{
    // A stored count above 21, such as 200, loads 21 blocks. The columns are read in the direction
    // the image itself records.
    const int count = std::min<int>(buffer[kScreenCountByte], kMaxScreens);
    const bool counterClockwise = ImageTurnsCounterClockwise(buffer);
    screens.SetCount(count);

    ColumnPlanes planes;
    for (int i = 0; i < count; ++i) {
        ReadBlock(buffer.data() + ImageLength(i), counterClockwise, planes);
        PackPlanes(planes, screens.Screen(i));
    }
    return count;
}

bool ImageTurnsCounterClockwise(const ImageBuffer& buffer)
{
    // Only the exact byte 0x81 means counter-clockwise; any other value reads as clockwise.
    return buffer[kDirectionByte] == kCounterClockwiseMark;
}
