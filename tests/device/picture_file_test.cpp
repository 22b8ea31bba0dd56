/*
 * Tests the picture file format, in which a saved screen is one four-byte record per pixel, 32 768
 * bytes in all. Byte 0 of each record is unused and bytes 1 to 3 hold red, green and blue.
 * WritePictureFile, ReadPictureFile, ReadPictureBody and DecodePictureRecords are checked one by
 * one and then together in a round trip. A file-size limit acts as a full disk to show that a
 * failed write keeps the earlier file.
 */
#include "device/picture_file.h"

#include "screen_fixtures.h"

#include "support/file_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A body of `length` bytes whose record n reads RGB(n, n >> 8, 0x5A) after the unread byte 0xAA.
Bytes NumberedRecords(std::size_t length)
{
    // Record n is bytes 4n to 4n + 3, with n's low and high bytes in the red and green positions,
    // so each record decodes to a colour distinct from every other.
    Bytes body(length);
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t n = i / 4;
        const std::uint8_t values[4] = {0xAA, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), 0x5A};
        body[i] = values[i % 4];
    }
    return body;
}

COLORREF NumberedColour(std::size_t n)
{
    return RGB(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), 0x5A);
}

struct PictureFileTest : ::testing::Test {
    TempDir folder;
};

TEST_F(PictureFileTest, ASavedScreenIsOneFourByteRecordPerPixelInPixelOrder)
{
    ScreenColours colours{};
    colours[0] = LedPalette[kPaletteRed];
    colours[kScreenColumns + 1] = LedPalette[6]; // cyan at (1, 1)
    const auto path = folder.Path("red.PIC");

    ASSERT_TRUE(WritePictureFile(path, colours).Ok());

    // Pixel kScreenColumns + 1 is record 257 here, so its green and blue land at bytes 4 × 257 + 2
    // and 4 × 257 + 3; the red of pixel 0 is byte 1, and every other byte is zero.
    Bytes expected(32768, 0);
    expected[1] = 0xFF;
    expected[4 * 257 + 2] = 0xFF;
    expected[4 * 257 + 3] = 0xFF;
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(PictureFileTest, WritingSomethingOtherThanAWholeScreenFailsAndCreatesNothing)
{
    const std::vector<COLORREF> partial(100, LedPalette[kPaletteWhite]);
    EXPECT_FALSE(WritePictureFile(folder.Path("none.PIC"), {}).Ok());
    EXPECT_FALSE(WritePictureFile(folder.Path("part.PIC"), partial).Ok());
    // No file exists after either refused write, not even a partial one.
    EXPECT_EQ(EntriesBeside(folder.Path("none.PIC")), 0u);
}

TEST_F(PictureFileTest, FilesFrom1024To65536BytesAreReadWhole)
{
    struct Case {
        std::size_t length;
        bool accepted;
    };
    // Only lengths from 1024 to 65536 inclusive are read; one byte beyond either bound is refused.
    for (const Case c : {Case{0, false}, Case{1023, false}, Case{1024, true}, Case{32768, true},
                         Case{65536, true}, Case{65537, false}}) {
        const auto path = folder.Path("sized.PIC");
        const Bytes file = NumberedRecords(c.length);
        WriteBytes(path, file);
        const Bytes previous{1, 2, 3};
        Bytes body = previous;

        EXPECT_EQ(ReadPictureFile(path, body).Ok(), c.accepted) << c.length;
        EXPECT_EQ(body, c.accepted ? file : previous) << "a refused length leaves the last body as it was";
    }
    Bytes body;
    // A missing file is reported with the System cause rather than as a problem of size.
    EXPECT_EQ(ReadPictureFile(folder.Path("missing.PIC"), body).cause, FileProblem::Cause::System);
}

TEST_F(PictureFileTest, AShortReadForgetsTheBody)
{
    const Bytes file = NumberedRecords(2000);
    // The stream holds 1500 of the 2000 bytes asked for. A short read empties the body rather than
    // keeping the old bytes or the partial ones.
    std::istringstream shorter(std::string(file.begin(), file.begin() + 1500));
    Bytes body = file;

    EXPECT_FALSE(ReadPictureBody(shorter, 2000, body));
    EXPECT_TRUE(body.empty());
}

TEST_F(PictureFileTest, DecodingTakesWholeRecordsOfTheFirst32768BytesAndLeavesTheRestBlack)
{
    struct Case {
        std::size_t length;
        std::size_t pixelsSet;
    };
    // The pixels set come to min(length, 32768) / 4 whole records. So 100 bytes give 25, and 1027
    // give 256 with the three spare bytes ignored. 65536 gives 8192, taken only from the first
    // half.
    for (const Case c : {Case{100, 25}, Case{1024, 256}, Case{1027, 256}, Case{32768, 8192}, Case{65536, 8192}}) {
        ScreenColours pixels;
        pixels.fill(LedPalette[kPaletteWhite]);

        ASSERT_TRUE(DecodePictureRecords(NumberedRecords(c.length), pixels));

        // Every pixel past the decoded ones must turn black, not keep the white put there before,
        // so decoding overwrites the whole screen.
        for (std::size_t n = 0; n < pixels.size(); ++n)
            ASSERT_EQ(pixels[n], n < c.pixelsSet ? NumberedColour(n) : 0u) << "length " << c.length << " pixel " << n;
    }
}

TEST_F(PictureFileTest, AnEmptyBodyLeavesThePixelsAlone)
{
    ScreenColours pixels;
    pixels.fill(LedPalette[kPaletteWhite]);
    // An empty body returns false and leaves the pixels untouched, whereas a short body clears the
    // rest to black.
    EXPECT_FALSE(DecodePictureRecords({}, pixels));
    EXPECT_EQ(pixels[0], LedPalette[kPaletteWhite]);
}

TEST_F(PictureFileTest, AScreenWrittenAndReadBackHasTheSameColours)
{
    CCBmpData set;
    FillRandomScreens(set, 1, 4);
    const ScreenColours colours = ColoursOf(set, 0);
    const auto path = folder.Path("round.PIC");
    ASSERT_TRUE(WritePictureFile(path, colours).Ok());

    Bytes body;
    ScreenColours read{};
    ASSERT_TRUE(ReadPictureFile(path, body).Ok());
    ASSERT_TRUE(DecodePictureRecords(body, read));
    EXPECT_EQ(read, colours);
}

// A picture is always 32 768 bytes: it fails half-way, or with its very last byte.
TEST_F(PictureFileTest, AWriteThatFailsHalfWayOrAtItsLastByteKeepsThePreviousFile)
{
    const auto path = folder.Path("kept.PIC");
    ScreenColours black{};
    ASSERT_TRUE(WritePictureFile(path, black).Ok());
    ScreenColours white;
    white.fill(LedPalette[kPaletteWhite]);
    // A limit of 4096 stops the write an eighth of the way through, and 32767 stops it one byte
    // before the end. The inner scope lifts the limit before the file is read back.
    for (const rlim_t limit : {rlim_t{4096}, rlim_t{32767}}) {
        {
            const FileSizeLimit diskFullAfter(limit);
            EXPECT_FALSE(WritePictureFile(path, white).Ok()) << "limit " << limit;
        }
        EXPECT_EQ(ReadBytes(path), Bytes(32768, 0)) << "limit " << limit;
        // A single entry means the failed write left nothing beside the kept file.
        EXPECT_EQ(EntriesBeside(path), 1u);
    }
}

} // namespace
