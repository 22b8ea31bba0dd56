/*
 * Checks how ReducedToLeds maps colours to the LED palette, and how FloatingFromPicture turns a
 * picture into floating content. It crops the picture to at most 800 by 800 pixels, lays it over
 * black where it is transparent, and reduces each pixel to LED colours.
 */
#include "editor/floating_content.h"

#include "model/led_palette.h"
#include "platform/pixel_expect.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(FloatingContent, EveryChannelOfHalfBrightnessOrMoreLightsItsLeds)
{
    struct Case {
        COLORREF colour, leds;
    };
    // Each channel at 128 or more is switched fully on, and at 127 or less switched off. For
    // example, RGB(127, 200, 0) keeps only green.
    for (const Case& c : {Case{RGB(128, 128, 128), LedPalette[7]}, Case{RGB(127, 200, 0), LedPalette[2]},
                          Case{RGB(127, 127, 127), LedPalette[0]}, Case{RGB(255, 0, 128), LedPalette[5]},
                          Case{RGB(129, 255, 1), LedPalette[3]}, Case{0xFF7F7F7Fu, LedPalette[0]}}) {
        EXPECT_EQ(ReducedToLeds(c.colour), c.leds) << ColourText(c.colour);
    }
    // Every palette colour is a fixed point of the reduction.
    for (COLORREF led : LedPalette)
        EXPECT_EQ(ReducedToLeds(led), led);
}

TEST(FloatingContent, APastedPictureKeepsAtMostItsTopLeft800By800Pixels)
{
    QImage picture(1000, 600, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 200));
    // (799, 599) is the last pixel kept, while (800, 0) lies in the cropped-off columns.
    picture.setPixel(799, 599, qRgb(200, 0, 0));
    picture.setPixel(800, 0, qRgb(200, 200, 200));

    const Surface content = FloatingFromPicture(picture);

    ASSERT_EQ(content.Width(), 800);
    ASSERT_EQ(content.Height(), 600);
    EXPECT_EQ(content.Pixel(0, 0), LedPalette[4]);
    EXPECT_EQ(content.Pixel(799, 599), LedPalette[1]);
    EXPECT_EQ(content.Pixel(799, 0), LedPalette[4]);
    EXPECT_EQ(FloatingFromPicture(QImage(900, 1200, QImage::Format_RGB32)).Height(), 800);
}

TEST(FloatingContent, APastedPictureIsLaidOverBlackWhereItIsTransparent)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 255, 0, 0));
    picture.setPixel(1, 0, qRgba(255, 255, 0, 128));
    picture.setPixel(2, 0, qRgba(255, 255, 0, 100));

    // Over black, yellow at alpha 128 keeps channels around half and stays lit, while at alpha 100
    // it falls below half and goes black.
    EXPECT_TRUE(SamePixels(FloatingFromPicture(picture), PictureFromArt({".y."}, {{'y', LedPalette[3]}})));
    EXPECT_EQ(FloatingFromPicture(QImage()).Width(), 0);
}

} // namespace
