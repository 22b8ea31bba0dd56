#include "cli_fixture.h"

#include "device/picture_import.h"
#include "editor/disc_dither.h"
#include "editor/imported_screen.h"

#include "support/tiny_gif.h"

#include <QImage>
#include <QPainter>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A picture wider than the disc, with something in each colour and soft edges, so that it is both
// scaled and reduced on the way.
QImage TestPicture()
{
    QImage picture(900, 500, QImage::Format_RGB32);
    picture.fill(qRgb(20, 30, 200));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(250, 240, 10));
    painter.drawEllipse(100, 50, 500, 400);
    painter.fillRect(600, 0, 300, 250, QColor(230, 20, 40));
    painter.fillRect(0, 400, 900, 100, QColor(140, 140, 140));
    return picture;
}

class BuildTest : public CliTest {
protected:
    // The screens in a project file, as colours.
    std::vector<ScreenLeds> ScreensOf(const std::string& name)
    {
        const std::vector<std::uint8_t> file = ReadBytes(dir.Path(name));
        ImageBuffer image{};
        std::copy(file.begin(), file.end(), image.begin());
        CCBmpData set;
        LoadDeviceImage(set, image);
        std::vector<ScreenLeds> screens(static_cast<std::size_t>(set.m_nCount));
        for (int i = 0; i < set.m_nCount; ++i)
            set.UnpackPixels(set.Screen(i), screens[static_cast<std::size_t>(i)].data());
        return screens;
    }

    QString SavePicture(const std::string& name, const QImage& picture)
    {
        EXPECT_TRUE(picture.save(Path(name)));
        return Path(name);
    }

    QString SaveGif(const std::string& name, const std::vector<int>& frameColours)
    {
        WriteBytes(dir.Path(name), TinyAnimatedGif(QSize(80, 80), frameColours));
        return Path(name);
    }
};

// What the editor's Import makes of the picture file on a black screen.
ScreenLeds EditorImportOf(const QString& path, bool dither = false)
{
    const QImage fitted = ImportPicture(path.toStdU16String(), StandardCanvasSize());
    return ImportedScreen(dither ? DitheredForDisc(fitted, kDefaultZoom) : fitted, ScreenLeds{});
}

TEST_F(BuildTest, APictureBecomesTheScreenImportMakesOfItAndComesBackThroughInfoAndExport)
{
    const QString picture = SavePicture("picture.png", TestPicture());
    const CliResult built = Run({"build", Path("out.Bin"), picture});
    ASSERT_EQ(built.status, ExitStatus::Ok) << built.err;
    EXPECT_EQ(built.out, "screens: 1\n");
    EXPECT_EQ(built.err, "");
    const ScreenLeds expected = EditorImportOf(picture);
    EXPECT_TRUE(ScreensOf("out.Bin") == std::vector<ScreenLeds>{expected});
    EXPECT_NE(std::count(expected.begin(), expected.end(), LedPalette[3]), 0) << "the yellow disc shows";

    EXPECT_EQ(Run({"info", Path("out.Bin")}).out, "valid: yes\nscreens: 1\ndirection: clockwise\nbytes: 3328\n");
    ASSERT_EQ(Run({"export", Path("out.Bin"), Path("pictures")}).status, ExitStatus::Ok);
    const QImage strip = QImage(Path("pictures/screen01-strip.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(strip.size(), QSize(256, 32));
    for (int cell = 0; cell < kScreenPixels; ++cell) {
        const COLORREF led = expected[static_cast<std::size_t>(cell)];
        ASSERT_EQ(strip.pixel(PixelColumn(cell), PixelRow(cell)), qRgb(GetRValue(led), GetGValue(led), GetBValue(led)))
            << "LED " << cell;
    }
}

TEST_F(BuildTest, CounterClockwiseAndDitheringAreTheEditorsOwn)
{
    QImage ramp(560, 100, QImage::Format_RGB32);
    for (int x = 0; x < ramp.width(); ++x)
        for (int y = 0; y < ramp.height(); ++y)
            ramp.setPixel(x, y, qRgb(x * 255 / 559, x * 255 / 559, x * 255 / 559));
    const QString picture = SavePicture("ramp.png", ramp);

    ASSERT_EQ(Run({"build", "--dither", Path("dithered.Bin"), picture, "--ccw"}).status, ExitStatus::Ok);
    ASSERT_EQ(Run({"build", Path("plain.Bin"), picture}).status, ExitStatus::Ok);
    EXPECT_EQ(ReadBytes(dir.Path("dithered.Bin"))[kDirectionByte], kCounterClockwiseMark);
    EXPECT_EQ(ReadBytes(dir.Path("plain.Bin"))[kDirectionByte], 0);
    EXPECT_TRUE(ScreensOf("dithered.Bin") == std::vector<ScreenLeds>{EditorImportOf(picture, true)});
    EXPECT_TRUE(ScreensOf("plain.Bin") == std::vector<ScreenLeds>{EditorImportOf(picture)});
    EXPECT_FALSE(ScreensOf("dithered.Bin") == ScreensOf("plain.Bin"));
}

TEST_F(BuildTest, EachFrameOfAnAnimationBecomesAScreenInOrder)
{
    const QString gif = SaveGif("three.gif", {1, 2, 4});
    const QString still = SavePicture("still.png", TestPicture());
    const CliResult built = Run({"build", Path("out.Bin"), gif, still});
    ASSERT_EQ(built.status, ExitStatus::Ok) << built.err;
    EXPECT_EQ(built.out, "screens: 4\n");

    const std::vector<ScreenLeds> screens = ScreensOf("out.Bin");
    ASSERT_EQ(screens.size(), 4u);
    const std::vector<QImage> frames = ImportPictureFrames(gif.toStdU16String(), StandardCanvasSize(), kMaxScreens);
    ASSERT_EQ(frames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(screens[i] == ImportedScreen(frames[i], ScreenLeds{})) << "frame " << i;
        // The frame's colour in the middle of the disc, the outer rings black around it.
        EXPECT_EQ(screens[i][PixelNumber(31, 0)], LedPalette[std::size_t{1} << i]) << "frame " << i;
        EXPECT_EQ(screens[i][PixelNumber(0, 0)], LedPalette[0]) << "frame " << i;
    }
    EXPECT_TRUE(screens[3] == EditorImportOf(still));
}

TEST_F(BuildTest, BeyondTwentyOneScreensTheFirstAreKeptAndTheRestCounted)
{
    const QString eight = SaveGif("eight.gif", {0, 1, 2, 3, 4, 5, 6, 7});
    const QString still = SavePicture("still.png", TestPicture());
    const CliResult built = Run({"build", Path("out.Bin"), eight, eight, still, eight, still});
    ASSERT_EQ(built.status, ExitStatus::Ok) << built.err;
    EXPECT_EQ(built.out, "screens: 21\n");
    EXPECT_EQ(built.err, "spinvane-cli: a project holds at most 21 screens: the first 21 are kept, 5 more left out\n");
    const std::vector<ScreenLeds> screens = ScreensOf("out.Bin");
    ASSERT_EQ(screens.size(), 21u);
    EXPECT_TRUE(screens[16] == EditorImportOf(still));
    EXPECT_EQ(screens[20][PixelNumber(31, 0)], LedPalette[3]) << "the fourth frame of the third animation";
}

TEST_F(BuildTest, APictureThatCannotBeReadStopsTheBuildBeforeAnythingIsWritten)
{
    const QString good = SavePicture("good.png", TestPicture());
    WriteBytes(dir.Path("broken.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
    WriteBytes(dir.Path("kept.Bin"), {'o', 'l', 'd'});
    const QString eight = SaveGif("eight.gif", {0, 1, 2, 3, 4, 5, 6, 7});
    struct Case {
        QStringList pictures;
        QString unreadable;
    };
    const std::vector<Case> cases = {
        {{good, Path("missing.png")}, Path("missing.png")},
        {{Path("broken.png"), good}, Path("broken.png")},
        {{eight, eight, eight, Path("missing.png")}, Path("missing.png")},
    };
    for (const Case& c : cases) {
        for (const char* output : {"new.Bin", "kept.Bin"}) {
            const CliResult built = Run(QStringList{"build", Path(output)} + c.pictures);
            EXPECT_EQ(built.status, ExitStatus::CannotOpen) << c.unreadable.toStdString();
            EXPECT_EQ(built.err, "spinvane-cli: " + c.unreadable.toStdString() + ": Open file error!\n");
            EXPECT_EQ(built.out, "");
        }
        EXPECT_FALSE(fs::exists(dir.Path("new.Bin")));
        EXPECT_EQ(ReadBytes(dir.Path("kept.Bin")), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    }
}

TEST_F(BuildTest, AProjectThatCannotBeWrittenEndsWithWriteFileError)
{
    const QString picture = SavePicture("picture.png", TestPicture());
    fs::create_directory(dir.Path("taken.Bin"));
    for (const char* output : {"no/such/folder/out.Bin", "taken.Bin"}) {
        const CliResult built = Run({"build", Path(output), picture});
        EXPECT_EQ(built.status, ExitStatus::WriteError) << output;
        EXPECT_EQ(built.err, "spinvane-cli: " + Path(output).toStdString() + ": Write file error!\n");
    }
    EXPECT_FALSE(fs::exists(dir.Path("no")));
    EXPECT_TRUE(fs::is_empty(dir.Path("taken.Bin")));
}

} // namespace
