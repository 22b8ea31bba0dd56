#include "text/char_raster.h"

#include "platform/surface.h"
#include "text/cell_format.h"

#include <QColor>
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

// Characters whose ink reaches furthest above and below the line in Latin and Chinese text.
constexpr char16_t kReachingChars[] = u"gjpqyQ|()[]{}中国";

QFont AtPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

int CellOf(const QFont& font)
{
    return QFontMetrics(font).height();
}

// Whether the reaching characters, drawn as a glyph is drawn (the baseline at the ascent), keep
// all their ink in the rows of the font's cell, 0 .. ascent + descent − 1.
bool InkStaysInCell(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString text = QString::fromUtf16(kReachingChars);
    const int cell = metrics.height();
    const int margin = std::max(cell, 1);
    QImage work(metrics.horizontalAdvance(text) + 2 * margin, cell + 2 * margin, QImage::Format_RGB32);
    work.fill(Qt::white);
    {
        QPainter painter(&work);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(margin, margin + metrics.ascent()), text);
    }
    const QRgb white = QColor(Qt::white).rgb();
    for (int y = 0; y < work.height(); ++y) {
        if (y >= margin && y < margin + cell)
            continue;
        const auto* line = reinterpret_cast<const QRgb*>(work.constScanLine(y));
        if (std::any_of(line, line + work.width(), [white](QRgb pixel) { return (pixel | 0xFF000000u) != white; }))
            return false;
    }
    return true;
}

// The largest pixel size at which the font's ascent and descent together fit the cell height and
// the reaching characters keep their ink inside that cell: a face's ink often reaches below its
// em square, so its em size must be smaller than the cell for descenders to land whole.
int CellFillingPixelSize(const QFont& font, int cellHeight)
{
    const int firstCell = CellOf(AtPixelSize(font, cellHeight));
    int pixels = firstCell > 0 ? std::max(1, cellHeight * cellHeight / firstCell) : cellHeight;
    while (pixels < 4 * cellHeight && CellOf(AtPixelSize(font, pixels + 1)) <= cellHeight)
        ++pixels;
    while (pixels > 1 && CellOf(AtPixelSize(font, pixels)) > cellHeight)
        --pixels;
    while (pixels > 1 && !InkStaysInCell(AtPixelSize(font, pixels)))
        --pixels;
    return pixels;
}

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

int ScreenResolution::PixelsPerInch()
{
    if (!m_pixelsPerInch)
        m_pixelsPerInch = m_read();
    return *m_pixelsPerInch;
}

int ScreenPixelsPerInch()
{
    static ScreenResolution screen(ReadScreenPixelsPerInch);
    return screen.PixelsPerInch();
}

QFont CreateTextFont(const QString& face, int points, int style)
{
    QFont font;
    if (!face.isEmpty())
        font.setFamilies({face});
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setWeight(style & kTextFontBold ? QFont::Bold : QFont::Normal);
    font.setItalic((style & kTextFontItalic) != 0);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setPixelSize(CellFillingPixelSize(font, PointsToPixels(points).height));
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
