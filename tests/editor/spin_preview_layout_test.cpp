#include "editor/spin_preview_layout.h"

#include "editor/cell_lookup.h"
#include "editor/disc_geometry.h"
#include "model/led_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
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

struct Lit {
    int row;
    int column;
    std::size_t colour;
};

TEST(SpinPreviewRender, ALitLedShowsItsColourOverItsWholeSpotAndBlackBetweenTheRings)
{
    // Large enough that a pixel half a ring from a spot is well clear of it.
    const SpinPreviewLayout layout(QSize(1200, 1200));
    std::vector<COLORREF> colours(kScreenPixels, LedPalette[kPaletteBlack]);
    const Lit lit[] = {{0, 0, 1}, {0, 64, 2}, {3, 128, 3}, {10, 200, 4}, {20, 33, 5}, {31, 250, 6}, {16, 100, 7}};
    for (const Lit& l : lit)
        colours[static_cast<std::size_t>(PixelNumber(l.row, l.column))] = LedPalette[l.colour];
    const QImage picture = Rendered(layout, colours);

    const double inside = layout.SpotRadius() - 1;
    for (const Lit& l : lit) {
        const QPointF spot = layout.SpotCentre(l.row, l.column);
        const QRgb colour = Rgb(LedPalette[l.colour]);
        EXPECT_EQ(picture.pixel(PixelAt(spot)), colour) << l.row << ", " << l.column;
        // A whole round spot, also where the ring's columns are far narrower than it.
        for (const QPointF offset : {QPointF(inside, 0), QPointF(-inside, 0), QPointF(0, inside), QPointF(0, -inside)})
            EXPECT_EQ(picture.pixel(PixelAt(spot + offset)), colour) << l.row << ", " << l.column;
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

TEST(SpinPreviewRender, OverlappingSpotsOfAnInnerRingShowTheBrighterOfEachColour)
{
    const SpinPreviewLayout layout(QSize(600, 600));
    std::vector<COLORREF> colours(kScreenPixels, LedPalette[kPaletteBlack]);
    colours[static_cast<std::size_t>(PixelNumber(31, 10))] = LedPalette[1];  // red
    colours[static_cast<std::size_t>(PixelNumber(31, 11))] = LedPalette[2];  // green beside it
    const QImage picture = Rendered(layout, colours);
    const QPointF between = (layout.SpotCentre(31, 10) + layout.SpotCentre(31, 11)) / 2;
    EXPECT_EQ(picture.pixel(PixelAt(between)), qRgb(255, 255, 0));
}

TEST(SpinPreviewRender, EveryLedColourShowsExactlyAndASpotsEdgeFadesToBlackInItsOwnHue)
{
    const SpinPreviewLayout layout(QSize(300, 200));
    for (std::size_t index = 0; index < LedPalette.size(); ++index) {
        const QImage picture = Rendered(layout, std::vector<COLORREF>(kScreenPixels, LedPalette[index]));
        const QPointF spot = layout.SpotCentre(0, 32);
        EXPECT_EQ(picture.pixel(PixelAt(spot)), Rgb(LedPalette[index])) << index;
        const QColor edge = QColor::fromRgb(picture.pixel(PixelAt(Outward(layout, spot, layout.SpotRadius()))));
        const int level = std::max({edge.red(), edge.green(), edge.blue()});
        if (index != kPaletteBlack) {
            EXPECT_GT(level, 0) << index;
            EXPECT_LT(level, 255) << index;
        }
        EXPECT_EQ(edge.red(), GetRValue(LedPalette[index]) ? level : 0) << index;
        EXPECT_EQ(edge.green(), GetGValue(LedPalette[index]) ? level : 0) << index;
        EXPECT_EQ(edge.blue(), GetBValue(LedPalette[index]) ? level : 0) << index;
    }
}

TEST(SpinPreviewRender, AnEmptySizeGivesAnEmptyPicture)
{
    EXPECT_TRUE(Rendered(SpinPreviewLayout(), std::vector<COLORREF>(kScreenPixels, LedPalette[1])).isNull());
}

} // namespace
