#include "editor/spin_preview_layout.h"

#include "editor/cell_lookup.h"
#include "editor/disc_geometry.h"
#include "model/led_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The editor's disc at its largest zoom, and the preview's picture of the same size.
class SpinPreviewLayoutTest : public testing::Test {
protected:
    DiscGeometry geometry{kMaxZoom};
    SpinPreviewLayout layout{QSize(geometry.CanvasWidth(), geometry.CanvasWidth())};

    // A point of the preview's picture where it lies on the editor's canvas: the two discs laid
    // one over the other, centre on centre, rim on rim.
    QPointF OnCanvas(QPointF point) const
    {
        const double scale = geometry.OuterRadius() / layout.OuterRadius();
        const Point centre = geometry.Centre();
        return {centre.x + (point.x() - layout.Centre().x()) * scale, centre.y + (point.y() - layout.Centre().y()) * scale};
    }
    double DistanceFromCentre(QPointF point) const
    {
        return std::hypot(point.x() - layout.Centre().x(), point.y() - layout.Centre().y());
    }
};

TEST_F(SpinPreviewLayoutTest, EverySpotLiesInItsOwnCellOfTheEditorsDisc)
{
    // Where a cell is at least four pixels across, the spot's centre rounded to a pixel must still
    // be inside it; the innermost rings are narrower than that and are checked by their radius.
    for (int row = 0; row < kScreenRows; ++row) {
        const double middle = geometry.OuterRadius() - (row + 0.5) * geometry.RingWidth();
        const bool wideCells = 2 * M_PI * middle / kScreenColumns >= 4;
        for (int column = 0; column < kScreenColumns; ++column) {
            const QPointF spot = OnCanvas(layout.SpotCentre(row, column));
            const Point pixel{static_cast<int>(std::lround(spot.x())), static_cast<int>(std::lround(spot.y()))};
            const PolarPosition polar = PolarOfPoint(geometry, pixel);
            ASSERT_EQ(static_cast<int>(polar.ring), row) << row << ", " << column;
            if (wideCells)
                ASSERT_TRUE(PointInCell(geometry, pixel, row, column)) << row << ", " << column;
            else
                ASSERT_NEAR(polar.column, column + 0.5, 0.95) << row << ", " << column;
        }
    }
}

TEST_F(SpinPreviewLayoutTest, RingsLieHalfwayAcrossTheEditorsRingsWithTheHoleInTheMiddle)
{
    const double scale = layout.OuterRadius() / geometry.OuterRadius();
    for (int row = 0; row < kScreenRows; ++row) {
        const double outerEdge = (geometry.OuterRadius() - row * geometry.RingWidth()) * scale;
        const double innerEdge = (geometry.OuterRadius() - (row + 1) * geometry.RingWidth()) * scale;
        for (int column : {0, 77, 255})
            EXPECT_NEAR(DistanceFromCentre(layout.SpotCentre(row, column)), (outerEdge + innerEdge) / 2, 1e-9) << row;
    }
    EXPECT_NEAR(layout.InnerRadius(), geometry.InnerRadius() * scale, 1e-9);
    EXPECT_LT(layout.SpotRadius(), layout.RingPitch() / 2) << "black between the rings";
}

TEST_F(SpinPreviewLayoutTest, ColumnZeroPointsDownAndTheColumnsGoOnClockwise)
{
    struct Case {
        int column;
        double dx;  // the direction of the column's middle, on a picture whose y grows downward
        double dy;
    };
    const double half = M_PI / kScreenColumns;  // half a column's angle
    const Case cases[] = {
        {0, -std::sin(half), std::cos(half)},
        {64, -std::cos(half), -std::sin(half)},
        {128, std::sin(half), -std::cos(half)},
        {192, std::cos(half), std::sin(half)},
    };
    for (const Case& c : cases) {
        const QPointF spot = layout.SpotCentre(0, c.column);
        const double radius = DistanceFromCentre(spot);
        EXPECT_NEAR((spot.x() - layout.Centre().x()) / radius, c.dx, 1e-9) << c.column;
        EXPECT_NEAR((spot.y() - layout.Centre().y()) / radius, c.dy, 1e-9) << c.column;
    }
    // Clockwise on the screen: each column turns right-handed from the one before it (y down).
    for (int column = 0; column < kScreenColumns; ++column) {
        const QPointF a = layout.SpotCentre(5, column) - layout.Centre();
        const QPointF b = layout.SpotCentre(5, (column + 1) % kScreenColumns) - layout.Centre();
        ASSERT_GT(a.x() * b.y() - a.y() * b.x(), 0) << column;
    }
}

QRgb Rgb(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QPoint PixelAt(QPointF point)
{
    return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

QImage Rendered(const SpinPreviewLayout& layout, const std::vector<COLORREF>& colours)
{
    QImage picture;
    layout.Render(std::span<const COLORREF, kScreenPixels>(colours.data(), kScreenPixels), picture);
    EXPECT_EQ(picture.size(), layout.Size());
    return picture;
}

// The point `distance` pixels outward of `point`, away from the centre.
QPointF Outward(const SpinPreviewLayout& layout, QPointF point, double distance)
{
    const QPointF away = point - layout.Centre();
    return point + away * (distance / std::hypot(away.x(), away.y()));
}

// Palette indices: bit 0 red, bit 1 green, bit 2 blue.
constexpr std::size_t kBlueIndex = 4;
constexpr std::size_t kCyanIndex = 6;

struct Lit {
    int row;
    int column;
    std::size_t colour;
};

std::vector<COLORREF> Dark()
{
    return std::vector<COLORREF>(kScreenPixels, LedPalette[kPaletteBlack]);
}

void LightRing(std::vector<COLORREF>& colours, int row, COLORREF colour)
{
    for (int column = 0; column < kScreenColumns; ++column)
        colours[static_cast<std::size_t>(PixelNumber(row, column))] = colour;
}

// Each of red, green and blue added up over the whole picture.
std::array<double, 3> LightOf(const QImage& picture)
{
    std::array<double, 3> sum{};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
        }
    return sum;
}

TEST(SpinPreviewRender, ALitLedShowsItsColourAtItsMiddleAndBlackBetweenTheRings)
{
    // Large enough that a pixel half a ring from a spot is well clear of it.
    const SpinPreviewLayout layout(QSize(1200, 1200));
    std::vector<COLORREF> colours = Dark();
    // Down to the middle rings, where a column is still wider than a spot's radius.
    const Lit lit[] = {{0, 0, 1}, {0, 64, 2}, {1, 128, 3}, {10, 200, 4}, {14, 100, 7}, {20, 33, 5}, {31, 250, 6}};
    for (const Lit& l : lit)
        colours[static_cast<std::size_t>(PixelNumber(l.row, l.column))] = LedPalette[l.colour];
    const QImage picture = Rendered(layout, colours);

    const double inside = layout.SpotRadius() - 1;
    for (const Lit& l : lit) {
        const QPointF spot = layout.SpotCentre(l.row, l.column);
        const QRgb colour = Rgb(LedPalette[l.colour]);
        if (l.row <= 14) {
            EXPECT_EQ(picture.pixel(PixelAt(spot)), colour) << l.row << ", " << l.column;
        }
        // A whole round spot on the outermost rings, where the spots of a ring stay well apart.
        if (l.row <= 1) {
            for (const QPointF offset : {QPointF(inside, 0), QPointF(-inside, 0), QPointF(0, inside), QPointF(0, -inside)})
                EXPECT_EQ(picture.pixel(PixelAt(spot + offset)), colour) << l.row << ", " << l.column;
        }
        // Half a ring pitch outward and inward of the spot lies the black between the rings.
        EXPECT_EQ(picture.pixel(PixelAt(Outward(layout, spot, layout.RingPitch() / 2))), qRgb(0, 0, 0)) << l.row;
        EXPECT_EQ(picture.pixel(PixelAt(Outward(layout, spot, -layout.RingPitch() / 2))), qRgb(0, 0, 0)) << l.row;
    }
    // The next LED of the outer ring is dark, and so are the hole, the margin and the corners.
    EXPECT_EQ(picture.pixel(PixelAt(layout.SpotCentre(0, 1))), qRgb(0, 0, 0));
    const int hole = static_cast<int>(layout.InnerRadius()) - 2;
    for (const QPoint dark : {QPoint(600, 600), QPoint(600, 600 + hole), QPoint(0, 0), QPoint(1199, 600), QPoint(600, 1199)})
        EXPECT_EQ(picture.pixel(dark), qRgb(0, 0, 0)) << dark.x() << ", " << dark.y();
}

// The blade lights an LED for one column's time of a turn. Towards the middle, where a spot is wider
// than a column, that light is spread over the spots of several columns, never brightened: one LED
// gives a 256th of the light of its whole ring lit, in its own hue only.
TEST(SpinPreviewRender, ALoneLedGivesItsShareOfTheTurnsLightInItsOwnHue)
{
    const SpinPreviewLayout layout(QSize(600, 600));
    for (const Lit& l : {Lit{0, 40, kPaletteRed}, Lit{10, 7, kCyanIndex}, Lit{20, 99, kPaletteWhite}, Lit{31, 250, kBlueIndex}}) {
        const COLORREF colour = LedPalette[l.colour];
        std::vector<COLORREF> ring = Dark();
        LightRing(ring, l.row, colour);
        std::vector<COLORREF> lone = Dark();
        lone[static_cast<std::size_t>(PixelNumber(l.row, l.column))] = colour;
        const QImage picture = Rendered(layout, lone);

        const std::array<double, 3> loneLight = LightOf(picture);
        const std::array<double, 3> ringLight = LightOf(Rendered(layout, ring));
        const int levels[] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
        for (std::size_t channel = 0; channel < 3; ++channel)
            if (levels[channel] == 0) {
                EXPECT_EQ(loneLight[channel], 0) << l.row;
            } else {
                EXPECT_NEAR(loneLight[channel] / ringLight[channel], 1.0 / kScreenColumns, 0.03 / kScreenColumns) << l.row;
            }
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                ASSERT_LE(qRed(pixel), levels[0]);
                ASSERT_LE(qGreen(pixel), levels[1]);
                ASSERT_LE(qBlue(pixel), levels[2]);
            }
    }
}

// A dithered picture: red and blue LEDs side by side in every ring. Where their spots overlap the
// eye sees their average, a dim purple, never a bright magenta that no LED shows.
TEST(SpinPreviewRender, RedAndBlueSideBySideNeverShowBrighterThanEither)
{
    const SpinPreviewLayout layout(QSize(600, 600));
    std::vector<COLORREF> colours(kScreenPixels);
    for (int led = 0; led < kScreenPixels; ++led)
        colours[static_cast<std::size_t>(led)] = LedPalette[(PixelColumn(led) + PixelRow(led)) % 2 ? kBlueIndex : kPaletteRed];
    const QImage picture = Rendered(layout, colours);
    bool mixed = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            ASSERT_FALSE(qRed(pixel) > 127 && qBlue(pixel) > 127) << x << ", " << y;
            ASSERT_EQ(qGreen(pixel), 0);
            mixed = mixed || (qRed(pixel) > 50 && qBlue(pixel) > 50);
        }
    EXPECT_TRUE(mixed) << "the inner rings show the mixture";
    // The outer ring's spots stay apart and keep their own colours.
    EXPECT_EQ(picture.pixel(PixelAt(layout.SpotCentre(0, 0))), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(PixelAt(layout.SpotCentre(0, 1))), qRgb(0, 0, 255));
}

TEST(SpinPreviewRender, ASolidRingShowsItsColourExactlyAndNothingElse)
{
    const SpinPreviewLayout layout(QSize(600, 600));
    std::vector<COLORREF> colours = Dark();
    for (int row : {0, 15, 31})
        LightRing(colours, row, LedPalette[kPaletteRed]);
    const QImage picture = Rendered(layout, colours);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y) & 0xFFFFu, 0u) << x << ", " << y;
    for (int row : {0, 15, 31})
        for (int column = 0; column < kScreenColumns; ++column)
            ASSERT_EQ(picture.pixel(PixelAt(layout.SpotCentre(row, column))), qRgb(255, 0, 0)) << row << ", " << column;
}

// Also in the smallest picture the window shows, where a pixel lies under the spots of many LEDs.
TEST(SpinPreviewRender, EveryLedColourShowsExactlyAndASpotsEdgeFadesToBlackInItsOwnHue)
{
    for (const QSize size : {QSize(300, 200), QSize(160, 160)}) {
        const SpinPreviewLayout layout(size);
        for (std::size_t index = 0; index < LedPalette.size(); ++index) {
            const QImage picture = Rendered(layout, std::vector<COLORREF>(kScreenPixels, LedPalette[index]));
            for (int row : {0, 31}) {
                const QPointF spot = layout.SpotCentre(row, 32);
                EXPECT_EQ(picture.pixel(PixelAt(spot)), Rgb(LedPalette[index])) << index << ", " << row;
            }
            const QPointF spot = layout.SpotCentre(0, 32);
            const QColor edge = QColor::fromRgb(picture.pixel(PixelAt(Outward(layout, spot, layout.SpotRadius()))));
            const int level = std::max({edge.red(), edge.green(), edge.blue()});
            if (index != kPaletteBlack) {
                EXPECT_GT(level, 0) << index;
                EXPECT_LT(level, 255) << index;
            }
            EXPECT_EQ(edge.red(), GetRValue(LedPalette[index]) ? level : 0) << index;
            EXPECT_EQ(edge.green(), GetGValue(LedPalette[index]) ? level : 0) << index;
            EXPECT_EQ(edge.blue(), GetBValue(LedPalette[index]) ? level : 0) << index;
            // No colour runs into another, however many spots a pixel adds up.
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    ASSERT_LE(qRed(pixel), GetRValue(LedPalette[index])) << index;
                    ASSERT_LE(qGreen(pixel), GetGValue(LedPalette[index])) << index;
                    ASSERT_LE(qBlue(pixel), GetBValue(LedPalette[index])) << index;
                }
        }
    }
}

TEST(SpinPreviewRender, AnEmptySizeGivesAnEmptyPicture)
{
    EXPECT_TRUE(Rendered(SpinPreviewLayout(), std::vector<COLORREF>(kScreenPixels, LedPalette[1])).isNull());
}

} // namespace
