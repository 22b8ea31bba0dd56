/*
 * Checks how a set of screens is laid out in the fan's device image and how it is read back.
 * BuildDeviceImage writes a 256-byte header holding screen offsets, the screen count at byte 128
 * and the direction at byte 136. It follows that with 3 072 bytes per screen, one 12-byte record
 * per column, and returns the length used. LoadDeviceImage and ImageTurnsCounterClockwise read
 * such an image back. IndexInImage decodes a pixel from the layout alone, independently of the
 * code under test, so the tests can check every pixel's place in both directions and that
 * rebuilding what was loaded gives the same bytes.
 */
#include "device/device_image.h"

#include "screen_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct ImageTest : ::testing::Test {
    std::unique_ptr<ImageBuffer> image = std::make_unique<ImageBuffer>();
    CCBmpData set;

    Bytes Range(std::size_t from, std::size_t count) const
    {
        return Bytes(image->begin() + static_cast<std::ptrdiff_t>(from),
                     image->begin() + static_cast<std::ptrdiff_t>(from + count));
    }
    // Every byte from `from` to the end of the buffer is zero, except those in [keepFrom, keepTo).
    bool ZeroFrom(std::size_t from, std::size_t keepFrom = 0, std::size_t keepTo = 0) const
    {
        // With the default keepFrom = keepTo = 0 the kept range is empty, so every byte from
        // `from` on must be zero.
        for (std::size_t i = from; i < image->size(); ++i)
            if ((*image)[i] != 0 && (i < keepFrom || i >= keepTo))
                return false;
        return true;
    }
};

// The palette index of a pixel read back from the image by the layout alone: column records in the
// order the fan shows them, LED j = row 31 − j, plane p holding index bit p.
int IndexInImage(const ImageBuffer& image, int screen, int column, int row, bool counterClockwise)
{
    // Counter-clockwise reverses the column order: column 0 goes out as record 255.
    const int sent = counterClockwise ? 255 - column : column;
    // Example: screen 1, column 2, clockwise starts at 256 + 3 072 + 2 × 12 = 3 352.
    const std::size_t record = 256 + static_cast<std::size_t>(screen) * 3072 + static_cast<std::size_t>(sent) * 12;
    const int led = 31 - row;
    int index = 0;
    for (int plane = 0; plane < 3; ++plane) {
        // Each plane is 4 bytes of 32 LED bits, with LED j in byte j / 8 at bit j % 8. For
        // example, row 0 is LED 31, bit 7 of byte 3.
        const std::uint8_t byte = image[record + 4 * static_cast<std::size_t>(plane) + static_cast<std::size_t>(led / 8)];
        index |= ((byte >> (led % 8)) & 1) << plane;
    }
    return index;
}

TEST_F(ImageTest, HeaderHoldsAllOffsetsTheCountAndTheDirection)
{
    // Filling with 0xEE first shows that every byte checked below was written, not merely left
    // zero.
    image->fill(0xEE);
    set.SetCount(1);

    // One screen ends at 256 + 3 072 = 3 328.
    EXPECT_EQ(BuildDeviceImage(*image, set, false), 3328);

    // From byte 16 on, the header holds two-byte big-endian screen offsets in units of 256 bytes.
    // Screen 0 at 256 is 0x0001, screen 1 at 3 328 is 0x000D, and screen 20's 61 696 is 0x00F1 at
    // bytes 56–57.
    EXPECT_EQ(Range(0, 16), Bytes(16, 0));
    EXPECT_EQ(Range(16, 4), (Bytes{0x00, 0x01, 0x00, 0x0D}));
    EXPECT_EQ(Range(56, 2), (Bytes{0x00, 0xF1})); // screen 20 at 256 + 20 × 3072
    EXPECT_EQ(Range(58, 70), Bytes(70, 0));
    EXPECT_EQ((*image)[128], 1);
    EXPECT_EQ(Range(129, 7), Bytes(7, 0));
    EXPECT_EQ((*image)[136], 0);
    EXPECT_EQ(Range(137, 119), Bytes(119, 0));
    EXPECT_TRUE(ZeroFrom(256)) << "a black screen and the unused rest of the buffer are all zero";

    set.SetCount(0);
    EXPECT_EQ(BuildDeviceImage(*image, set, true), 256);
    EXPECT_EQ((*image)[128], 0);
    // 0x81 marks counter-clockwise, and clockwise leaves the byte 0.
    EXPECT_EQ((*image)[136], 0x81);
    // The offsets for all 21 screens come from kImageHeaderTemplate even when the count is 0.
    EXPECT_EQ(Range(16, 42), Bytes(kImageHeaderTemplate.begin() + 16, kImageHeaderTemplate.begin() + 58));
}

TEST_F(ImageTest, InnermostRedPixelOfColumnZeroIsBitZeroOfTheFirstOrLastRecord)
{
    set.SetCount(1);
    // Row 31 is LED 0, and red sets only plane 0, so just bit 0 of the first record's first byte
    // is 1.
    SetPixel(set, 0, 0, 31, LedPalette[kPaletteRed]);

    BuildDeviceImage(*image, set, false);
    EXPECT_EQ(Range(256, 4), (Bytes{1, 0, 0, 0}));
    EXPECT_TRUE(ZeroFrom(256, 256, 257));

    BuildDeviceImage(*image, set, true);
    EXPECT_EQ((*image)[136], 0x81);
    // Counter-clockwise, column 0 is record 255 at 256 + 255 × 12 = 3 316.
    EXPECT_EQ(Range(3316, 4), (Bytes{1, 0, 0, 0}));
    EXPECT_TRUE(ZeroFrom(256, 3316, 3317));
}

TEST_F(ImageTest, OutermostWhitePixelIsBitThirtyOneOfAllThreePlanes)
{
    set.SetCount(1);
    SetPixel(set, 0, 5, 0, LedPalette[kPaletteWhite]);

    BuildDeviceImage(*image, set, false);

    // Column 5's record starts at 256 + 5 × 12 = 316. White sets all three planes, and LED 31 is
    // bit 7 of each plane's fourth byte.
    EXPECT_EQ(Range(316, 12), (Bytes{0, 0, 0, 0x80, 0, 0, 0, 0x80, 0, 0, 0, 0x80}));
    EXPECT_TRUE(ZeroFrom(256, 316, 328));
}

TEST_F(ImageTest, TwentyOneScreensFillTheImageUpToItsLastBlock)
{
    FillRandomScreens(set, 21, 7);

    // 21 × 3 072 + 256 = 64 768, and nothing after it may be nonzero.
    EXPECT_EQ(BuildDeviceImage(*image, set, false), 21 * 3072 + 256);
    EXPECT_EQ((*image)[128], 21);
    EXPECT_TRUE(ZeroFrom(21 * 3072 + 256));
}

TEST_F(ImageTest, EveryPixelLandsWhereTheLayoutSaysInBothDirections)
{
    FillRandomScreens(set, 3, 11);
    for (bool counterClockwise : {false, true}) {
        BuildDeviceImage(*image, set, counterClockwise);
        for (int screen = 0; screen < 3; ++screen) {
            const ScreenColours colours = ColoursOf(set, screen);
            for (int n = 0; n < kScreenPixels; ++n) {
                const int column = n % kScreenColumns, row = n / kScreenColumns;
                ASSERT_EQ(IndexInImage(*image, screen, column, row, counterClockwise), PaletteIndex(colours[n]))
                    << "screen " << screen << " column " << column << " row " << row
                    << (counterClockwise ? " counter-clockwise" : " clockwise");
            }
        }
    }
}

TEST_F(ImageTest, BuildingWhatWasLoadedGivesTheSameBytes)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // Seeds 1 to 6 give 15, 8, 1, 16, 9 and 2 screens, with the direction alternating.
        const int count = static_cast<int>(seed * 37 % 22);
        const bool counterClockwise = seed % 2 == 0;
        FillRandomScreens(set, count, seed);
        BuildDeviceImage(*image, set, counterClockwise);

        CCBmpData loaded;
        EXPECT_EQ(LoadDeviceImage(loaded, *image), count);
        EXPECT_EQ(ImageTurnsCounterClockwise(*image), counterClockwise);
        EXPECT_EQ(PackedScreens(loaded), PackedScreens(set)) << "seed " << seed;

        auto rebuilt = std::make_unique<ImageBuffer>();
        BuildDeviceImage(*rebuilt, loaded, counterClockwise);
        // The whole buffers are compared, so the zeros past the screens must match as well.
        EXPECT_TRUE(*rebuilt == *image) << "seed " << seed;
    }
}

TEST_F(ImageTest, LoadingReadsTheColumnOrderFromTheDirectionByte)
{
    set.SetCount(1);
    SetPixel(set, 0, 0, 31, LedPalette[kPaletteRed]);
    BuildDeviceImage(*image, set, false);

    // Only 129 means counter-clockwise; any other value is read as clockwise.
    for (std::uint8_t direction : {0, 1, 0x80, 0xFF, 0x81}) {
        (*image)[136] = direction;
        CCBmpData loaded;
        LoadDeviceImage(loaded, *image);
        // Read as counter-clockwise, the first record is column 255, which is where the red pixel
        // lands.
        const int column = direction == 0x81 ? 255 : 0;
        EXPECT_EQ(loaded.GetPixelColor(column, 31, loaded.Screen(0)), LedPalette[kPaletteRed]) << int(direction);
        EXPECT_EQ(ImageTurnsCounterClockwise(*image), direction == 0x81);
    }
}

TEST_F(ImageTest, LoadingTakesAtMostTwentyOneScreensAndReplacesTheSet)
{
    FillRandomScreens(set, 4, 3);
    image->fill(0);
    InitImageHeader(*image);

    (*image)[128] = 0;
    // A count of 0 replaces the four screens already in the set with none.
    EXPECT_EQ(LoadDeviceImage(set, *image), 0);
    EXPECT_EQ(set.m_nCount, 0);

    (*image)[128] = 255;
    // A count of 255 is clamped to the 21 screens the image can hold.
    EXPECT_EQ(LoadDeviceImage(set, *image), 21);
    EXPECT_EQ(set.m_nCount, 21);
}

} // namespace
