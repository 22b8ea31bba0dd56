/*
 * Runs the export command in-process and checks its pictures and its side effects on the target
 * folder. For each screen of a project it expects a disc picture equal, pixel for pixel, to the
 * editor's own canvas of that screen, and a strip picture that reads back to the same colours.
 * Refusals must leave no folder and no file. A failed write or a stop request must leave the
 * folder byte for byte as it was. A full disk is simulated by a file size limit set just below the
 * PNG size of a busy screen's disc.
 */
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
    // The callbacks do nothing: the canvas is read once, after the screen is loaded, so no
    // notification is needed.
    void ChooseSelectTool() override {}
    void CanvasChanged(const Rect&) override {}
    void CanvasResized(int, int) override {}
    void SelectionChanged() override {}
};

// Builds the reference disc picture for a screen. A bare editor with the arrow tool loads the
// screen's colours, and its canvas surface is turned into a QImage that the exported disc PNG must
// equal.
QImage EditorCanvasOf(const ScreenColours& screen)
{
    StillHost host;
    EditorSettings settings;
    settings.SetTool(kToolArrow);
    DiscEditor editor(host, settings);
    // sizeof gives the byte size of the whole array of kScreenPixels COLORREF values, not a pixel
    // count.
    editor.SetScreenPixels(screen.data(), sizeof(screen));
    return SurfaceToImage(editor.Canvas());
}

// Reads a strip back into screen colours: the pixel at x = column, y = row goes to that pixel's
// number. The caller asserts the strip's size first, so every read stays inside the image.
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
    // Loads a picture under the temp folder and reports its name if loading fails. Each picture is
    // converted to RGB32, so every loaded picture is compared in the same format.
    QImage Png(const std::string& name) const
    {
        QImage image;
        EXPECT_TRUE(image.load(QString::fromStdString(dir.Path(name).string()), "png")) << name;
        return image.convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(ExportTest, EveryScreenBecomesTheEditorsDiscAndAStripOfItsLeds)
{
    // Two pattern screens three colours apart and one flat screen. The project is written
    // counter-clockwise, yet each strip must still read back as the screen as given.
    const std::vector<ScreenColours> screens = {PatternScreen(), PatternScreen(3), OneColourScreen(LedPalette[6])};
    const QString project = WriteProject("three.Bin", screens, true);
    const CliResult result = Run({"export", project, Path("pictures")});
    ASSERT_EQ(result.status, ExitStatus::Ok) << result.err;
    EXPECT_EQ(result.err, "");

    std::string listed;
    for (int n = 1; n <= 3; ++n) {
        // Screen numbers have two digits; prefixing "0" works here only because n stays below 10.
        const std::string number = "0" + std::to_string(n);
        const ScreenColours& screen = screens[static_cast<std::size_t>(n - 1)];
        const QImage disc = Png("pictures/screen" + number + ".png");
        const QImage strip = Png("pictures/screen" + number + "-strip.png");
        EXPECT_EQ(disc.size(), QSize(560, 560));
        EXPECT_TRUE(disc == EditorCanvasOf(screen)) << "screen " << n;
        ASSERT_EQ(strip.size(), QSize(256, 32));
        EXPECT_TRUE(ScreenOfStrip(strip) == screen) << "screen " << n;
        // Standard output lists every file written, screen by screen, with the disc before the
        // strip.
        listed += dir.Path("pictures/screen" + number + ".png").string() + "\n" +
                  dir.Path("pictures/screen" + number + "-strip.png").string() + "\n";
    }
    EXPECT_EQ(result.out, listed);
    // Six entries beside screen01.png: the two pictures of each of the three screens, and nothing
    // else.
    EXPECT_EQ(EntriesBeside(dir.Path("pictures/screen01.png")), 6u);
}

TEST_F(ExportTest, AProjectWithoutScreensWritesNothing)
{
    // A project with no screens is still a well-formed file. Export refuses it with NoScreens
    // before creating the target folder.
    const QString project = WriteProject("empty.Bin", {});
    const CliResult result = Run({"export", project, Path("pictures")});
    EXPECT_EQ(result.status, ExitStatus::NoScreens);
    EXPECT_EQ(result.err, "spinvane-cli: No Data! " + project.toStdString() + "\n");
    EXPECT_FALSE(fs::exists(dir.Path("pictures")));
}

TEST_F(ExportTest, ARefusedProjectEndsWithItsStatusAndWritesNothing)
{
    // At 100 bytes the file is shorter than a 256-byte header, so loading refuses it with
    // WrongLength, and the folder is never made.
    WriteBytes(dir.Path("short.Bin"), std::vector<std::uint8_t>(100, 0));
    EXPECT_EQ(Run({"export", Path("short.Bin"), Path("pictures")}).status, ExitStatus::WrongLength);
    EXPECT_FALSE(fs::exists(dir.Path("pictures")));
}

// A target that is not a file refuses the run before anything is written.
TEST_F(ExportTest, ATargetThatIsNotAFileRefusesTheRun)
{
    const QString project = WriteProject("two.Bin", {PatternScreen(), PatternScreen(5)});
    // A folder takes the place of screen02's strip, and screen01.png holds old bytes. These show
    // that the refusal comes before any file is written or replaced.
    fs::create_directories(dir.Path("pictures/screen02-strip.png"));
    WriteBytes(dir.Path("pictures/screen01.png"), {'o', 'l', 'd'});

    const CliResult result = Run({"export", project, Path("pictures")});
    EXPECT_EQ(result.status, ExitStatus::WriteError);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "spinvane-cli: Write file error! " + Path("pictures/screen02-strip.png").toStdString() +
                              ": a folder, not a file\n");
    EXPECT_EQ(ReadBytes(dir.Path("pictures/screen01.png")), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    // Two entries: the old screen01.png and the folder. No picture was written and nothing was
    // kept aside.
    EXPECT_EQ(EntriesBeside(dir.Path("pictures/screen01.png")), 2u);

    // Each special file is moved in turn to screen01-strip.png. The run must fail without changing
    // the file's kind, and the file is then moved back before the next kind is tried.
    for (const SpecialFile& special : MakeSpecialFiles(dir.Path("pictures"), "screen01")) {
        fs::rename(special.path, dir.Path("pictures/screen01-strip.png"));
        EXPECT_EQ(Run({"export", project, Path("pictures")}).status, ExitStatus::WriteError);
        EXPECT_EQ(KindOf(dir.Path("pictures/screen01-strip.png")), special.kind);
        fs::rename(dir.Path("pictures/screen01-strip.png"), special.path);
    }
}

// Five screens over an earlier export of one, on a disk that fills up at the second screen: the
// earlier files were kept aside under hidden names and are renamed back, so taking back needs no
// room.
TEST_F(ExportTest, AFailedWriteLeavesTheFolderAsItWas)
{
    const ScreenColours black = OneColourScreen(LedPalette[0]);
    const ScreenColours busy = PatternScreen();
    // An earlier one-screen export supplies screen01 pictures whose bytes must survive the failed
    // run.
    ASSERT_EQ(Run({"export", WriteProject("one.Bin", {PatternScreen(3)}), Path("pictures")}).status, ExitStatus::Ok);
    const std::vector<std::uint8_t> oldDisc = ReadBytes(dir.Path("pictures/screen01.png"));
    const std::vector<std::uint8_t> oldStrip = ReadBytes(dir.Path("pictures/screen01-strip.png"));
    const QString project = WriteProject("five.Bin", {black, busy, busy, busy, busy});
    ScreenPictures pictures;
    // The limit is one byte below the busy disc's PNG size. The black first screen's pictures fit
    // under it; screen02.png, written before its strip, does not.
    const qsizetype secondDisc = PngBytes(pictures.Disc(busy)).size();

    CliResult result;
    {
        // The limit object is scoped to this block, so only the Run is done under it.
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
    // Encoded sizes of the black disc, the black strip and the busy disc. The assert guarantees
    // that a limit of secondDisc - 1 lets both first pictures through and stops at screen02.png.
    const qsizetype firstDisc = PngBytes(pictures.Disc(black)).size();
    const qsizetype strip = PngBytes(StripPicture(black)).size();
    const qsizetype secondDisc = PngBytes(pictures.Disc(busy)).size();
    ASSERT_LT(std::max(firstDisc, strip), secondDisc);

    CliResult result;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(secondDisc - 1));
        // Neither new nor new/deeper exists, so the run creates both levels, and both must be gone
        // after the failure.
        result = Run({"export", project, Path("new/deeper")});
    }
    EXPECT_EQ(result.status, ExitStatus::WriteError);
    EXPECT_EQ(result.err, "spinvane-cli: Write file error! " + Path("new/deeper/screen02.png").toStdString() + ": File too large\n");
    EXPECT_FALSE(fs::exists(dir.Path("new")));
}

// One screen exported into the folder of an earlier export of three: the earlier screens 2 and 3
// go in the same step, each named; what is no screen's picture of an export stays.
TEST_F(ExportTest, AnExportOfFewerScreensRemovesTheEarlierExportsOtherScreens)
{
    ASSERT_EQ(Run({"export", WriteProject("three.Bin", {PatternScreen(1), PatternScreen(2), PatternScreen(3)}),
                   Path("pictures")})
                  .status,
              ExitStatus::Ok);
    // Files no export should touch: another name, screen22, which no earlier export wrote here, an
    // upper-case extension, and a folder named like a picture.
    WriteBytes(dir.Path("pictures/notes.txt"), {'n'});
    WriteBytes(dir.Path("pictures/screen22.png"), {'x'});
    WriteBytes(dir.Path("pictures/screen03.PNG"), {'y'});
    fs::create_directory(dir.Path("pictures/screen05.png"));

    const QString one = WriteProject("one.Bin", {PatternScreen(7)});
    const CliResult result = Run({"export", one, Path("pictures")});
    ASSERT_EQ(result.status, ExitStatus::Ok) << result.err;
    // Everything left in the folder. Once the two new pictures are erased, only the planted files
    // may remain, each with its bytes unchanged.
    std::map<std::string, std::vector<std::uint8_t>> left = FolderContents(dir.Path("pictures"));
    EXPECT_TRUE(ScreenOfStrip(Png("pictures/screen01-strip.png")) == PatternScreen(7));
    for (const char* name : {"screen01.png", "screen01-strip.png"})
        left.erase(name);
    EXPECT_EQ(left, (std::map<std::string, std::vector<std::uint8_t>>{
                        {"notes.txt", {'n'}}, {"screen22.png", {'x'}}, {"screen03.PNG", {'y'}}, {"screen05.png", {}}}));
    EXPECT_EQ(result.out, dir.Path("pictures/screen01.png").string() + "\n" + dir.Path("pictures/screen01-strip.png").string() + "\n");
    std::string removed;
    // One note per removed picture, in name order, so each strip comes before its disc.
    for (const char* name : {"screen02-strip.png", "screen02.png", "screen03-strip.png", "screen03.png"})
        removed += "spinvane-cli: " + dir.Path("pictures").string() + "/" + name +
                   ": removed, a picture of an earlier export of more screens\n";
    EXPECT_EQ(result.err, removed);

    // Puts back a two-screen export, so the quiet run that follows has a screen02 to remove.
    ASSERT_EQ(Run({"export", WriteProject("two.Bin", {PatternScreen(), PatternScreen(1)}), Path("pictures")}).status,
              ExitStatus::Ok);
    // -q only silences the removal notes; the removal itself still happens.
    const CliResult quiet = Run({"export", "-q", one, Path("pictures")});
    EXPECT_EQ(quiet.status, ExitStatus::Ok);
    EXPECT_EQ(quiet.err, "") << "-q leaves the notes out";
    EXPECT_FALSE(fs::exists(dir.Path("pictures/screen02.png")));
}

// The earlier export's third screen is removed before anything is written; a stop after any file,
// or a disk that fills up at the second screen, takes that back with the rest.
TEST_F(ExportTest, AnExportTakenBackLeavesTheEarlierExportWhole)
{
    ASSERT_EQ(Run({"export", WriteProject("three.Bin", {PatternScreen(3), PatternScreen(4), PatternScreen(5)}),
                   Path("pictures")})
                  .status,
              ExitStatus::Ok);
    // Snapshot of the three-screen export's six pictures. Every taken-back run must leave exactly
    // this.
    const auto before = FolderContents(dir.Path("pictures"));
    const ScreenColours black = OneColourScreen(LedPalette[0]);
    const ScreenColours busy = PatternScreen();
    const QString two = WriteProject("two.Bin", {black, busy});

    // stopRequested is asked after each file written, and a two-screen export writes four files.
    // The callback answers true only on its stopAt-th call, so a stop is tried after each file in
    // turn, including the last.
    for (int stopAt = 1; stopAt <= 4; ++stopAt) {
        int asked = 0;
        stopRequested = [&asked, stopAt] { return ++asked == stopAt; };
        const CliResult stopped = Run({"export", two, Path("pictures")});
        EXPECT_EQ(stopped.status, ExitStatus::WriteError) << "stopped after file " << stopAt;
        EXPECT_EQ(stopped.out, "");
        EXPECT_EQ(stopped.err, "spinvane-cli: stopped: the export is taken back, nothing of it is left\n");
        EXPECT_TRUE(FolderContents(dir.Path("pictures")) == before) << "stopped after file " << stopAt;
    }
    // Cleared, so the disk-full run uses the program's own stop check.
    stopRequested = {};

    ScreenPictures pictures;
    CliResult failed;
    {
        // Black screen01 pictures fit and screen02.png fails. Screen03's removal, done before any
        // write, must be undone as well.
        const FileSizeLimit limit(static_cast<rlim_t>(PngBytes(pictures.Disc(busy)).size() - 1));
        failed = Run({"export", two, Path("pictures")});
    }
    EXPECT_EQ(failed.status, ExitStatus::WriteError);
    EXPECT_EQ(failed.err, "spinvane-cli: Write file error! " + Path("pictures/screen02.png").toStdString() + ": File too large\n");
    EXPECT_TRUE(FolderContents(dir.Path("pictures")) == before);
}

// A run killed outright (SIGKILL, a power cut) leaves the previous contents of its files under
// hidden names; the next export into the folder removes those of any screen's picture, and no other.
TEST_F(ExportTest, HiddenFilesOfAKilledRunGoWithTheNextExport)
{
    ASSERT_EQ(Run({"export", WriteProject("one.Bin", {PatternScreen()}), Path("pictures")}).status, ExitStatus::Ok);
    // Hidden leftovers named after a screen picture with a ".previous" suffix, also numbered or
    // doubled. All of these must go.
    const std::vector<std::string> stale = {".screen01.png.previous", ".screen01.png.previous2",
                                            ".screen04-strip.png.previous", "..screen02.png.previous.previous"};
    // Leftovers the export must keep: another file's name, a further suffix, and screen30.
    const std::vector<std::string> others = {".notes.txt.previous", ".screen01.png.previous.bak", ".screen30.png.previous"};
    for (const std::vector<std::string>& names : {stale, others})
        for (const std::string& name : names)
            WriteBytes(dir.Path("pictures/" + name), {'o', 'l', 'd'});

    const CliResult result = Run({"export", WriteProject("two.Bin", {PatternScreen(), PatternScreen(2)}), Path("pictures")});
    ASSERT_EQ(result.status, ExitStatus::Ok) << result.err;
    EXPECT_EQ(result.err, "");
    std::vector<std::string> names;
    // FolderContents is a std::map, so names come out sorted, with the dot-prefixed hidden ones
    // first.
    for (const auto& [name, bytes] : FolderContents(dir.Path("pictures")))
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{".notes.txt.previous", ".screen01.png.previous.bak", ".screen30.png.previous",
                                               "screen01-strip.png", "screen01.png", "screen02-strip.png", "screen02.png"}));
}

} // namespace
