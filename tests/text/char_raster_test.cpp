#include "text/char_raster.h"

#include "text/cell_format.h"
#include "text/test_font.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <bit>

namespace {

TEST(PointsToPixels, RoundsToNearestThenDownToEvenWithAMinimumOfTwo)
{
    EXPECT_EQ(PointsToPixels(9, 96), (FontPixels{6, 12}));
    EXPECT_EQ(PointsToPixels(1, 96), (FontPixels{1, 2}));
    EXPECT_EQ(PointsToPixels(13, 96), (FontPixels{8, 16}));
    EXPECT_EQ(PointsToPixels(48, 96), (FontPixels{32, 64}));
    EXPECT_EQ(PointsToPixels(9, 120), (FontPixels{7, 14}));
}

TEST(PointsToPixels, TheScreenResolutionIsReadOnce)
{
    const int pixelsPerInch = ScreenPixelsPerInch();
    EXPECT_GT(pixelsPerInch, 0);
    EXPECT_EQ(ScreenPixelsPerInch(), pixelsPerInch);
    EXPECT_EQ(PointsToPixels(20), PointsToPixels(20, pixelsPerInch));
}

TEST(CreateTextFont, PixelHeightStyleAndNoAntialiasing)
{
    const QFont font = CreateTextFont(TestFontFamily(), 13, kTextFontBold | kTextFontItalic);
    EXPECT_EQ(font.pixelSize(), PointsToPixels(13).height);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
    EXPECT_EQ(font.family(), TestFontFamily());
    const QFont plain = CreateTextFont(TestFontFamily(), 13, 0);
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());
}

TEST(RasterizeChar, AGlyphIsItsAdvanceWideAndTheFontsHeightHighWithInk)
{
    QFont font = TestFont();
    font.setPixelSize(20);
    CharGlyph glyph;
    ASSERT_TRUE(RasterizeChar(font, kInputCellFormat, u'W', glyph));
    const QFontMetrics metrics(font);
    // A packed record's fields are compared as copies: a reference to one may be misaligned.
    EXPECT_EQ(char16_t{glyph.code}, u'W');
    EXPECT_EQ(int{glyph.height}, metrics.height());
    EXPECT_EQ(int{glyph.width}, metrics.horizontalAdvance(QChar(u'W')));
    EXPECT_EQ(int{glyph.dataLength}, RowBytes(glyph.height) * glyph.width);
    int inked = 0;
    for (const std::uint8_t byte : glyph.bits)
        inked += std::popcount(byte);
    EXPECT_GT(inked, 20);

    // A space has an advance and no ink.
    ASSERT_TRUE(RasterizeChar(font, kInputCellFormat, u' ', glyph));
    EXPECT_GT(int{glyph.width}, 0);
    for (const std::uint8_t byte : glyph.bits)
        ASSERT_EQ(byte, 0);
}

TEST(RasterizeChar, ALargeFontKeepsTheCellsRows)
{
    QFont font = TestFont();
    font.setPixelSize(64);
    ASSERT_GT(QFontMetrics(font).height(), 64);
    CharGlyph glyph;
    ASSERT_TRUE(RasterizeChar(font, kInputCellFormat, u'g', glyph));
    EXPECT_EQ(int{glyph.height}, 64);
}

TEST(RasterizeChar, HalfASurrogatePairOrAUnitWithoutAdvanceFailsWritingNothing)
{
    const QFont font = TestFont();
    for (const char16_t code : {char16_t{0xD83D}, char16_t{0xDE00}, char16_t{0x200B}}) {
        CharGlyph glyph;
        glyph.width = 77;
        EXPECT_FALSE(RasterizeChar(font, kInputCellFormat, code, glyph)) << int(code);
        EXPECT_EQ(int{glyph.width}, 77);
    }
}

} // namespace
