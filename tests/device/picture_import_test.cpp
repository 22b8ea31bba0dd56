/*
 * Tests importing pictures for the LED canvas. ImportSize fits a picture inside the canvas, at
 * most 800 pixels a side, and keeps its proportions. ImportPicture decodes, turns upright, shrinks
 * and lays the result over black. PictureFile says why a file was refused and returns a capped
 * number of animation frames. Test pictures are built in memory with Qt's writers, sometimes with
 * their headers edited by hand, then written to a temporary folder and imported back. Colours are
 * compared directly, or after reduction to the LED palette, where a channel lights at 128 and
 * above.
 */
#include "device/picture_import.h"

#include "editor/floating_content.h"
#include "model/led_palette.h"
#include "platform/opaque_picture.h"
#include "platform/pixel_expect.h"
#include "support/special_files.h"
#include "support/temp_dir.h"
#include "support/tiny_gif.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <tuple>

#include <sys/resource.h>

namespace {

constexpr QSize kCanvasAtZoom8(560, 560);

// The bytes of a picture as Qt's writer of the format makes them.
QByteArray Encoded(const QImage& picture, const char* format, bool progressive = false)
{
    // The buffer collects the encoded bytes in memory. A failed write is only reported through
    // EXPECT, and whatever was written is still returned, so the calling test carries on with it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
    return buffer.data();
}

// A JPEG with the camera's orientation tag, which Qt's writer never writes (it turns the pixels
// instead): an Exif segment with a single entry put right after the start marker.
QByteArray WithOrientation(QByteArray jpeg, std::uint8_t orientation)
{
    const char exif[] = {'\xFF', '\xE1', 0, 34, 'E', 'x', 'i', 'f', 0, 0,                        // segment, length
                         'I', 'I', 42, 0, 8, 0, 0, 0,                                           // little-endian, first entries at 8
                         1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, static_cast<char>(orientation), 0, 0, 0, // orientation
                         0, 0, 0, 0};                                                           // no further entries
    // Inserting at offset 2 puts the segment right after the two-byte start marker. The length 34
    // is the array's 36 bytes minus the two marker bytes.
    jpeg.insert(2, QByteArray(exif, sizeof exif));
    return jpeg;
}

// A picture of one colour with its top left quarter in another, to tell the corners apart.
QImage Quartered(QSize size, QColor colour, QColor corner)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // Only the top left quarter takes the corner colour, so where it ends up shows which way a
    // picture was turned or flipped.
    QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height() / 2, corner);
    return picture;
}

// A photograph stand-in: soft gradients with grain, a dark disc, thin bright lines and text.
QImage Photograph(QSize size)
{
    // Blue cycles among three levels in bands 97 columns wide and 61 rows high, and random() % 17
    // - 8 adds grain from -8 to 8 to each channel before clamping.
    constexpr int kBlues[] = {30, 90, 220};
    QImage picture(size, QImage::Format_RGB32);
    // The fixed seed makes every run draw the same picture, so the JPEG comparison thresholds stay
    // reproducible.
    std::mt19937 random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = static_cast<int>(random() % 17) - 8;
            row[x] = qRgb(std::clamp(255 * x / size.width() + grain, 0, 255),
                          std::clamp(255 * y / size.height() + grain, 0, 255),
                          std::clamp(kBlues[(x / 97 + y / 61) % 3] + grain, 0, 255));
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.drawEllipse(size.width() / 4, size.height() / 4, size.width() / 3, size.height() / 3);
    painter.setPen(QPen(Qt::white, size.width() / 300.0));
    for (int i = 0; i < 20; ++i)
        painter.drawLine(0, i * size.height() / 20, size.width(), size.height() - i * size.height() / 20);
    return picture;
}

// Drops the alpha so Qt pixels can be compared with COLORREF values.
COLORREF Colour(QRgb pixel) { return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

struct PictureImportTest : ::testing::Test {
    // Writes the bytes under name in the test's temporary folder and returns the path, ready to
    // import.
    std::filesystem::path Write(const std::string& name, const QByteArray& bytes)
    {
        const auto path = folder.Path(name);
        WriteBytes(path, {bytes.begin(), bytes.end()});
        return path;
    }

    TempDir folder;
};

TEST(PictureImportSize, ShrinksToTheCanvasKeepingProportionsWithSinglePrecisionRatios)
{
    struct Case {
        QSize picture, canvas, expected;
    };
    // 1600 / 560 gives 2.857143 in single precision, and 400 divided by that is just under 140, so
    // truncation gives 139. By contrast 1120 / 560 is exactly 2 and gives 140. For 700 × 900 in a
    // 280 canvas, 900 / 280 = 3.214286 and 700 / 3.214286 = 217.8, truncated to 217.
    for (const Case& c : {
             Case{{1120, 280}, kCanvasAtZoom8, {560, 140}},
             Case{{1600, 400}, kCanvasAtZoom8, {560, 139}}, // 400 / 2.857143 (single precision) falls below 140
             Case{{400, 1600}, kCanvasAtZoom8, {139, 560}},
             Case{{300, 200}, kCanvasAtZoom8, {300, 200}},
             Case{{560, 560}, kCanvasAtZoom8, {560, 560}},
             Case{{1000, 1000}, kCanvasAtZoom8, {560, 560}},
             Case{{1000, 600}, {1400, 1400}, {800, 480}}, // a canvas beyond 800 pixels still takes at most 800
             Case{{700, 900}, {280, 280}, {217, 280}},
             Case{{100000, 1}, kCanvasAtZoom8, {560, 1}}, // a row of a picture does not vanish
             Case{{1, 100000}, kCanvasAtZoom8, {1, 560}},
             Case{{0, 200}, kCanvasAtZoom8, {}},
             Case{{200, 0}, kCanvasAtZoom8, {}},
         }) {
        // A zero side gives an empty size, a picture already inside the canvas keeps its size, and
        // the short side of a very thin picture stays at least 1 instead of truncating to 0.
        EXPECT_EQ(ImportSize(c.picture, c.canvas), c.expected) << c.picture.width() << " × " << c.picture.height();
    }
}

TEST(PictureImportFilter, OffersBmpJpegAndPngFirstThenEveryReadablePicture)
{
    // The filter is description and pattern pairs separated by '|', ending in a doubled '|'. The
    // three fixed entries must come first, then one catch-all entry naming every readable
    // extension.
    const std::u16string filter = ImportFilter();
    const std::u16string first = u"BMP file(*.BMP)|*.bmp|JPG file(*.JPG)|*.jpg|PNG file(*.PNG)|*.png|";
    ASSERT_EQ(filter.substr(0, first.size()), first);
    const std::u16string rest = filter.substr(first.size());
    EXPECT_TRUE(rest.starts_with(u"All pictures(")) << QString::fromStdU16String(rest).toStdString();
    EXPECT_TRUE(rest.ends_with(u"||"));
    for (const char16_t* pattern : {u"*.bmp", u"*.jpeg", u"*.jpg", u"*.png", u"*.gif"})
        EXPECT_NE(rest.find(pattern), std::u16string::npos) << QString::fromStdU16String(pattern).toStdString();
}

TEST_F(PictureImportTest, PicturesOfEveryKindLandAtTheSizeOfTheCanvasRule)
{
    struct Case {
        const char* format;
        QSize size, expected;
    };
    for (const Case& c : {Case{"png", {1120, 280}, {560, 140}}, Case{"jpeg", {1600, 400}, {560, 139}},
                          Case{"bmp", {300, 200}, {300, 200}}, Case{"ppm", {2000, 1500}, {560, 420}}}) {
        // For the ppm, 2000 / 560 = 3.5714 turns 1500 into 420. Red is sampled at a quarter of
        // each side, blue at three quarters across and half way down.
        const auto path = Write(std::string("picture.") + c.format, Encoded(Quartered(c.size, Qt::blue, Qt::red), c.format));

        const QImage imported = ImportPicture(path, kCanvasAtZoom8);

        EXPECT_EQ(imported.size(), c.expected) << c.format;
        // Whatever the source format, the result is opaque 32-bit RGB.
        EXPECT_EQ(imported.format(), QImage::Format_RGB32) << c.format;
        const Surface content = FloatingFromPicture(imported);
        EXPECT_EQ(content.Pixel(c.expected.width() / 4, c.expected.height() / 4), LedPalette[kPaletteRed]) << c.format;
        EXPECT_EQ(content.Pixel(c.expected.width() * 3 / 4, c.expected.height() / 2), LedPalette[4]) << c.format;
    }
}

TEST_F(PictureImportTest, ABitmapIsTakenPixelForPixelAndReducedToTheLedsChannelByChannel)
{
    // Each channel lights at 128 and up, and the palette index adds 1 for red, 2 for green and 4
    // for blue. So (255, 128, 127) lights red and green, index 3. (127, 200, 0) lights green only,
    // index 2. (127, 127, 127) lights nothing, index 0.
    const Surface colours = PictureFromArt({"gwk", "rbc"}, {{'g', RGB(128, 128, 128)}, {'w', RGB(127, 200, 0)},
                                                           {'k', RGB(127, 127, 127)}, {'r', RGB(255, 128, 127)},
                                                           {'b', RGB(0, 0, 200)}, {'c', RGB(10, 130, 250)}});
    QImage picture(colours.Width(), colours.Height(), QImage::Format_RGB32);
    for (int y = 0; y < colours.Height(); ++y)
        for (int x = 0; x < colours.Width(); ++x) {
            const COLORREF c = colours.Pixel(x, y);
            picture.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    const auto path = Write("grey.bmp", Encoded(picture, "bmp"));

    const QImage imported = ImportPicture(path, kCanvasAtZoom8);

    ASSERT_EQ(imported.size(), QSize(3, 2));
    EXPECT_EQ(Colour(imported.pixel(0, 0)), RGB(128, 128, 128)) << "an unscaled bitmap keeps its colours";
    EXPECT_TRUE(SamePixels(FloatingFromPicture(imported),
                           PictureFromArt({"wgk", "ybc"}, {{'w', LedPalette[7]}, {'g', LedPalette[2]}, {'k', LedPalette[0]},
                                                           {'y', LedPalette[3]}, {'b', LedPalette[4]}, {'c', LedPalette[6]}})));
}

TEST_F(PictureImportTest, TransparentPartsAreLaidOverBlack)
{
    QImage picture(5, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(255, 255, 255, 0));
    picture.setPixel(2, 0, qRgba(255, 255, 255, 128)); // half covered: 128, so the LEDs light
    picture.setPixel(3, 0, qRgba(255, 255, 255, 127)); // just under half: 127, so they stay dark
    picture.setPixel(4, 0, qRgba(0, 255, 255, 200));
    const auto path = Write("clear.png", Encoded(picture, "png"));

    const QImage imported = ImportPicture(path, kCanvasAtZoom8);

    ASSERT_EQ(imported.size(), QSize(5, 1));
    EXPECT_FALSE(imported.hasAlphaChannel()) << "what goes on the clipboard is what the fan shows";
    // Fully transparent white becomes black, and the partly covered whites land either side of the
    // 128 threshold, showing that blending happens before reduction.
    EXPECT_EQ(Colour(imported.pixel(1, 0)), RGB(0, 0, 0));
    EXPECT_EQ(Colour(imported.pixel(2, 0)), RGB(128, 128, 128));
    EXPECT_EQ(Colour(imported.pixel(3, 0)), RGB(127, 127, 127));
    // Cyan at alpha 200 keeps enough green and blue over black to light both, LedPalette[6].
    EXPECT_TRUE(SamePixels(FloatingFromPicture(imported),
                           PictureFromArt({"r.w.c"}, {{'r', LedPalette[1]}, {'w', LedPalette[7]}, {'c', LedPalette[6]}})));
}

TEST_F(PictureImportTest, ASixteenBitPngIsReadAtEightBitsPerChannel)
{
    QImage picture(4, 1, QImage::Format_RGBA64);
    picture.setPixelColor(0, 0, QColor::fromRgba64(0xFFFF, 0x8080, 0x0000)); // 255, 128, 0: yellow
    picture.setPixelColor(1, 0, QColor::fromRgba64(0x7F7F, 0xFFFF, 0x7F7F)); // 127, 255, 127: green
    picture.setPixelColor(2, 0, QColor::fromRgba64(0xFFFF, 0xFFFF, 0xFFFF, 0x0000));
    picture.setPixelColor(3, 0, QColor::fromRgba64(0x0000, 0x0000, 0xFFFF, 0xFFFF));
    const QByteArray png = Encoded(picture, "png");
    // Byte 24 of a PNG is the IHDR bit depth, so the file really holds sixteen bits per channel.
    ASSERT_EQ(static_cast<int>(png[24]), 16) << "the writer kept sixteen bits per channel";
    const auto path = Write("deep.png", png);

    const QImage imported = ImportPicture(path, kCanvasAtZoom8);

    // 0x8080 / 257 = 128 and 0x7F7F / 257 = 127, so the reduction to eight bits lands exactly on
    // either side of the LED threshold.
    EXPECT_EQ(Colour(imported.pixel(0, 0)), RGB(255, 128, 0));
    EXPECT_TRUE(SamePixels(FloatingFromPicture(imported),
                           PictureFromArt({"yg.b"}, {{'y', LedPalette[3]}, {'g', LedPalette[2]}, {'b', LedPalette[4]}})));
}

TEST_F(PictureImportTest, AProgressiveJpegIsDecodedAndShrunk)
{
    const QByteArray jpeg = Encoded(Quartered({1120, 840}, Qt::green, Qt::magenta), "jpeg", true);
    // FF C2 is the JPEG marker that starts a progressive frame.
    ASSERT_TRUE(jpeg.contains("\xFF\xC2")) << "the writer made a progressive picture";
    const auto path = Write("progressive.jpg", jpeg);

    const QImage imported = ImportPicture(path, kCanvasAtZoom8);

    ASSERT_EQ(imported.size(), QSize(560, 420));
    const Surface content = FloatingFromPicture(imported);
    // 1120 × 840 halves to 560 × 420. (140, 105) lies in the magenta quarter, which lights red and
    // blue, index 5, and (420, 315) lies in the green part, index 2.
    EXPECT_EQ(content.Pixel(140, 105), LedPalette[5]);
    EXPECT_EQ(content.Pixel(420, 315), LedPalette[2]);
}

TEST_F(PictureImportTest, APhotographIsTurnedUprightAsTheCameraRecorded)
{
    struct Case {
        std::uint8_t orientation;
        QSize stored, expected;
        QPoint red; // where the stored top left quarter lands, in quarters of the result
    };
    // 6: the camera was turned a quarter to the right; 3: upside down; 8: a quarter to the left.
    for (const Case& c : {Case{6, {64, 48}, {48, 64}, {1, 0}}, Case{3, {64, 48}, {64, 48}, {1, 1}},
                          Case{8, {64, 48}, {48, 64}, {0, 1}}, Case{6, {1600, 800}, {279, 560}, {1, 0}}}) {
        // In the last case the upright picture is 800 × 1600, and dividing by 1600 / 560 =
        // 2.857143 makes its width 279.99, truncated to 279.
        const QByteArray jpeg = WithOrientation(Encoded(Quartered(c.stored, Qt::blue, Qt::red), "jpeg"), c.orientation);
        const auto path = Write("turned.jpg", jpeg);

        const QImage imported = ImportPicture(path, kCanvasAtZoom8);

        ASSERT_EQ(imported.size(), c.expected) << int{c.orientation};
        const Surface content = FloatingFromPicture(imported);
        const int quarterX = c.expected.width() / 4;
        const int quarterY = c.expected.height() / 4;
        // With red at quarter (rx, ry), its centre lies at 1 + 2rx quarter widths and the opposite
        // quarter at 3 − 2rx. For orientation 6 the stored top left moves to the top right,
        // quarter (1, 0).
        EXPECT_EQ(content.Pixel(quarterX * (1 + 2 * c.red.x()), quarterY * (1 + 2 * c.red.y())), LedPalette[kPaletteRed])
            << int{c.orientation};
        EXPECT_EQ(content.Pixel(quarterX * (3 - 2 * c.red.x()), quarterY * (3 - 2 * c.red.y())), LedPalette[4])
            << int{c.orientation};
    }
}

// Decoding a JPEG at a reduced size must give the picture of decoding it whole and averaging down.
TEST_F(PictureImportTest, AJpegDecodedSmallLooksAsIfDecodedWhole)
{
    const QSize stored(1600, 1200);
    const auto path = Write("photo.jpg", Encoded(Photograph(stored), "jpeg"));
    // The reference decodes the whole picture, scales it smoothly to the import size of 560 × 420
    // and lays it over black.
    const QImage plain = OverBlack(QImage(QString::fromStdU16String(path.u16string()))
                                       .scaled(ImportSize(stored, kCanvasAtZoom8), Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation));

    const QImage imported = ImportPicture(path, kCanvasAtZoom8);

    ASSERT_EQ(imported.size(), plain.size());
    // Two measures are kept: the summed absolute difference of every channel, averaged below, and
    // the count of pixels whose LED reduction differs.
    long difference = 0;
    int otherLeds = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const COLORREF a = Colour(imported.pixel(x, y));
            const COLORREF b = Colour(plain.pixel(x, y));
            difference += std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b))
                          + std::abs(GetBValue(a) - GetBValue(b));
            otherLeds += ReducedToLeds(a) != ReducedToLeds(b);
        }
    const double pixels = plain.width() * plain.height();
    // Asking the decoder for the target size straight away differs by 2.5 and lights other LEDs in 1.6 %.
    EXPECT_LT(difference / (3 * pixels), 1.5) << "mean difference of a colour channel";
    EXPECT_LT(otherLeds / pixels, 0.01) << "share of pixels that light other LEDs";
}

// The peak of the process's resident memory, in megabytes.
long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is the peak so far and never falls, so callers compare its rise across a test
    // rather than its value.
    return usage.ru_maxrss / 1024;
}

std::uint32_t Crc32(const QByteArray& bytes)
{
    // Bitwise reflected CRC-32 as PNG chunks carry it: start from all ones, xor each byte in,
    // shift out eight bits with the polynomial applied when a 1 drops out, then invert. 0u - (crc
    // & 1u) is all ones or zero, which selects the polynomial without a branch.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(QByteArray& bytes, qsizetype at, std::uint32_t value, int size)
{
    // Writes the most significant byte first, starting at index at: size 2 and 20000 (0x4E20) give
    // 0x4E then 0x20. The array must already reach at + size.
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
}

// A PNG whose header claims the size, its checksum made right, with the pixels of a small picture.
QByteArray PngClaiming(QSize size)
{
    QByteArray png = Encoded(Quartered({40, 40}, Qt::blue, Qt::red), "png");
    // After the 8-byte signature and the 4-byte IHDR length, the chunk type sits at 12, the width
    // at 16 and the height at 20. The CRC at 29 covers the type and the 13 header bytes, 17 in
    // all, and is recomputed so the altered header still checks.
    PutBigEndian(png, 16, static_cast<std::uint32_t>(size.width()), 4);
    PutBigEndian(png, 20, static_cast<std::uint32_t>(size.height()), 4);
    PutBigEndian(png, 29, Crc32(png.mid(12, 17)), 4);
    return png;
}

// A JPEG whose frame header claims the size, cut right after its scan's header: no image data.
QByteArray JpegClaiming(QSize size)
{
    QByteArray jpeg = Encoded(Quartered({40, 40}, Qt::blue, Qt::red), "jpeg");
    // After FF C0 come two length bytes and one precision byte, so the height sits at +5 and the
    // width at +7. The cut keeps the scan header, whose length is read from the two bytes after FF
    // DA, and drops all compressed data.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    PutBigEndian(jpeg, frame + 5, static_cast<std::uint32_t>(size.height()), 2);
    PutBigEndian(jpeg, frame + 7, static_cast<std::uint32_t>(size.width()), 2);
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    return jpeg.left(scan + 2 + ((static_cast<std::uint8_t>(jpeg[scan + 2]) << 8) | static_cast<std::uint8_t>(jpeg[scan + 3])));
}

TEST_F(PictureImportTest, WhatCannotBeImportedWholeIsRefusedWithItsReason)
{
    std::vector<std::uint8_t> noise(4000);
    std::mt19937 random(5);
    for (auto& byte : noise)
        byte = static_cast<std::uint8_t>(random());
    const QByteArray png = Encoded(Photograph({300, 200}), "png");
    const QByteArray jpeg = Encoded(Photograph({300, 200}), "jpeg", true);
    const auto gifBytes = TinyAnimatedGif({200, 100}, {1, 2, 4});
    const QByteArray gif(reinterpret_cast<const char*>(gifBytes.data()), static_cast<qsizetype>(gifBytes.size()));
    const QByteArray bmp = Encoded(Photograph({60, 40}), "bmp");
    QByteArray damaged = png;
    // Flipping bits 40 bytes into the IDAT chunk keeps the file's length and chunk layout but
    // spoils the compressed data.
    damaged[damaged.indexOf("IDAT") + 40] = static_cast<char>(damaged[damaged.indexOf("IDAT") + 40] ^ 0x55);

    using Cause = FileProblem::Cause;
    struct Case {
        std::string name;
        QByteArray bytes;
        Cause cause;
    };
    // Noise and plain text are not pictures, and an empty file has its own cause. Every truncation
    // is CutShort, including the one that drops only the 12-byte IEND chunk. Only the damaged PNG,
    // full length, is Damaged.
    const Case cases[] = {
        {"noise.jpg", QByteArray(reinterpret_cast<const char*>(noise.data()), 4000), Cause::NotPicture},
        {"notes.png", QByteArray(2000, 'x'), Cause::NotPicture},
        {"empty.bmp", {}, Cause::Empty},
        {"header.jpg", jpeg.left(200), Cause::CutShort},
        {"cut.png", png.left(png.size() / 2), Cause::CutShort},
        {"no-end.png", png.left(png.size() - 12), Cause::CutShort},
        {"cut.jpg", jpeg.left(jpeg.size() * 8 / 10), Cause::CutShort},
        {"cut.gif", gif.left(gif.size() * 6 / 10), Cause::CutShort},
        {"cut.bmp", bmp.left(bmp.size() - 100), Cause::CutShort},
        {"damaged.png", damaged, Cause::Damaged},
    };
    for (const Case& c : cases) {
        PictureFile file(Write(c.name, c.bytes));
        const QImage still = file.Still(kCanvasAtZoom8);
        EXPECT_TRUE(still.isNull()) << c.name;
        EXPECT_EQ(file.Problem().cause, c.cause) << c.name;
        // A refused file yields no frames either, not only no still.
        EXPECT_TRUE(file.Frames(kCanvasAtZoom8, 21).empty()) << c.name;
    }
    EXPECT_EQ(PictureFile(folder.Path("missing.png")).Problem().cause, Cause::System);
    // Bytes trailing a complete JPEG do not make it refused.
    for (const auto& [name, bytes] : {std::pair{"whole.png", png}, {"whole.jpg", jpeg}, {"whole.gif", gif}, {"whole.bmp", bmp},
                                      {"trailing.jpg", jpeg + QByteArray(5000, 'v')}}) {
        PictureFile file(Write(name, bytes));
        EXPECT_FALSE(file.Still(kCanvasAtZoom8).isNull()) << name;
        EXPECT_TRUE(file.Problem().Ok()) << name;
    }
}

// A FIFO would hold the program in open() until something wrote to it.
TEST_F(PictureImportTest, WhatIsNotAFileIsNeverOpened)
{
    const auto special = MakeSpecialFiles(folder.Path(""), "picture");
    ASSERT_FALSE(special.empty());
    for (const SpecialFile& made : special) {
        PictureFile file(made.path);
        // The problem also records which kind of non-regular file was found, and it must match the
        // kind that was made.
        EXPECT_EQ(file.Problem().cause, FileProblem::Cause::NotRegular) << made.path;
        EXPECT_EQ(file.Problem().kind, made.kind) << made.path;
        EXPECT_EQ(file.FrameCount(), 0);
        EXPECT_TRUE(file.Still(kCanvasAtZoom8).isNull());
    }
}

TEST_F(PictureImportTest, ADecompressionBombIsRefusedAtOnceWithoutTakingMemory)
{
    const long before = PeakMegabytes();
    // At four bytes a pixel, 30000 × 30000 would need 3.6 GB and 20000 × 20000 1.6 GB, yet the
    // files hold a 40 × 40 picture or no data. A rise in the peak under 50 MB shows the size is
    // judged from the header.
    for (const auto& [name, bytes, size] : {std::tuple{"bomb.png", PngClaiming({30000, 30000}), QSize(30000, 30000)},
                                            {"bomb.jpg", JpegClaiming({20000, 20000}), QSize(20000, 20000)}}) {
        PictureFile file(Write(name, bytes));
        EXPECT_EQ(file.Problem().cause, FileProblem::Cause::TooLarge) << name;
        // The problem carries the size the header claims, not the real one.
        EXPECT_EQ(file.Problem().size, size) << name;
        EXPECT_TRUE(file.Still(kCanvasAtZoom8).isNull()) << name;
    }
    EXPECT_LT(PeakMegabytes() - before, 50);
}

// Qt's readers stop at 128 MB, which a photograph of 5 800 × 5 800 pixels already needs.
TEST_F(PictureImportTest, PicturesUpToTheLimitImportAndLargerOnesAreRefusedByTheirSize)
{
    // 5800 × 5800 at four bytes a pixel is 134 560 000 bytes, just over 128 × 1024 × 1024 = 134
    // 217 728.
    QImage large(5800, 5800, QImage::Format_RGB32);
    large.fill(qRgb(0, 0, 250));
    QPainter(&large).fillRect(0, 0, 2900, 2900, QColor(250, 0, 0));
    PictureFile file(Write("large.png", Encoded(large, "png")));
    const QImage imported = file.Still(kCanvasAtZoom8);
    ASSERT_FALSE(imported.isNull()) << QString::fromStdU16String(file.Problem().text).toStdString();
    EXPECT_EQ(imported.size(), QSize(560, 560));
    // After the shrink to 560 × 560, (10, 10) lies in the red quarter and (550, 550) in the blue.
    EXPECT_EQ(Colour(imported.pixel(10, 10)), RGB(250, 0, 0));
    EXPECT_EQ(Colour(imported.pixel(550, 550)), RGB(0, 0, 250));

    // A width of exactly kMaxPictureSide is accepted and one more is refused as TooLarge with its
    // size reported. The height of 2 keeps both files small.
    QImage longest(kMaxPictureSide, 2, QImage::Format_RGB32);
    longest.fill(Qt::green);
    EXPECT_FALSE(PictureFile(Write("longest.png", Encoded(longest, "png"))).Still(kCanvasAtZoom8).isNull());
    QImage tooLong(kMaxPictureSide + 1, 2, QImage::Format_RGB32);
    tooLong.fill(Qt::green);
    PictureFile refused(Write("too-long.png", Encoded(tooLong, "png")));
    EXPECT_EQ(refused.Problem().cause, FileProblem::Cause::TooLarge);
    EXPECT_EQ(refused.Problem().size, QSize(kMaxPictureSide + 1, 2));
}

// An animation gives its frames in order, each fitted as a still picture is; a still picture gives
// itself alone, and the count of pictures in a file says which is which.
TEST_F(PictureImportTest, AnAnimationGivesItsFramesInOrderFittedLikeAStillPicture)
{
    // ImportSize gives 560 × 140 for 1000 × 250 on this canvas, and each frame is checked at its
    // centre for red, green and blue in turn.
    const auto bytes = TinyAnimatedGif({1000, 250}, {1, 2, 4});
    const auto gif = Write("three.gif", QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
    ASSERT_EQ(PictureFile(gif).FrameCount(), 3);

    // The second argument caps the number of frames returned: 21 gives all three, 2 gives two and
    // 0 gives none.
    const auto frames = PictureFile(gif).Frames(kCanvasAtZoom8, 21);
    ASSERT_EQ(frames.size(), 3u);
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].size(), ImportSize({1000, 250}, kCanvasAtZoom8));
        EXPECT_EQ(Colour(frames[i].pixel(frames[i].width() / 2, frames[i].height() / 2)), colours[i]) << "frame " << i;
    }
    EXPECT_EQ(PictureFile(gif).Frames(kCanvasAtZoom8, 2).size(), 2u);
    EXPECT_TRUE(PictureFile(gif).Frames(kCanvasAtZoom8, 0).empty());

    const auto png = Write("still.png", Encoded(Quartered({40, 40}, Qt::blue, Qt::red), "png"));
    EXPECT_EQ(PictureFile(png).FrameCount(), 1);
    const auto still = PictureFile(png).Frames(kCanvasAtZoom8, 21);
    ASSERT_EQ(still.size(), 1u);
    // A still file yields one frame, equal to what ImportPicture returns for it.
    EXPECT_EQ(still[0], ImportPicture(png, kCanvasAtZoom8));

    // A missing file counts as having no frames and yields none, without any other failure.
    EXPECT_EQ(PictureFile(folder.Path("missing.gif")).FrameCount(), 0);
    EXPECT_TRUE(PictureFile(folder.Path("missing.gif")).Frames(kCanvasAtZoom8, 21).empty());
}

} // namespace
