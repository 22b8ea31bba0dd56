/*
 * Tests Surface, a picture of COLORREF pixels. Pixels off the picture read as CLR_INVALID and
 * ignore writes. A negative width becomes zero, and Reset and Resize give pictures equal to new
 * ones of that size. FillRect clips to the picture and leaves out right and bottom, XOR applied
 * twice restores a pixel, and SurfaceToImage gives a QImage with the same colours.
 */
#include "platform/surface.h"
#include "platform/surface_image.h"

#include "pixel_expect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

TEST(Surface, ReadingOffThePictureGivesNoColourAndWritingThereChangesNothing)
{
    Surface surface(3, 2, kBlue);
    const Surface before = surface;
    // Positions at INT_MIN and INT_MAX check the bounds far from the edges as well as just past
    // them.
    for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {INT_MIN, INT_MAX}}) {
        EXPECT_EQ(surface.Pixel(x, y), CLR_INVALID) << x << ", " << y;
        surface.SetPixel(x, y, kRed);
        surface.XorPixel(x, y, kRed);
    }
    EXPECT_TRUE(SamePixels(surface, before));
}

TEST(Surface, NegativeSizeMakesAnEmptyPicture)
{
    // Only the negative width becomes 0; the height stays 5, and the picture holds no pixels.
    const Surface surface(-4, 5);
    EXPECT_EQ(surface.Width(), 0);
    EXPECT_EQ(surface.Height(), 5);
    EXPECT_TRUE(surface.Pixels().empty());
}

// A picture made smaller keeps its memory for when it grows again; what lies beyond its pixels is
// no part of it.
TEST(Surface, ResetAndResizeGiveAPictureOfTheNewSize)
{
    Surface picture(30, 20, RGB(1, 2, 3));
    // Sizes shrink, grow and go negative. After each Reset the picture must equal a new Surface of
    // that size.
    for (const auto& [width, height] : {std::pair{10, 40}, std::pair{50, 50}, std::pair{4, 5}, std::pair{-4, 5}, std::pair{30, 30}}) {
        picture.Reset(width, height, RGB(9, 8, 7));
        EXPECT_TRUE(picture == Surface(width, height, RGB(9, 8, 7))) << width << " x " << height;
        // A width below 0 counts as 0, so -4 x 5 holds no pixels.
        EXPECT_EQ(picture.Pixels().size(), static_cast<std::size_t>(std::max(width, 0) * height));
    }
    picture.Resize(6, 5);
    EXPECT_EQ(picture.Width(), 6);
    EXPECT_EQ(picture.Pixels().size(), 30u);
    // After shrinking to 6 wide, x = 6 reads as off the picture.
    EXPECT_EQ(picture.Pixel(6, 0), CLR_INVALID);
    picture.Fill(RGB(4, 4, 4));
    EXPECT_TRUE(picture == Surface(6, 5, RGB(4, 4, 4)));
    // Equality compares the size as well, so 5x6 with the same 30 pixels differs.
    EXPECT_FALSE(picture == Surface(5, 6, RGB(4, 4, 4)));
}

TEST(Surface, FillRectLeavesOutRightAndBottomAndClipsAtTheEdges)
{
    struct Case {
        Rect rect;
        std::initializer_list<std::string_view> expected;
    };
    // Left and top are filled, right and bottom are not, so {1,1,3,2} fills x = 1..2 of row 1
    // only.
    const Case cases[] = {
        {{1, 1, 3, 2}, {"....", ".##.", "....", "...."}},
        {{-5, -5, 2, 2}, {"##..", "##..", "....", "...."}},
        {{3, 3, 100, 100}, {"....", "....", "....", "...#"}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {"####", "####", "####", "####"}},
        {{2, 2, 2, 4}, {"....", "....", "....", "...."}},  // no width
        {{3, 1, 1, 3}, {"....", "....", "....", "...."}},  // right before left
        {{5, 0, 9, 4}, {"....", "....", "....", "...."}},  // beside the picture
    };
    for (const Case& c : cases) {
        Surface surface(4, 4);
        surface.FillRect(c.rect, kRed);
        EXPECT_TRUE(SamePixels(surface, PictureFromArt(c.expected, {{'#', kRed}})))
            << c.rect.left << ", " << c.rect.top << ", " << c.rect.right << ", " << c.rect.bottom;
    }
}

TEST(Surface, ExclusiveOrTwiceRestoresThePixel)
{
    Surface surface(2, 1, RGB(10, 200, 30));
    surface.XorPixel(0, 0, RGB(255, 255, 255));
    // XOR with white inverts each channel: 10 becomes 245, 200 becomes 55, 30 becomes 225.
    EXPECT_EQ(surface.Pixel(0, 0), RGB(245, 55, 225));
    surface.XorPixel(0, 0, RGB(255, 255, 255));
    EXPECT_EQ(surface.Pixel(0, 0), RGB(10, 200, 30));
}

TEST(Surface, ImageForTheScreenShowsTheSameColours)
{
    Surface surface(2, 2);
    surface.SetPixel(0, 0, kRed);
    surface.SetPixel(1, 0, RGB(1, 2, 3));
    surface.SetPixel(0, 1, kBlue);
    const QImage image = SurfaceToImage(surface);
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
    // A pixel that was never set reads back as black.
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
}

} // namespace
