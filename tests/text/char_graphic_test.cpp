/*
 * Checks the character graphic records and the steps that make and draw them. GlyphFromInk packs a
 * black-on-white picture into a glyph's one-bit slots. GlyphToGraphic turns those into three-bit
 * colour slots, and ReadCellColours fills the same slots from a coloured cell. DrawGraphic paints
 * them back, leaving out the background colour. Also covered are the record's byte layout, its
 * data lengths, the crop of a cell to its stored size, the refusal of impossible records and the
 * cell format table.
 */
#include "text/char_graphic.h"

#include "model/led_palette.h"
#include "platform/pixel_expect.h"
#include "platform/surface.h"
#include "text/cell_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <tuple>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// An ink picture of the given size, white with black where `ink` says.
Surface InkPicture(int width, int height, std::initializer_list<Point> ink)
{
    Surface picture(width, height, kWhite);
    for (const Point p : ink)
        picture.SetPixel(p.x, p.y, kBlack);
    return picture;
}

// A slot's three bits start at bit 3 × slot, the palette index's lowest bit first.
bool Bit(std::span<const std::uint8_t> data, int bit) { return (data[static_cast<std::size_t>(bit / 8)] >> (bit % 8)) & 1; }

TEST(CharGraphic, RecordsHaveTheTravellingLayout)
{
    CharGraphic graphic;
    graphic.code = 0x4E2D;
    graphic.width = 3;
    graphic.height = 64;
    graphic.dataLength = 72;
    graphic.data[0] = 0xA5;
    // Code, width and height are little-endian, then a zero byte and a 2-byte data length, then
    // the data from byte 13. 13 + 1536 gives 1549.
    const auto bytes = RecordBytes(graphic);
    EXPECT_EQ(bytes.size(), 1549u);
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 14)),
              (std::vector<std::uint8_t>{0x2D, 0x4E, 3, 0, 0, 0, 64, 0, 0, 0, 0, 72, 0, 0xA5}));
    // The round trip restores every byte of the record, data and all.
    const CharGraphic back = RecordFromBytes(bytes);
    EXPECT_EQ(std::memcmp(&back, &graphic, sizeof graphic), 0);
}

TEST(CharGraphic, DataLengthsFollowTheRowBytesOfTheHeight)
{
    struct Case {
        int width;
        int height;
        int rowBytes;
        int glyphLength;
        int graphicLength;
    };
    // Glyph length is width × RowBytes, and graphic length is three times that. A 70-wide glyph
    // keeps its width but its data stops at 64 columns: 64 × 8 = 512 bytes.
    for (const Case c : {Case{3, 64, 8, 24, 72}, Case{5, 10, 2, 10, 30}, Case{64, 64, 8, 512, 1536}, Case{70, 64, 8, 512, 1536}}) {
        SCOPED_TRACE(testing::Message() << c.width << "×" << c.height);
        const Surface ink = InkPicture(c.width, c.height, {});
        CharGlyph glyph;
        GlyphFromInk(ink, ink.Bounds(), glyph);
        // One byte per eight rows, rounded up: 10 rows take 2.
        EXPECT_EQ(RowBytes(c.height), c.rowBytes);
        // A packed record's fields are compared as copies: a reference to one may be misaligned.
        EXPECT_EQ(int{glyph.width}, c.width);
        EXPECT_EQ(int{glyph.height}, c.height);
        EXPECT_EQ(int{glyph.dataLength}, c.glyphLength);
        EXPECT_EQ(int{GlyphToGraphic(glyph, LedPalette[1], LedPalette[0]).dataLength}, c.graphicLength);
    }
}

TEST(CharGraphic, InkIsPackedColumnsFromTheRightRowsFromTheBottomLowestRowInTheTopBit)
{
    // 5 × 10: rowBytes 2. Bottom-right pixel is slot 7, the top row of the right column slot 14, the
    // bottom of the second column from the right slot 23.
    const Surface ink = InkPicture(5, 10, {{4, 9}, {4, 0}, {3, 9}});
    CharGlyph glyph;
    GlyphFromInk(ink, ink.Bounds(), glyph);
    EXPECT_EQ(PixelSlot(0, 0, 2), 7);
    EXPECT_EQ(PixelSlot(0, 9, 2), 14);
    EXPECT_EQ(PixelSlot(1, 0, 2), 23);
    // Within a byte the lowest row takes bit 7. (4, 9), the bottom-right pixel, is slot 7, bit 7
    // of byte 0. (4, 0) is row 9, slot 14, bit 6 of byte 1. (3, 9) is slot 16 + 7 = 23, bit 7 of
    // byte 2.
    EXPECT_EQ(glyph.bits[0], 0x80);
    EXPECT_EQ(glyph.bits[1], 0x40);
    EXPECT_EQ(glyph.bits[2], 0x80);
    for (int b = 3; b < kGlyphDataBytes; ++b)
        ASSERT_EQ(glyph.bits[static_cast<std::size_t>(b)], 0) << b;

    // Ink takes the first colour and blank slots the second.
    const CharGraphic graphic = GlyphToGraphic(glyph, LedPalette[6], LedPalette[1]);
    // Slot 7 is cyan (6 = 0b110), slot 6 the red background (1 = 0b001).
    EXPECT_FALSE(Bit(graphic.data, 21));
    EXPECT_TRUE(Bit(graphic.data, 22));
    EXPECT_TRUE(Bit(graphic.data, 23));
    EXPECT_TRUE(Bit(graphic.data, 18));
    EXPECT_FALSE(Bit(graphic.data, 19));
    EXPECT_FALSE(Bit(graphic.data, 20));
}

TEST(CharGraphic, SlotsBeyondTheStoredOnesAreDropped)
{
    // 65 columns of 64 rows: the left-most column has no slots.
    Surface ink = InkPicture(65, 64, {});
    // Ink only in the column that has no slot is dropped, so no bit is set.
    ink.FillRect({0, 0, 1, 64}, kBlack);
    CharGlyph glyph;
    GlyphFromInk(ink, ink.Bounds(), glyph);
    EXPECT_EQ(int{glyph.dataLength}, 512);
    for (const std::uint8_t byte : glyph.bits)
        ASSERT_EQ(byte, 0);
}

TEST(CharGraphic, TheCropKeepsTheCellsRowsAndTrimsBlankOuterColumns)
{
    struct Case {
        const char* what;
        int cx;
        int cy;
        std::vector<Point> ink;
        Rect kept;
    };
    // Rects are left, top, right, bottom, the last two exclusive. Of too many rows, 64 are kept,
    // starting one row down only when the top row is blank. Of too many columns, blank outer ones
    // are trimmed, the right one first, but never inked ones, so a kept rect may be wider than 64.
    const std::vector<Case> cases = {
        {"fits the cell", 20, 60, {{0, 0}}, {0, 0, 20, 60}},
        {"taller, blank top row", 20, 70, {{5, 1}}, {0, 1, 20, 65}},
        {"taller, inked top row", 20, 70, {{5, 0}}, {0, 0, 20, 64}},
        {"one column wider, both sides blank", 65, 30, {{10, 10}}, {0, 0, 64, 30}},
        {"two columns wider, both sides blank", 66, 30, {{10, 10}}, {1, 0, 65, 30}},
        {"wider, only the left blank", 66, 30, {{65, 3}}, {1, 0, 66, 30}},
        {"wider, neither blank", 66, 30, {{0, 3}, {65, 3}}, {0, 0, 66, 30}},
        // Ink in a row the crop drops does not keep a column.
        {"wider and taller, ink only below the kept rows", 66, 70, {{0, 66}, {65, 66}}, {1, 1, 65, 65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface ink(c.cx, c.cy, kWhite);
        for (const Point p : c.ink)
            ink.SetPixel(p.x, p.y, kBlack);
        EXPECT_EQ(GlyphCropRect(ink, c.cx, c.cy, 64, 64, 0), c.kept);
    }
    // The extra columns of the small cell are blank columns on the right.
    const Surface ink = InkPicture(5, 7, {{0, 0}});
    // With the last argument 1, the 5-column cell yields a 6-column rect.
    EXPECT_EQ(GlyphCropRect(ink, 5, 7, 5, 7, 1), (Rect{0, 0, 6, 7}));
}

TEST(CharGraphic, ColoursAreReadBackChannelByChannelFromHalfBright)
{
    // Each channel counts as on from 128 up: 128, 127, 128 gives red and blue, magenta (5). 127,
    // 255, 0 gives green, and 200 in all three gives white.
    Surface cell(2, 3, RGB(128, 127, 128));
    cell.SetPixel(1, 2, RGB(127, 255, 0));
    cell.SetPixel(0, 0, RGB(200, 200, 200));
    CharGraphic graphic;
    graphic.width = 2;
    graphic.height = 3;
    graphic.dataLength = 6;
    ReadCellColours(cell, cell.Bounds(), std::span(graphic.data).first(graphic.dataLength));

    Surface drawn(2, 3, RGB(1, 2, 3));
    // RGB(1, 2, 3) is no palette colour, so every slot is drawn.
    DrawGraphic(graphic, drawn, 0, 0, RGB(1, 2, 3));
    EXPECT_TRUE(SamePixels(drawn, PictureFromArt({"wf", "ff", "fg"}, {{'w', LedPalette[7]}, {'f', LedPalette[5]},
                                                                       {'g', LedPalette[2]}})));
}

TEST(CharGraphic, DrawingLeavesOutTheBackgroundAndStaysInsideTheTarget)
{
    // Three columns of two rows take one byte of rows each: 3 × 8 slots × 3 bits = 9 bytes.
    const Surface picture = PictureFromArt({"rb.", "..w"}, {{'r', LedPalette[1]}, {'b', LedPalette[4]},
                                                            {'w', LedPalette[7]}});
    CharGraphic graphic;
    graphic.width = 3;
    graphic.height = 2;
    graphic.dataLength = 9;
    ReadCellColours(picture, picture.Bounds(), std::span(graphic.data).first(9));

    Surface onGreen(5, 4, LedPalette[2]);
    // The '.' cells come out as the green beneath them, so they read as LedPalette[0], the
    // background left out.
    DrawGraphic(graphic, onGreen, 1, 1, LedPalette[0]);
    EXPECT_TRUE(SamePixels(onGreen, PictureFromArt({"ggggg", "grbgg", "gggwg", "ggggg"},
                                                   {{'g', LedPalette[2]}, {'r', LedPalette[1]},
                                                    {'b', LedPalette[4]}, {'w', LedPalette[7]}})));

    // Everything of the background colour: nothing changes.
    Surface untouched(5, 4, LedPalette[2]);
    CharGraphic black = graphic;
    black.data.fill(0);
    DrawGraphic(black, untouched, 0, 0, LedPalette[0]);
    EXPECT_TRUE(SamePixels(untouched, Surface(5, 4, LedPalette[2])));

    // The target's size limits the columns and rows drawn, counted from the top left.
    Surface limited(3, 2, LedPalette[2]);
    // The rect of one column and one row lets only the top-left red through; the blue beside it
    // and the white below stay green.
    DrawGraphicBits(3, limited, {0, 0, 1, 1}, 2, std::span(graphic.data).first(9), LedPalette[0]);
    EXPECT_EQ(limited.Pixel(0, 0), LedPalette[1]);
    EXPECT_EQ(limited.Pixel(1, 0), LedPalette[2]);
    EXPECT_EQ(limited.Pixel(2, 1), LedPalette[2]);
}

TEST(CharGraphic, ALyingRecordIsRefusedAndDrawingItStaysOnTheSurface)
{
    CharGraphic graphic;
    graphic.width = 3;
    graphic.height = 64;
    graphic.dataLength = 72;
    EXPECT_TRUE(IsDrawableRecord(graphic, 512, kMaxCellHeight));
    // Refused in turn: no or negative width, wider than 512, no height, taller than 70, data
    // longer than the record's 1536 bytes, and sizes at INT_MAX.
    for (auto [width, height, length] : {std::tuple{0, 64, 72}, {-3, 64, 72}, {513, 64, 72}, {3, 0, 72},
                                         {3, 71, 72}, {3, 64, 1537}, {INT_MAX, INT_MAX, 65535}}) {
        CharGraphic lying = graphic;
        lying.width = width;
        lying.height = height;
        lying.dataLength = static_cast<std::uint16_t>(length);
        EXPECT_FALSE(IsDrawableRecord(lying, 512, kMaxCellHeight)) << width << " " << height << " " << length;
    }
    graphic.width = INT_MAX;
    graphic.height = INT_MAX;
    graphic.data.fill(0xFF);
    Surface small(4, 4, LedPalette[0]);
    // A record refused above draws nothing: the all-white data leaves the black surface as it was.
    DrawGraphic(graphic, small, -2, -2, LedPalette[0]);
    EXPECT_TRUE(SamePixels(small, Surface(4, 4, LedPalette[0])));
}

TEST(CellFormat, TheInputWindowsRowAndTheLargestSizes)
{
    const CellFormat& input = CellFormatRow(kInputCellFormat);
    EXPECT_EQ(input.cellHeight, 64);
    EXPECT_EQ(input.maxLineWidth, 512);
    EXPECT_EQ(CellFormatRow(7).cellWidth, 5);
    // An index out of range still yields a row, here one with a line width of 108.
    EXPECT_EQ(CellFormatRow(-1).maxLineWidth, 108);
    EXPECT_EQ(kMaxLineWidth, 512);
    EXPECT_EQ(kMaxCellHeight, 70);
}

} // namespace
