#include "text/char_raster.h"

#include "platform/surface.h"
#include "text/cell_format.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cstdint>

namespace {

// a × b / c rounded to nearest, halves away from zero.
int MulDiv(int a, int b, int c)
{
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t half = c / 2;
    const std::int64_t quotient = product >= 0 ? (product + half) / c : -((-product + half) / c);
    return static_cast<int>(quotient);
}

int ReadScreenPixelsPerInch()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? std::max(1, qRound(screen->logicalDotsPerInchY())) : 96;
}

constexpr COLORREF ColourOf(QRgb pixel) { return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

} // namespace

FontPixels PointsToPixels(int points, int pixelsPerInch)
{
    const int rounded = MulDiv(points, pixelsPerInch, 72);
    const int height = std::max(2, rounded / 2 * 2);
    return {height / 2, height};
}

FontPixels PointsToPixels(int points)
{
    return PointsToPixels(points, ScreenPixelsPerInch());
}

int ScreenPixelsPerInch()
{
    static const int pixelsPerInch = ReadScreenPixelsPerInch();
    return pixelsPerInch;
}

QFont CreateTextFont(const QString& face, int points, int style)
{
    QFont font;
    if (!face.isEmpty())
        font.setFamilies({face});
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPixelSize(PointsToPixels(points).height);
    font.setWeight(style & kTextFontBold ? QFont::Bold : QFont::Normal);
    font.setItalic((style & kTextFontItalic) != 0);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

bool RasterizeChar(const QFont& font, int row, char16_t code, CharGlyph& glyph)
{
    const CellFormat& format = CellFormatRow(row);
    const QChar unit(code);
    if (unit.isSurrogate())
        return false;
    const QFontMetrics metrics(font);
    const int cx = metrics.horizontalAdvance(unit);
    const int cy = metrics.height();
    if (cx <= 0 || cy <= 0)
        return false;

    QImage work(4 * format.cellWidth, 4 * format.cellHeight, QImage::Format_RGB32);
    work.fill(Qt::white);
    {
        QPainter painter(&work);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(0, metrics.ascent()), QString(unit));
    }

    // The part of the picture the glyph can keep, with its colours as the crop and the packing read
    // them; what lies beyond the working picture stays blank.
    const int inkWidth = std::min(cx + format.extraColumns, work.width());
    const int inkHeight = std::min(cy, work.height());
    Surface ink(inkWidth, inkHeight);
    for (int y = 0; y < inkHeight; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(work.constScanLine(y));
        COLORREF* target = ink.Row(y);
        for (int x = 0; x < inkWidth; ++x)
            target[x] = ColourOf(line[x]);
    }

    glyph = CharGlyph{};
    glyph.code = code;
    const Rect kept = GlyphCropRect(ink, cx, cy, format.cellWidth, format.cellHeight, format.extraColumns);
    GlyphFromInk(ink, kept, glyph);
    return true;
}
