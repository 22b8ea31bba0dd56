/*
 * Checks the way from a point size and the screen's resolution to a font, and from the font to one
 * character's glyph. PointsToPixels sets the cell size. CreateTextFont makes an unantialiased font
 * that fits that cell, and RasterizeChar draws a character into a CharGlyph. The glyph's bits are
 * compared with ink drawn directly by QPainter at the same size, so that the glyph keeps every ink
 * pixel within its advance.
 */
#include "text/char_raster.h"

#include "text/cell_format.h"
#include "text/test_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <bit>

namespace {

TEST(PointsToPixels, RoundsToNearestThenDownToEvenWithAMinimumOfTwo)
{
    // Height is points × dpi / 72, rounded, then down to even, and width is half of it. 9 pt at 96
    // gives 12, so 6 by 12. 1 pt gives 1.33, raised to the minimum of 2.
    EXPECT_EQ(PointsToPixels(9, 96), (FontPixels{6, 12}));
    EXPECT_EQ(PointsToPixels(1, 96), (FontPixels{1, 2}));
    // 13 pt gives 17.33, rounded to 17, then down to 16.
    EXPECT_EQ(PointsToPixels(13, 96), (FontPixels{8, 16}));
    EXPECT_EQ(PointsToPixels(48, 96), (FontPixels{32, 64}));
    // 9 pt at 120 dpi gives 15, down to 14.
    EXPECT_EQ(PointsToPixels(9, 120), (FontPixels{7, 14}));
}

TEST(PointsToPixels, TheScreenResolutionIsReadOnce)
{
    int reads = 0;
    int screen = 96;
    // The resolution is read once, on first use, and kept; a later change of the screen is not
    // seen.
    ScreenResolution resolution([&] {
        ++reads;
        return screen;
    });
    EXPECT_EQ(reads, 0) << "nothing is read before it is needed";
    EXPECT_EQ(resolution.PixelsPerInch(), 96);
    screen = 144;
    EXPECT_EQ(resolution.PixelsPerInch(), 96);
    EXPECT_EQ(reads, 1);

    const int pixelsPerInch = ScreenPixelsPerInch();
    EXPECT_GT(pixelsPerInch, 0);
    EXPECT_EQ(PointsToPixels(20), PointsToPixels(20, pixelsPerInch));
}

TEST(CreateTextFont, StyleAndNoAntialiasing)
{
    const QFont font = CreateTextFont(TestFontFamily(), 13, kTextFontBold | kTextFontItalic);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    // Text is drawn unantialiased, so each glyph pixel is either ink or not.
    EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
    EXPECT_EQ(font.family(), TestFontFamily());
    const QFont plain = CreateTextFont(TestFontFamily(), 13, 0);
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());
}

// The rows a character's ink takes, counted from the top of the font's cell (the baseline at the
// ascent), and its number of ink pixels within its advance (the glyph's columns), drawn as a glyph
// is drawn with room all around.
struct Ink {
    int top = 0;
    int bottom = 0;
    int pixels = 0;
};

Ink InkOf(const QFont& font, QChar character)
{
    const QFontMetrics metrics(font);
    // A margin of two font heights keeps ink that rises above the ascent or falls below the
    // descent inside the picture.
    const int margin = 2 * metrics.height();
    QImage picture(metrics.horizontalAdvance(character) + 2 * margin, 5 * metrics.height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(margin, margin + metrics.ascent()), QString(character));
    }
    // The top starts past the last row and the bottom at -1, so the first ink pixel sets both.
    // Without ink they stay that way.
    Ink ink{picture.height(), -1, 0};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != QColor(Qt::white).rgb()) {
                ink.top = std::min(ink.top, y - margin);
                ink.bottom = std::max(ink.bottom, y - margin);
                // Only columns within the advance count, as only those become the glyph's columns.
                if (x >= margin && x < margin + metrics.horizontalAdvance(character))
                    ++ink.pixels;
            }
    return ink;
}

int InkBits(const CharGlyph& glyph)
{
    int bits = 0;
    for (const std::uint8_t byte : glyph.bits)
        bits += std::popcount(byte);
    return bits;
}

TEST(CreateTextFont, LettersLandWholeInTheCellWithCapitalsAsTallAsTheFaceMakesThem)
{
    for (const QString& face : {TestFontFamily(), QStringLiteral("DejaVu Serif"), CjkTestFontFamily()}) {
        // The face's own proportion of capital height to ascent plus descent, taken large.
        QFont large(face);
        large.setPixelSize(400);
        // Measured at 400 pixels, so that rounding barely changes the share.
        const double capShare = double(QFontMetrics(large).capHeight()) / QFontMetrics(large).height();
        for (const int points : {12, 24, 48}) {
            // At 96 dpi, 12 pt gives a 16-row cell.
            const int cell = PointsToPixels(points).height;
            const QFont font = CreateTextFont(face, points, 0);
            SCOPED_TRACE(face.toStdString() + " at " + std::to_string(points) + " pt");
            EXPECT_LE(QFontMetrics(font).height(), cell);
            for (const char16_t code : u"gypjQ中国") {
                // The literal's loop also reaches its terminating zero.
                if (code == 0)
                    continue;
                const Ink ink = InkOf(font, QChar(code));
                EXPECT_GE(ink.top, 0) << int(code);
                // Descenders such as g, y, p and j, and the CJK characters, must stay within the
                // cell's rows.
                EXPECT_LT(ink.bottom, cell) << int(code);
                CharGlyph glyph;
                ASSERT_TRUE(RasterizeChar(font, kInputCellFormat, code, glyph));
                EXPECT_EQ(InkBits(glyph), ink.pixels) << "the glyph keeps all the ink of " << int(code);
            }
            const Ink capital = InkOf(font, QChar(u'H'));
            // The capital H must be within 1.5 pixels of the face's share of the cell: 16 × 0.7
            // would be 11.2.
            EXPECT_NEAR(capital.bottom - capital.top + 1, capShare * cell, 1.5);
        }
    }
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
    // Each column takes RowBytes(height) bytes.
    EXPECT_EQ(int{glyph.dataLength}, RowBytes(glyph.height) * glyph.width);
    int inked = 0;
    for (const std::uint8_t byte : glyph.bits)
        inked += std::popcount(byte);
    EXPECT_GT(inked, 20);

    // A space has an advance and no ink.
    ASSERT_TRUE(RasterizeChar(font, kInputCellFormat, u' ', glyph));
    // A space still yields a glyph, as its advance is wider than zero.
    EXPECT_GT(int{glyph.width}, 0);
    for (const std::uint8_t byte : glyph.bits)
        ASSERT_EQ(byte, 0);
}

TEST(RasterizeChar, ALargeFontKeepsTheCellsRows)
{
    QFont font = TestFont();
    font.setPixelSize(64);
    // A 64-pixel font is taller than the input cell's 64 rows, so rows must be dropped.
    ASSERT_GT(QFontMetrics(font).height(), 64);
    CharGlyph glyph;
    ASSERT_TRUE(RasterizeChar(font, kInputCellFormat, u'g', glyph));
    EXPECT_EQ(int{glyph.height}, 64);
}

TEST(RasterizeChar, HalfASurrogatePairOrAUnitWithoutAdvanceFailsWritingNothing)
{
    const QFont font = TestFont();
    // A lone high or low surrogate, and a zero-width space, which has no advance.
    for (const char16_t code : {char16_t{0xD83D}, char16_t{0xDE00}, char16_t{0x200B}}) {
        CharGlyph glyph;
        glyph.width = 77;
        EXPECT_FALSE(RasterizeChar(font, kInputCellFormat, code, glyph)) << int(code);
        // On failure the glyph is left as it was, so the width set before stays 77.
        EXPECT_EQ(int{glyph.width}, 77);
    }
}

} // namespace
