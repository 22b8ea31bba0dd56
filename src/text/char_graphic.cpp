/*
 * Converts characters between ink pictures, one-bit glyphs and three-bit colour records, and draws
 * records onto surfaces. GlyphCropRect picks the ink rectangle and GlyphFromInk packs it into
 * glyph bits. GlyphToGraphic spreads each glyph bit into a colour slot. ReadCellColours and
 * DrawGraphicBits move colour indices between a surface and record data. Every slot access passes
 * SlotInside, so slots past the data are skipped. Drawing clips to the surface using 64-bit
 * arithmetic.
 */
#include "text/char_graphic.h"

#include "model/led_palette.h"
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr COLORREF kInkBackground = RGB(255, 255, 255);

bool IsInk(const Surface& ink, int x, int y)
{
    // Outside the picture reads as CLR_INVALID, which is white in its colour bytes.
    return (ink.Pixel(x, y) & 0x00FFFFFFu) != kInkBackground;
}

bool IsBlankRow(const Surface& ink, int y, int left, int right)
{
    for (int x = left; x < right; ++x)
        if (IsInk(ink, x, y))
            return false;
    return true;
}

bool IsBlankColumn(const Surface& ink, int x, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        if (IsInk(ink, x, y))
            return false;
    return true;
}

// Three bits from bit 3s of the data, or nothing when they are not all inside it.
// Whether the three bits of the slot lie inside data of the given size.
bool SlotInside(std::size_t dataBytes, std::int64_t slot)
{
    const auto bits = 8 * static_cast<std::int64_t>(dataBytes);
    // Slot s uses bits 3s to 3s+2, so the last whole slot is (bits − 3) / 3. With 2 bytes (16
    // bits), slots 0 to 4 fit and the highest bit used is 14.
    return slot >= 0 && bits >= 3 && slot <= (bits - 3) / 3;
}

int ColourIndexAt(std::span<const std::uint8_t> data, std::int64_t slot)
{
    if (!SlotInside(data.size(), slot))
        return -1;
    const std::int64_t first = 3 * slot;
    int index = 0;
    for (int k = 0; k < 3; ++k) {
        // Bit k of the index is data bit 3·slot + k, counted from the least significant bit of
        // byte 0. Slot 3 reads bits 9, 10 and 11, which are bits 1 to 3 of byte 1. Slot 2
        // straddles bytes 0 and 1.
        const std::int64_t bit = first + k;
        if (data[static_cast<std::size_t>(bit / 8)] & (1u << (bit % 8)))
            index |= 1 << k;
    }
    return index;
}

void WriteColourIndex(std::span<std::uint8_t> data, std::int64_t slot, int index)
{
    if (!SlotInside(data.size(), slot))
        return;
    const std::int64_t first = 3 * slot;
    for (int k = 0; k < 3; ++k) {
        const std::int64_t bit = first + k;
        auto& byte = data[static_cast<std::size_t>(bit / 8)];
        const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
        // Only the low three bits of the index are stored.
        byte = static_cast<std::uint8_t>((index >> k) & 1 ? byte | mask : byte & ~mask);
    }
}

} // namespace

CharGraphic RecordFromBytes(std::span<const std::uint8_t, kCharGraphicBytes> bytes)
{
    CharGraphic graphic;
    std::memcpy(&graphic, bytes.data(), kCharGraphicBytes);
    return graphic;
}

bool IsDrawableRecord(const CharGraphic& graphic, int maxWidth, int maxHeight)
{
    const int width = graphic.width;
    const int height = graphic.height;
    return width >= 1 && width <= maxWidth && height >= 1 && height <= maxHeight &&
           graphic.dataLength <= kGraphicDataBytes;
}

Rect GlyphCropRect(const Surface& ink, int cx, int cy, int cellWidth, int cellHeight, int extraColumns)
{
    Rect r{0, 0, cx, cy};
    if (cy > cellHeight) {
        // With a taller advance, a blank top row is skipped and exactly cellHeight rows are kept.
        // For example, with cy 9, cellHeight 7 and a blank top row, rows 1 to 7 are kept.
        r.top = IsBlankRow(ink, 0, r.left, r.right) ? 1 : 0;
        r.bottom = r.top + cellHeight;
    }
    if (cx > cellWidth) {
        int leftBlank = IsBlankColumn(ink, r.left, r.top, r.bottom) ? 1 : 0;
        const int rightBlank = IsBlankColumn(ink, r.right - 1, r.top, r.bottom) ? 1 : 0;
        // With a single spare column and both edges blank, only the right one is trimmed, so the
        // width equals the cell's.
        if (cx - cellWidth == 1 && leftBlank && rightBlank)
            leftBlank = 0;
        r.left += leftBlank;
        r.right -= rightBlank;
    }
    // The extra columns are added after trimming; the 7LED format's one extra column turns a
    // 5-column crop into 6.
    r.right += extraColumns;
    return r;
}

void PackGlyphBits(const Surface& ink, const Rect& rect, std::span<std::uint8_t, kGlyphDataBytes> bits)
{
    int q = 0;
    for (int x = rect.right - 1; x >= rect.left && q < kMaxGlyphSlots; --x) {
        // Each column starts at the next multiple of 8 slots; with a height of 7, the columns use
        // slots 0–6, 8–14 and so on. Writing starts at mask 0x80, so the bottom row lands in the
        // most significant bit, matching PixelSlot.
        q = (q + 7) / 8 * 8;
        for (int y = rect.bottom - 1; y >= rect.top && q < kMaxGlyphSlots; --y, ++q) {
            auto& byte = bits[static_cast<std::size_t>(q / 8)];
            const auto mask = static_cast<std::uint8_t>(0x80u >> (q % 8));
            byte = static_cast<std::uint8_t>(IsInk(ink, x, y) ? byte | mask : byte & ~mask);
        }
    }
}

void GlyphFromInk(const Surface& ink, const Rect& rect, CharGlyph& glyph)
{
    glyph.width = rect.Width();
    glyph.height = rect.Height();
    // The length is computed in 64 bits and clamped to the glyph's 512 bytes before being narrowed
    // to 16 bits.
    const std::int64_t length = std::int64_t{RowBytes(glyph.height)} * glyph.width;
    glyph.dataLength = static_cast<std::uint16_t>(std::clamp<std::int64_t>(length, 0, kGlyphDataBytes));
    glyph.bits.fill(0);
    PackGlyphBits(ink, rect, glyph.bits);
}

CharGraphic GlyphToGraphic(const CharGlyph& glyph, COLORREF drawing, COLORREF background)
{
    CharGraphic graphic;
    graphic.code = glyph.code;
    graphic.width = glyph.width;
    graphic.height = glyph.height;
    graphic.reserved = glyph.reserved;
    // Each glyph byte becomes three graphic bytes. Glyph bit s, counted from the least significant
    // bit, becomes colour slot s, which holds bits 3s to 3s+2.
    const int glyphLength = std::min<int>(glyph.dataLength, kGlyphDataBytes);
    graphic.dataLength = static_cast<std::uint16_t>(3 * glyphLength);
    const int ink = PaletteIndex(drawing);
    const int paper = PaletteIndex(background);
    // When neither colour is an LED colour, nothing is written and every slot keeps index 0.
    if (ink < 0 && paper < 0)
        return graphic;
    for (int s = 0; s < 8 * glyphLength; ++s) {
        const bool isInk = glyph.bits[static_cast<std::size_t>(s / 8)] & (1u << (s % 8));
        const int index = isInk ? ink : paper;
        // A colour without an index leaves its pixels at the array's initial 0.
        if (index >= 0)
            WriteColourIndex(graphic.data, s, index);
    }
    return graphic;
}

void ReadCellColours(const Surface& surface, const Rect& rect, std::span<std::uint8_t> data)
{
    std::ranges::fill(data, std::uint8_t{0});
    const int width = rect.Width();
    const int height = rect.Height();
    const int rowBytes = RowBytes(height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            // Each pixel is reduced to an LED colour before the lookup. Pixel (i, j) goes to
            // column width−1−i and row height−1−j, because slots count from the right and from the
            // bottom.
            const int index = PaletteIndex(ReducedToLeds(surface.Pixel(rect.left + i, rect.top + j) & 0x00FFFFFFu));
            WriteColourIndex(data, PixelSlot(width - 1 - i, height - 1 - j, rowBytes), index);
        }
}

void DrawGraphicBits(int width, Surface& surface, const GraphicTarget& target, int height,
                     std::span<const std::uint8_t> data, COLORREF background)
{
    // Only the columns and rows that land on the surface are visited, whatever sizes are claimed.
    const std::int64_t x = target.x;
    const std::int64_t y = target.y;
    // Example: with x = −3, a width of 10 and a surface 5 wide, columnEnd is 8, so i runs from 3
    // to 7 and lands on columns 0 to 4.
    const std::int64_t columnEnd = std::min({std::int64_t{width}, std::int64_t{target.maxWidth}, surface.Width() - x});
    const std::int64_t rowEnd = std::min({std::int64_t{height}, std::int64_t{target.maxHeight}, surface.Height() - y});
    const std::int64_t rowBytes = RowBytes(height);
    for (std::int64_t i = std::max<std::int64_t>(0, -x); i < columnEnd; ++i)
        for (std::int64_t j = std::max<std::int64_t>(0, -y); j < rowEnd; ++j) {
            const int index = ColourIndexAt(data, PixelSlot(width - 1 - i, height - 1 - j, rowBytes));
            // Slots past the data, as when dataLength is short, are left undrawn.
            if (index < 0)
                continue;
            const COLORREF colour = LedPalette[static_cast<std::size_t>(index)];
            if (colour != background)
                surface.SetPixel(static_cast<int>(x + i), static_cast<int>(y + j), colour);
        }
}

void DrawGraphic(const CharGraphic& graphic, Surface& surface, int x, int y, COLORREF background)
{
    const int width = graphic.width;
    const int height = graphic.height;
    // The claimed length is clamped to the array, so the span never runs past the record's data.
    const std::size_t length = std::min<std::size_t>(graphic.dataLength, kGraphicDataBytes);
    // The target's limits equal the record's own size, so only the surface's edges clip it.
    DrawGraphicBits(width, surface, {x, y, width, height}, height, std::span(graphic.data).first(length), background);
}
