#include "device/picture_import.h"

#include "editor/floating_content.h"
#include "model/led_palette.h"
#include "platform/opaque_picture.h"
#include "platform/pixel_expect.h"
#include "support/temp_dir.h"
#include "support/tiny_gif.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

constexpr QSize kCanvasAtZoom8(560, 560);

// The bytes of a picture as Qt's writer of the format makes them.
QByteArray Encoded(const QImage& picture, const char* format, bool progressive = false)
{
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
    jpeg.insert(2, QByteArray(exif, sizeof exif));
    return jpeg;
}

// A picture of one colour with its top left quarter in another, to tell the corners apart.
QImage Quartered(QSize size, QColor colour, QColor corner)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height() / 2, corner);
    return picture;
}

// A photograph stand-in: soft gradients with grain, a dark disc, thin bright lines and text.
QImage Photograph(QSize size)
{
    constexpr int kBlues[] = {30, 90, 220};
    QImage picture(size, QImage::Format_RGB32);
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

COLORREF Colour(QRgb pixel) { return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

struct PictureImportTest : ::testing::Test {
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
        EXPECT_EQ(ImportSize(c.picture, c.canvas), c.expected) << c.picture.width() << " × " << c.picture.height();
    }
}

TEST(PictureImportFilter, OffersBmpJpegAndPngFirstThenEveryReadablePicture)
{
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
        const auto path = Write(std::string("picture.") + c.format, Encoded(Quartered(c.size, Qt::blue, Qt::red), c.format));

        const QImage imported = ImportPicture(path, kCanvasAtZoom8);

        EXPECT_EQ(imported.size(), c.expected) << c.format;
        EXPECT_EQ(imported.format(), QImage::Format_RGB32) << c.format;
        const Surface content = FloatingFromPicture(imported);
        EXPECT_EQ(content.Pixel(c.expected.width() / 4, c.expected.height() / 4), LedPalette[kPaletteRed]) << c.format;
        EXPECT_EQ(content.Pixel(c.expected.width() * 3 / 4, c.expected.height() / 2), LedPalette[4]) << c.format;
    }
}

TEST_F(PictureImportTest, ABitmapIsTakenPixelForPixelAndReducedToTheLedsChannelByChannel)
{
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
    EXPECT_EQ(Colour(imported.pixel(1, 0)), RGB(0, 0, 0));
    EXPECT_EQ(Colour(imported.pixel(2, 0)), RGB(128, 128, 128));
    EXPECT_EQ(Colour(imported.pixel(3, 0)), RGB(127, 127, 127));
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
    ASSERT_EQ(static_cast<int>(png[24]), 16) << "the writer kept sixteen bits per channel";
    const auto path = Write("deep.png", png);

    const QImage imported = ImportPicture(path, kCanvasAtZoom8);

    EXPECT_EQ(Colour(imported.pixel(0, 0)), RGB(255, 128, 0));
    EXPECT_TRUE(SamePixels(FloatingFromPicture(imported),
                           PictureFromArt({"yg.b"}, {{'y', LedPalette[3]}, {'g', LedPalette[2]}, {'b', LedPalette[4]}})));
}

TEST_F(PictureImportTest, AProgressiveJpegIsDecodedAndShrunk)
{
    const QByteArray jpeg = Encoded(Quartered({1120, 840}, Qt::green, Qt::magenta), "jpeg", true);
    ASSERT_TRUE(jpeg.contains("\xFF\xC2")) << "the writer made a progressive picture";
    const auto path = Write("progressive.jpg", jpeg);

    const QImage imported = ImportPicture(path, kCanvasAtZoom8);

    ASSERT_EQ(imported.size(), QSize(560, 420));
    const Surface content = FloatingFromPicture(imported);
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
        const QByteArray jpeg = WithOrientation(Encoded(Quartered(c.stored, Qt::blue, Qt::red), "jpeg"), c.orientation);
        const auto path = Write("turned.jpg", jpeg);

        const QImage imported = ImportPicture(path, kCanvasAtZoom8);

        ASSERT_EQ(imported.size(), c.expected) << int{c.orientation};
        const Surface content = FloatingFromPicture(imported);
        const int quarterX = c.expected.width() / 4;
        const int quarterY = c.expected.height() / 4;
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
    const QImage plain = OverBlack(QImage(QString::fromStdU16String(path.u16string()))
                                       .scaled(ImportSize(stored, kCanvasAtZoom8), Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation));

    const QImage imported = ImportPicture(path, kCanvasAtZoom8);

    ASSERT_EQ(imported.size(), plain.size());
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

TEST_F(PictureImportTest, AFileThatIsNoPictureGivesNothing)
{
    std::vector<std::uint8_t> noise(4000);
    std::mt19937 random(5);
    for (auto& byte : noise)
        byte = static_cast<std::uint8_t>(random());
    const QByteArray png = Encoded(Quartered({40, 40}, Qt::blue, Qt::red), "png");
    const QByteArray jpeg = Encoded(Quartered({40, 40}, Qt::blue, Qt::red), "jpeg");

    EXPECT_TRUE(ImportPicture(Write("noise.jpg", QByteArray(reinterpret_cast<const char*>(noise.data()), 4000)),
                              kCanvasAtZoom8).isNull());
    EXPECT_TRUE(ImportPicture(Write("cut.png", png.left(png.size() / 2)), kCanvasAtZoom8).isNull());
    EXPECT_TRUE(ImportPicture(Write("header.jpg", jpeg.left(200)), kCanvasAtZoom8).isNull());
    EXPECT_TRUE(ImportPicture(Write("empty.bmp", {}), kCanvasAtZoom8).isNull());
    EXPECT_TRUE(ImportPicture(folder.Path("missing.png"), kCanvasAtZoom8).isNull());
}

// An animation gives its frames in order, each fitted as a still picture is; a still picture gives
// itself alone, and the count of pictures in a file says which is which.
TEST_F(PictureImportTest, AnAnimationGivesItsFramesInOrderFittedLikeAStillPicture)
{
    const auto bytes = TinyAnimatedGif({1000, 250}, {1, 2, 4});
    const auto gif = Write("three.gif", QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
    ASSERT_EQ(PictureFrameCount(gif), 3);

    const auto frames = ImportPictureFrames(gif, kCanvasAtZoom8, 21);
    ASSERT_EQ(frames.size(), 3u);
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].size(), ImportSize({1000, 250}, kCanvasAtZoom8));
        EXPECT_EQ(Colour(frames[i].pixel(frames[i].width() / 2, frames[i].height() / 2)), colours[i]) << "frame " << i;
    }
    EXPECT_EQ(ImportPictureFrames(gif, kCanvasAtZoom8, 2).size(), 2u);
    EXPECT_TRUE(ImportPictureFrames(gif, kCanvasAtZoom8, 0).empty());

    const auto png = Write("still.png", Encoded(Quartered({40, 40}, Qt::blue, Qt::red), "png"));
    EXPECT_EQ(PictureFrameCount(png), 1);
    const auto still = ImportPictureFrames(png, kCanvasAtZoom8, 21);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0], ImportPicture(png, kCanvasAtZoom8));

    EXPECT_EQ(PictureFrameCount(folder.Path("missing.gif")), 0);
    EXPECT_TRUE(ImportPictureFrames(folder.Path("missing.gif"), kCanvasAtZoom8, 21).empty());
}

} // namespace
