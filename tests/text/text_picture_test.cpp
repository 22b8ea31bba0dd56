/*
 * Checks TextComposer::RenderText's effects (inverse, horizontal offset, square mode, clipping at
 * the strip and hollow) and ApplyHollow on its own, comparing surfaces pixel for pixel with
 * SamePixels. Each RenderText case renders a FakeLine with a drawing and a background colour, then
 * compares Output with a hand-made picture that OutputOf places at the top left of the composer's
 * full output size.
 */
#include "platform/surface.h"
#include "text/text_effects.h"
#include "text/text_picture.h"

#include "platform/pixel_expect.h"
#include "text/fake_line.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// The output the composer should give: the picture `inside` of `picture`'s size at the top left,
// background beyond it.
Surface OutputOf(const Surface& inside, COLORREF background)
{
    // Starts from the full output size filled with background, then copies the expected picture
    // over its top left, so a test only has to build the strip or square it cares about.
    Surface out(TextComposer::kSurfaceWidth, TextComposer::kSurfaceHeight, background);
    for (int y = 0; y < inside.Height(); ++y)
        for (int x = 0; x < inside.Width(); ++x)
            out.SetPixel(x, y, inside.Pixel(x, y));
    return out;
}

TEST(RenderText, InverseOfAnEmptyLineIsAllDrawingColour)
{
    TextComposer composer;
    TextSettings settings;
    settings.inverse = true;
    // With no characters, inverse alone turns the whole 256 × 32 strip into the drawing colour.
    composer.RenderText(FakeLine({}, 32), settings, kRed, kBlack);
    EXPECT_TRUE(SamePixels(composer.Output(), OutputOf(Surface(256, 32, kRed), kBlack)));
}

TEST(RenderText, OffsetXLeavesTheLeftColumnsOutOfTheInverse)
{
    TextComposer composer;
    TextSettings settings;
    settings.inverse = true;
    settings.offsetX = 10;
    composer.RenderText(FakeLine({}, 32), settings, kRed, kBlack);
    Surface expected(256, 32, kRed);
    // FillRect takes right and bottom as exclusive, so {0, 0, 10, 32} keeps columns 0 to 9
    // background: the inverse covers only columns 10 to 255.
    expected.FillRect({0, 0, 10, 32}, kBlack);
    EXPECT_TRUE(SamePixels(composer.Output(), OutputOf(expected, kBlack)));
}

TEST(RenderText, SquareTextIsSeventyPixelsSquare)
{
    TextComposer composer;
    TextSettings settings;
    settings.inverse = true;
    // Square mode makes the inverted area 70 × 70 instead of the 256 × 32 strip.
    settings.textMode = kTextSquare;
    composer.RenderText(FakeLine({}, 32), settings, kBlue, kBlack);
    EXPECT_TRUE(SamePixels(composer.Output(), OutputOf(Surface(70, 70, kBlue), kBlack)));
}

TEST(RenderText, TextBelowTheStripIsCutOff)
{
    TextComposer composer;
    TextSettings settings;
    settings.align = kAlignLeft;
    // The one yellow character is 4 pixels wide and taller than the strip; only its first 32 rows
    // appear, in columns 0 to 3.
    composer.RenderText(SameChars(1, 4, 60, kYellow), settings, kRed, kBlack);
    Surface expected(256, 32, kBlack);
    expected.FillRect({0, 0, 4, 32}, kYellow);
    EXPECT_TRUE(SamePixels(composer.Output(), OutputOf(expected, kBlack)));
}

// A 3 × 3 block, centred in the strip at (127, 15), outlined: the ring around it in its colour,
// the block itself background.
TEST(RenderText, HollowLeavesAnOutlineInTheShapesColour)
{
    TextComposer composer;
    TextSettings settings;
    settings.align = kAlignCentre;
    settings.valign = kVAlignCentre;
    settings.hollow = true;
    composer.RenderText(SameChars(1, 3, 3, kYellow), settings, kRed, kBlack);
    Surface expected(256, 32, kBlack);
    // The block covers columns and rows 127 to 129 and 15 to 17; one pixel more on each side gives
    // columns 126 to 130 and rows 14 to 18, hence {126, 14, 131, 19}.
    expected.FillRect({126, 14, 131, 19}, kYellow);
    expected.FillRect({127, 15, 130, 18}, kBlack);
    EXPECT_TRUE(SamePixels(composer.Output(), OutputOf(expected, kBlack)));

    // Hollow first, then inverse: the outline turns background, everything else drawing colour.
    settings.inverse = true;
    // The same composer renders again, and its output is compared with a wholly new picture, so
    // nothing from the first render may remain.
    composer.RenderText(SameChars(1, 3, 3, kYellow), settings, kRed, kBlack);
    Surface inverted(256, 32, kRed);
    inverted.FillRect({126, 14, 131, 19}, kBlack);
    inverted.FillRect({127, 15, 130, 18}, kRed);
    EXPECT_TRUE(SamePixels(composer.Output(), OutputOf(inverted, kBlack)));
}

TEST(ApplyHollow, LaterColumnsWinTheSharedNeighbours)
{
    Surface surface(5, 3, kBlack);
    surface.SetPixel(1, 1, kRed);
    surface.SetPixel(3, 1, kBlue);
    // Column 2 neighbours both the red pixel at (1, 1) and the blue one at (3, 1); the expected
    // picture gives it blue, the colour of the later column, while each shape's own pixel turns
    // background.
    ApplyHollow(surface, {0, 0, 4, 2}, kBlack);
    Surface expected(5, 3, kBlack);
    expected.FillRect({0, 0, 3, 3}, kRed);
    expected.FillRect({2, 0, 5, 3}, kBlue);
    expected.SetPixel(1, 1, kBlack);
    expected.SetPixel(3, 1, kBlack);
    EXPECT_TRUE(SamePixels(surface, expected));
}

// The outline stays inside the rectangle, and the part of a moved rectangle beyond the surface's
// edge counts as background: it outlines nothing along the edge.
TEST(ApplyHollow, StaysInsideTheRectangleAndTheSurface)
{
    Surface surface(6, 4, kBlack);
    surface.SetPixel(1, 1, kRed);
    // The rectangle starts at (1, 1) and runs past the 6 × 4 surface; row 0 and column 0 neighbour
    // the red pixel but lie outside the rectangle, so they stay black.
    ApplyHollow(surface, {1, 1, 9, 9}, kBlack);
    Surface expected(6, 4, kBlack);
    expected.FillRect({1, 1, 3, 3}, kRed);
    expected.SetPixel(1, 1, kBlack);
    EXPECT_TRUE(SamePixels(surface, expected));

    TextComposer composer;
    TextSettings settings;
    settings.hollow = true;
    settings.offsetX = 10;
    composer.RenderText(FakeLine({}, 32), settings, kRed, kBlack);
    // With no text and an offset of 10, the whole 256 × 128 output stays background: the columns
    // the offset leaves empty are not outlined.
    EXPECT_TRUE(SamePixels(composer.Output(), Surface(256, 128, kBlack)));
}

} // namespace
