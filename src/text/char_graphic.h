#pragma once

#include "platform/colorref.h"
#include "platform/rect.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

class Surface;

// The picture of one character. Its pixels have slots: columns are counted from the right edge and
// rows from the bottom edge, every column starts on a byte boundary of rowBytes = ⌈height / 8⌉ bytes,
// and within a byte the lowest of its eight rows is the most significant bit. Bits of a data area
// are numbered from the least significant bit of byte 0.

// At most this many slots of a picture are stored; further columns are not kept.
constexpr int kMaxGlyphSlots = 4096;
constexpr int kGlyphDataBytes = kMaxGlyphSlots / 8;
constexpr int kGraphicDataBytes = 3 * kGlyphDataBytes;

constexpr int RowBytes(int height) { return static_cast<int>((std::int64_t{height} + 7) / 8); }

// The slot of pixel (c, r), c counted from the right and r from the bottom.
constexpr std::int64_t PixelSlot(std::int64_t c, std::int64_t r, std::int64_t rowBytes)
{
    return (rowBytes * c + r / 8) * 8 + 7 - r % 8;
}

static_assert(std::endian::native == std::endian::little, "records are laid out little-endian as they travel");

#pragma pack(push, 1)
// A character as ink: one bit a pixel.
struct CharGlyph {
    std::uint16_t code = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint8_t reserved = 0;
    // rowBytes × width, at most 512.
    std::uint16_t dataLength = 0;
    std::array<std::uint8_t, kGlyphDataBytes> bits{};
};

// A character in colour: three bits a pixel, the LED colour index of its slot. This exact layout is
// the record of the character clipboard format and of the input window's undo store.
struct CharGraphic {
    std::uint16_t code = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint8_t reserved = 0;
    // 3 × rowBytes × width, at most 1536; the bytes beyond it are 0.
    std::uint16_t dataLength = 0;
    std::array<std::uint8_t, kGraphicDataBytes> data{};
};
#pragma pack(pop)

constexpr std::size_t kCharGlyphBytes = 525;
constexpr std::size_t kCharGraphicBytes = 1549;
static_assert(sizeof(CharGlyph) == kCharGlyphBytes && offsetof(CharGlyph, bits) == 13);
static_assert(sizeof(CharGraphic) == kCharGraphicBytes && offsetof(CharGraphic, width) == 2 &&
              offsetof(CharGraphic, height) == 6 && offsetof(CharGraphic, reserved) == 10 &&
              offsetof(CharGraphic, dataLength) == 11 && offsetof(CharGraphic, data) == 13);

// The name under which character records travel on the clipboard, back to back.
inline constexpr char kCharRecordsFormat[] = "TOVIBinaryDataC";

// The record's bytes as they travel.
inline std::span<const std::uint8_t, kCharGraphicBytes> RecordBytes(const CharGraphic& graphic)
{
    return std::span<const std::uint8_t, kCharGraphicBytes>(reinterpret_cast<const std::uint8_t*>(&graphic),
                                                            kCharGraphicBytes);
}

// The record held by exactly 1549 bytes.
CharGraphic RecordFromBytes(std::span<const std::uint8_t, kCharGraphicBytes> bytes);

// The number of whole records in a clipboard block; a trailing part of a record is ignored.
constexpr std::size_t WholeRecords(std::size_t blockBytes) { return blockBytes / kCharGraphicBytes; }

// Whether a record from outside can be drawn into a line: at least one column and at most a line's
// width, at least one row and at most the tallest cell, and no more colour data than a record holds.
bool IsDrawableRecord(const CharGraphic& graphic, int maxWidth, int maxHeight);

// The rectangle of a character drawn at the origin of an ink picture (anything not exactly white
// is ink; outside the picture is blank) that its glyph keeps, given the advance (cx, cy) it was
// measured with and the cell it goes into: at most the cell's height of rows, starting one row
// down when the top row is blank; when wider than the cell, a blank outer column trimmed on each
// side (only the right one when it is a single column wider); then the cell's extra columns.
Rect GlyphCropRect(const Surface& ink, int cx, int cy, int cellWidth, int cellHeight, int extraColumns);

// Packs the ink of the rectangle into glyph bits, column by column from the right, every column from
// the bottom up and starting on a byte boundary; slots past the last stored one are dropped.
void PackGlyphBits(const Surface& ink, const Rect& rect, std::span<std::uint8_t, kGlyphDataBytes> bits);

// Fills the glyph's size, data length and bits from the rectangle of an ink picture; the caller
// sets its code.
void GlyphFromInk(const Surface& ink, const Rect& rect, CharGlyph& glyph);

// The glyph in colour: ink in the drawing colour, the rest in the background colour, for the
// colours that are LED colours (a colour that is not one leaves its pixels at index 0).
CharGraphic GlyphToGraphic(const CharGlyph& glyph, COLORREF drawing, COLORREF background);

// The LED colour indices of the rectangle's pixels, each channel on from 128, written into the
// slots of a picture of the rectangle's size; the `length` bytes of `data` are cleared first and
// slots beyond them are not written.
void ReadCellColours(const Surface& surface, const Rect& rect, std::span<std::uint8_t> data);

// Where DrawGraphicBits draws: the top left corner and at most how many columns and rows.
struct GraphicTarget {
    int x = 0;
    int y = 0;
    int maxWidth = 0;
    int maxHeight = 0;
};

// Draws a picture of width × height pixels from its colour data, top left at the target, up to the
// target's size; pixels of the background colour and slots beyond the data are left out.
void DrawGraphicBits(int width, Surface& surface, const GraphicTarget& target, int height,
                     std::span<const std::uint8_t> data, COLORREF background);

// Draws a record at its full size with its top left corner at (x, y), leaving out its pixels of the
// background colour.
void DrawGraphic(const CharGraphic& graphic, Surface& surface, int x, int y, COLORREF background);
