/*
 * Tests the copies between Surface pictures: same-size BlockCopy, nearest-pixel StretchCopy,
 * TransparentCopy that skips one colour, BlendConstant at a fixed opacity, BlendOverTransparent
 * that joins the last two, and BlendColour for a single pixel. The main test compares BlockCopy
 * and StretchCopy with SlowStretch across random and extreme rectangles. SlowStretch visits every
 * target pixel and picks its source pixel without any clipping shortcut. Pictures come from
 * Numbered or PictureFromArt and are compared with SamePixels. A rectangle is left, top, right,
 * bottom, and right and bottom lie outside it.
 */
#include "platform/surface_copy.h"

#include "pixel_expect.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A picture whose every pixel tells where it came from.
Surface Numbered(int width, int height)
{
    // Red is x and green is y, so a wrong copy shows which pixel it took; values wrap above 255.
    Surface picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, RGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7));
    return picture;
}

// What a copy of `from` to `to` must give, pixel by pixel, with no clipping shortcuts.
Surface SlowStretch(Surface target, const Rect& to, const Surface& source, const Rect& from)
{
    for (int y = to.top; y < to.bottom; ++y) {
        for (int x = to.left; x < to.right; ++x) {
            // Maps the centre of target pixel x into the source. For a target 4 wide from a source
            // 2 wide, x = 0..3 gives (2x+1)*2/8 = 0, 0, 1, 1; at equal widths every pixel maps to
            // itself.
            const int sx = from.left + ((2 * (x - to.left) + 1) * from.Width()) / (2 * to.Width());
            const int sy = from.top + ((2 * (y - to.top) + 1) * from.Height()) / (2 * to.Height());
            // Pixels outside either picture are skipped one at a time, which gives the reference
            // for clipping.
            if (target.Contains(x, y) && source.Contains(sx, sy))
                target.SetPixel(x, y, source.Pixel(sx, sy));
        }
    }
    return target;
}

TEST(SurfaceCopy, BlockAndStretchCopiesMatchAPixelByPixelCopyWhereverTheRectanglesLie)
{
    const Surface source = Numbered(9, 7);
    std::mt19937 random(5);
    // Positions reach beyond both the 9x7 source and the 8x6 target on every side, so rectangles
    // start before, inside or after them.
    std::uniform_int_distribution<int> position(-12, 14);
    std::uniform_int_distribution<int> size(1, 12);
    for (int trial = 0; trial < 2000; ++trial) {
        const Rect from{position(random), position(random), 0, 0};
        const Rect sourceRect{from.left, from.top, from.left + size(random), from.top + size(random)};
        const Rect to{position(random), position(random), 0, 0};
        // BlockCopy copies at the source size, so its reference is a stretch to a same-size
        // rectangle, which maps each pixel to itself.
        const Rect sameSize{to.left, to.top, to.left + sourceRect.Width(), to.top + sourceRect.Height()};
        const Rect targetRect{to.left, to.top, to.left + size(random), to.top + size(random)};

        // Pixels that should stay untouched are blue, so any write outside the clip shows up.
        Surface blocked(8, 6, kBlue);
        BlockCopy(blocked, {to.left, to.top}, source, sourceRect);
        ASSERT_TRUE(SamePixels(blocked, SlowStretch(Surface(8, 6, kBlue), sameSize, source, sourceRect))) << "trial " << trial;

        Surface stretched(8, 6, kBlue);
        StretchCopy(stretched, targetRect, source, sourceRect);
        ASSERT_TRUE(SamePixels(stretched, SlowStretch(Surface(8, 6, kBlue), targetRect, source, sourceRect))) << "trial " << trial;
    }
}

TEST(SurfaceCopy, StretchTakesTheNearestSourcePixel)
{
    const Surface source = PictureFromArt({"RG", "B."}, {{'R', kRed}, {'G', kGreen}, {'B', kBlue}});
    Surface doubled(4, 4);
    // Doubling 2x2 to 4x4 repeats each pixel as a 2x2 block.
    StretchCopy(doubled, {0, 0, 4, 4}, source, {0, 0, 2, 2});
    EXPECT_TRUE(SamePixels(doubled, PictureFromArt({"RRGG", "RRGG", "BB..", "BB.."}, {{'R', kRed}, {'G', kGreen}, {'B', kBlue}})));

    const Surface stripes = PictureFromArt({"RGBRGB"}, {{'R', kRed}, {'G', kGreen}, {'B', kBlue}});
    Surface shrunk(3, 1);
    // Halving from 6 to 3: target x takes source (2x+1)*6/6 = 1, 3, 5, which hold G, R and B.
    StretchCopy(shrunk, {0, 0, 3, 1}, stripes, {0, 0, 6, 1});
    EXPECT_TRUE(SamePixels(shrunk, PictureFromArt({"GRB"}, {{'R', kRed}, {'G', kGreen}, {'B', kBlue}})));
}

TEST(SurfaceCopy, EmptyOrMirroredRectanglesCopyNothing)
{
    const Surface source(4, 4, kRed);
    const Surface untouched(4, 4, kBlue);
    // The cases are a mirrored source, a mirrored target, a target with zero height, and an empty
    // source; none of them may change a pixel.
    for (const auto& [to, from] : {std::pair<Rect, Rect>{{0, 0, 4, 4}, {4, 0, 0, 4}},
                                   {{4, 0, 0, 4}, {0, 0, 4, 4}},
                                   {{0, 0, 4, 0}, {0, 0, 4, 4}},
                                   {{0, 0, 4, 4}, {0, 0, 0, 0}}}) {
        Surface target = untouched;
        StretchCopy(target, to, source, from);
        TransparentCopy(target, to, source, from, kGreen);
        BlendConstant(target, to, source, from, 128);
        EXPECT_TRUE(SamePixels(target, untouched));
    }
    // BlockCopy takes only a source rectangle, so mirrored ones and the zero-width one copy
    // nothing.
    for (const Rect& from : {Rect{4, 0, 0, 4}, Rect{0, 4, 4, 0}, Rect{1, 1, 1, 3}}) {
        Surface target = untouched;
        BlockCopy(target, {0, 0}, source, from);
        EXPECT_TRUE(SamePixels(target, untouched));
    }
}

TEST(SurfaceCopy, FarFlungRectanglesStillClipToBothPictures)
{
    const Surface source(4, 4, kRed);
    // The same enormous rectangle on both sides copies pixel for pixel; an enormous stretch of
    // the whole source shows its middle here.
    Surface same(3, 3, kBlue);
    // A width of 2^32 - 1 does not fit in int, yet equal rectangles on both sides still map each
    // pixel to itself.
    StretchCopy(same, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, source, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_TRUE(SamePixels(same, Surface(3, 3, kRed)));
    Surface magnified(3, 3, kBlue);
    // Stretching the 4x4 source over the whole int range puts source pixel (2,2) on the few target
    // pixels near 0.
    StretchCopy(magnified, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Numbered(4, 4), {0, 0, 4, 4});
    EXPECT_TRUE(SamePixels(magnified, Surface(3, 3, Numbered(4, 4).Pixel(2, 2))));
    Surface blocked(3, 3, kBlue);
    // Placed at x INT_MAX, the copy lands beyond the target.
    BlockCopy(blocked, {INT_MAX, INT_MIN}, source, {INT_MIN, 0, INT_MAX, 4});
    // The source rectangle starts at INT_MIN, so the source pixels that exist would land far
    // beyond the target's right and bottom edges.
    BlockCopy(blocked, {1, 1}, source, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_TRUE(SamePixels(blocked, Surface(3, 3, kBlue)));
    // Placed at (-2,-2), source pixels 0..3 land at -2..1, so the target's top-left 2x2 gets
    // source pixels 2..3.
    BlockCopy(blocked, {-2, -2}, source, {0, 0, INT_MAX, INT_MAX});
    EXPECT_TRUE(SamePixels(blocked, PictureFromArt({"RR.", "RR.", "..."}, {{'R', kRed}, {'.', kBlue}})));
}

TEST(SurfaceCopy, TransparentCopyLeavesTheTransparentColourOut)
{
    const Surface source = PictureFromArt({"R.", ".G"}, {{'R', kRed}, {'G', kGreen}});
    Surface target(2, 2, kBlue);
    // The unmapped '.' pixels match a new Surface's pixels, which read as black, so here they are
    // the colour left out.
    TransparentCopy(target, {0, 0, 2, 2}, source, {0, 0, 2, 2}, RGB(0, 0, 0));
    EXPECT_TRUE(SamePixels(target, PictureFromArt({"RB", "BG"}, {{'R', kRed}, {'G', kGreen}, {'B', kBlue}})));
}

// One pass gives what a transparent copy and a blend of the old target over it give, also where the
// content is stretched and clipped.
TEST(SurfaceCopy, BlendOverTransparentIsATransparentCopyWithTheOldPictureBlendedOver)
{
    std::mt19937 random(4);
    Surface target(40, 30);
    Surface source(7, 5);
    for (COLORREF& colour : target.Pixels())
        colour = random() & 0xFFFFFF;
    for (COLORREF& colour : source.Pixels())
        colour = random() % 3 == 0 ? kBlue : random() & 0xFFFFFF;
    // The second rectangle, 35x40, hangs off the target's left and bottom, so the test covers
    // stretching and clipping as well.
    for (const Rect& to : {Rect{0, 0, 40, 30}, Rect{-9, 4, 26, 44}}) {
        Surface twoPasses = target;
        TransparentCopy(twoPasses, to, source, source.Bounds(), kBlue);
        // The reference blends the old target, at opacity 50, over the result of the transparent
        // copy across the whole picture.
        BlendConstant(twoPasses, twoPasses.Bounds(), target, target.Bounds(), 50);
        Surface onePass = target;
        BlendOverTransparent(onePass, to, source, source.Bounds(), kBlue, 50);
        EXPECT_TRUE(SamePixels(onePass, twoPasses)) << to.left;
    }
}

TEST(SurfaceCopy, ConstantBlendMixesEachChannelRoundedToNearest)
{
    struct Case {
        COLORREF over, under;
        int opacity;
        COLORREF expected;
    };
    // Worked example for red in the first case: (100*160 + 255*95 + 127) / 255 = 40352 / 255 =
    // 158.
    const Case cases[] = {
        {RGB(100, 100, 100), RGB(255, 0, 3), 160, RGB(158, 63, 64)},
        {RGB(160, 160, 160), RGB(0, 0, 255), 160, RGB(100, 100, 195)},
        {RGB(255, 255, 255), RGB(0, 0, 0), 50, RGB(50, 50, 50)},
        {RGB(0, 255, 0), RGB(255, 0, 255), 200, RGB(55, 200, 55)},
        {RGB(12, 34, 56), RGB(200, 100, 0), 0, RGB(200, 100, 0)},
        {RGB(12, 34, 56), RGB(200, 100, 0), 255, RGB(12, 34, 56)},
        {RGB(12, 34, 56), RGB(200, 100, 0), 300, RGB(12, 34, 56)},  // opacity taken as at most 255
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlendColour(c.over, c.under, c.opacity), c.expected) << ColourText(c.over) << " over " << ColourText(c.under);
        Surface target(1, 1, c.under);
        // BlendConstant on a single pixel must agree with BlendColour.
        BlendConstant(target, {0, 0, 1, 1}, Surface(1, 1, c.over), {0, 0, 1, 1}, c.opacity);
        EXPECT_EQ(target.Pixel(0, 0), c.expected);
    }
    // Blending a colour with itself gives it back unchanged at every opacity tried.
    for (int value = 0; value < 256; value += 5)
        for (int opacity : {1, 50, 160, 200, 254})
            EXPECT_EQ(BlendColour(RGB(value, 255 - value, 3), RGB(value, 255 - value, 3), opacity), RGB(value, 255 - value, 3));
}

TEST(SurfaceCopy, ConstantBlendRoundsEveryChannelValueExactly)
{
    for (const int opacity : {0, 1, 50, 127, 160, 200, 254, 255}) {
        for (unsigned top = 0; top < 256; ++top) {
            for (unsigned bottom = 0; bottom < 256; ++bottom) {
                // Each channel gets a different pair of values, so channels mixed up with each
                // other fail. The expected value is the exact rounded mix.
                const unsigned expected = (top * opacity + bottom * (255 - opacity) + 127) / 255;
                const COLORREF blended = BlendColour(RGB(top, 255 - top, bottom), RGB(bottom, bottom, top), opacity);
                ASSERT_EQ(GetRValue(blended), expected) << top << " over " << bottom << " at " << opacity;
                ASSERT_EQ(GetGValue(blended), ((255 - top) * opacity + bottom * (255 - opacity) + 127) / 255);
                ASSERT_EQ(GetBValue(blended), (bottom * opacity + top * (255 - opacity) + 127) / 255);
            }
        }
    }
}

} // namespace
