#include "cli_fixture.h"

#include "cli/screen_pictures.h"
#include "editor/disc_editor.h"
#include "editor/editor_host.h"
#include "editor/editor_settings.h"
#include "platform/surface_image.h"

#include "support/file_fixtures.h"
#include "support/special_files.h"

#include <QFile>
#include <QImage>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The editor on its own, showing one screen at its first zoom, as the main window opens it.
class StillHost final : public EditorHost {
public:
    void ChooseSelectTool() override {}
    void CanvasChanged(const Rect&) override {}
    void CanvasResized(int, int) override {}
    void SelectionChanged() override {}
};

QImage EditorCanvasOf(const ScreenColours& screen)
{
    StillHost host;
    EditorSettings settings;
    settings.SetTool(kToolArrow);
    DiscEditor editor(host, settings);
    editor.SetScreenPixels(screen.data(), sizeof(screen));
    return SurfaceToImage(editor.Canvas());
}

ScreenColours ScreenOfStrip(const QImage& strip)
{
    ScreenColours colours{};
    for (int row = 0; row < kScreenRows; ++row)
        for (int column = 0; column < kScreenColumns; ++column) {
            const QRgb pixel = strip.pixel(column, row);
            colours[static_cast<std::size_t>(PixelNumber(row, column))] = RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
        }
    return colours;
}

class ExportTest : public CliTest {
protected:
    QImage Png(const std::string& name) const
    {
        QImage image;
        EXPECT_TRUE(image.load(QString::fromStdString(dir.Path(name).string()), "png")) << name;
        return image.convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ExportTest, EveryScreenBecomesTheEditorsDiscAndAStripOfItsLeds)
{
    const std::vector<ScreenColours> screens = {PatternScreen(), PatternScreen(3), OneColourScreen(LedPalette[6])};
    const QString project = WriteProject("three.Bin", screens, true);
    const CliResult result = Run({"export", project, Path("pictures")});
    ASSERT_EQ(result.status, ExitStatus::Ok) << result.err;
    EXPECT_EQ(result.err, "");

    std::string listed;
    for (int n = 1; n <= 3; ++n) {
        const std::string number = "0" + std::to_string(n);
        const ScreenColours& screen = screens[static_cast<std::size_t>(n - 1)];
        const QImage disc = Png("pictures/screen" + number + ".png");
        const QImage strip = Png("pictures/screen" + number + "-strip.png");
        EXPECT_EQ(disc.size(), QSize(560, 560));
        EXPECT_TRUE(disc == EditorCanvasOf(screen)) << "screen " << n;
        ASSERT_EQ(strip.size(), QSize(256, 32));
        EXPECT_TRUE(ScreenOfStrip(strip) == screen) << "screen " << n;
        listed += dir.Path("pictures/screen" + number + ".png").string() + "\n" +
                  dir.Path("pictures/screen" + number + "-strip.png").string() + "\n";
    }
    EXPECT_EQ(result.out, listed);
    EXPECT_EQ(EntriesBeside(dir.Path("pictures/screen01.png")), 6u);
}

TEST_F(ExportTest, AProjectWithoutScreensWritesNothing)
{
    const QString project = WriteProject("empty.Bin", {});
    const CliResult result = Run({"export", project, Path("pictures")});
    EXPECT_EQ(result.status, ExitStatus::NoScreens);
    EXPECT_EQ(result.err, "spinvane-cli: No Data! " + project.toStdString() + "\n");
    EXPECT_FALSE(fs::exists(dir.Path("pictures")));
}

TEST_F(ExportTest, ARefusedProjectEndsWithItsStatusAndWritesNothing)
{
    WriteBytes(dir.Path("short.Bin"), std::vector<std::uint8_t>(100, 0));
    EXPECT_EQ(Run({"export", Path("short.Bin"), Path("pictures")}).status, ExitStatus::WrongLength);
    EXPECT_FALSE(fs::exists(dir.Path("pictures")));
}

// A target that is not a file refuses the run before anything is written.
TEST_F(ExportTest, ATargetThatIsNotAFileRefusesTheRun)
{
    const QString project = WriteProject("two.Bin", {PatternScreen(), PatternScreen(5)});
    fs::create_directories(dir.Path("pictures/screen02-strip.png"));
    WriteBytes(dir.Path("pictures/screen01.png"), {'o', 'l', 'd'});

    const CliResult result = Run({"export", project, Path("pictures")});
    EXPECT_EQ(result.status, ExitStatus::WriteError);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "spinvane-cli: Write file error! " + Path("pictures/screen02-strip.png").toStdString() +
                              ": a folder, not a file\n");
    EXPECT_EQ(ReadBytes(dir.Path("pictures/screen01.png")), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(EntriesBeside(dir.Path("pictures/screen01.png")), 2u);

    for (const SpecialFile& special : MakeSpecialFiles(dir.Path("pictures"), "screen01")) {
        fs::rename(special.path, dir.Path("pictures/screen01-strip.png"));
        EXPECT_EQ(Run({"export", project, Path("pictures")}).status, ExitStatus::WriteError);
        EXPECT_EQ(KindOf(dir.Path("pictures/screen01-strip.png")), special.kind);
        fs::rename(dir.Path("pictures/screen01-strip.png"), special.path);
    }
}

// Five screens over an earlier export of one, on a disk that fills up at the second screen: the
// earlier files were renamed aside and are renamed back, so taking back needs no room.
TEST_F(ExportTest, AFailedWriteLeavesTheFolderAsItWas)
{
    const ScreenColours black = OneColourScreen(LedPalette[0]);
    const ScreenColours busy = PatternScreen();
    ASSERT_EQ(Run({"export", WriteProject("one.Bin", {PatternScreen(3)}), Path("pictures")}).status, ExitStatus::Ok);
    const std::vector<std::uint8_t> oldDisc = ReadBytes(dir.Path("pictures/screen01.png"));
    const std::vector<std::uint8_t> oldStrip = ReadBytes(dir.Path("pictures/screen01-strip.png"));
    const QString project = WriteProject("five.Bin", {black, busy, busy, busy, busy});
    ScreenPictures pictures;
    const qsizetype secondDisc = PngBytes(pictures.Disc(busy)).size();

    CliResult result;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(secondDisc - 1));
        result = Run({"export", project, Path("pictures")});
    }
    EXPECT_EQ(result.status, ExitStatus::WriteError);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "spinvane-cli: Write file error! " + Path("pictures/screen02.png").toStdString() + ": File too large\n");
    EXPECT_EQ(ReadBytes(dir.Path("pictures/screen01.png")), oldDisc);
    EXPECT_EQ(ReadBytes(dir.Path("pictures/screen01-strip.png")), oldStrip);
    EXPECT_EQ(EntriesBeside(dir.Path("pictures/screen01.png")), 2u) << "nothing new, nothing renamed aside";
}

// Folders the run made for its pictures go again when a write fails (here a disc picture too
// large for the disk, after the first screen's pictures were written).
TEST_F(ExportTest, FoldersMadeForAFailedExportAreRemoved)
{
    const ScreenColours black = OneColourScreen(LedPalette[0]);
    const ScreenColours busy = PatternScreen();
    const QString project = WriteProject("two.Bin", {black, busy});
    ScreenPictures pictures;
    const qsizetype firstDisc = PngBytes(pictures.Disc(black)).size();
    const qsizetype strip = PngBytes(StripPicture(black)).size();
    const qsizetype secondDisc = PngBytes(pictures.Disc(busy)).size();
    ASSERT_LT(std::max(firstDisc, strip), secondDisc);

    CliResult result;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(secondDisc - 1));
        result = Run({"export", project, Path("new/deeper")});
    }
    EXPECT_EQ(result.status, ExitStatus::WriteError);
    EXPECT_EQ(result.err, "spinvane-cli: Write file error! " + Path("new/deeper/screen02.png").toStdString() + ": File too large\n");
    EXPECT_FALSE(fs::exists(dir.Path("new")));
}

} // namespace
