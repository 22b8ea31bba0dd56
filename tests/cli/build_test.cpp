/*
 * Runs the command line tool's build command through the fixture and checks the project it writes
 * against what the editor itself makes of the same inputs: pictures, animations, screen .PIC
 * files. ScreensOf decodes a written project through the device loader into LED colours, and
 * EditorImportOf gives the expected screen by the editor's import path, so equality means both
 * paths agree LED for LED. Further tests cover the refusals: unreadable inputs stop the build
 * before anything is written, unwritable outputs, a stop request and wrong calls leave the folder
 * as it was, and names that are not UTF-8 are kept byte for byte and shown escaped. All files live
 * in the fixture's dir.
 */
#include "cli_fixture.h"

#include "device/picture_import.h"
#include "editor/disc_dither.h"
#include "editor/imported_screen.h"

#include "device/picture_file.h"
#include "platform/native_path.h"

#include "support/file_fixtures.h"
#include "support/special_files.h"
#include "support/tiny_gif.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A picture wider than the disc, with something in each colour and soft edges, so that it is both
// scaled and reduced on the way.
QImage TestPicture()
{
    // At 900 by 500 it is wider than the disc's canvas; the antialiased ellipse gives in-between
    // colours that must be reduced to LED colours.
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
        // The file is copied into a zero-filled ImageBuffer of the loader's fixed size, so a
        // shorter file reads as zeros past its end.
        const std::vector<std::uint8_t> file = ReadBytes(dir.Path(name));
        ImageBuffer image{};
        std::copy(file.begin(), file.end(), image.begin());
        CCBmpData set;
        LoadDeviceImage(set, image);
        // One ScreenLeds per screen the loader counted; UnpackPixels turns each packed screen into
        // one colour per LED.
        std::vector<ScreenLeds> screens(static_cast<std::size_t>(set.m_nCount));
        for (int i = 0; i < set.m_nCount; ++i)
            set.UnpackPixels(set.Screen(i), screens[static_cast<std::size_t>(i)].data());
        return screens;
    }

    QString SavePicture(const std::string& name, const QImage& picture)
    {
        // The format follows the name's suffix; a failed save is reported, but the path is still
        // returned.
        EXPECT_TRUE(picture.save(Path(name)));
        return Path(name);
    }

    QString SaveGif(const std::string& name, const std::vector<int>& frameColours)
    {
        // An 80 by 80 GIF with one frame per entry. As the frame checks below show, each entry is
        // an index into LedPalette.
        WriteBytes(dir.Path(name), TinyAnimatedGif(QSize(80, 80), frameColours));
        return Path(name);
    }
};

// What the editor's Import makes of the picture file on a black screen.
ScreenLeds EditorImportOf(const QString& path, bool dither = false)
{
    const QImage fitted = ImportPicture(path.toStdU16String(), StandardCanvasSize());
    // Dithering uses the default zoom, and the fitted picture is imported onto an all-zero
    // ScreenLeds.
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

    // Info reads the built project back as valid, one screen and clockwise, and export writes one
    // strip image for it.
    EXPECT_EQ(Run({"info", Path("out.Bin")}).out, "valid: yes\nscreens: 1\ndirection: clockwise\nbytes: 3328\n");
    ASSERT_EQ(Run({"export", Path("out.Bin"), Path("pictures")}).status, ExitStatus::Ok);
    const QImage strip = QImage(Path("pictures/screen01-strip.png")).convertToFormat(QImage::Format_RGB32);
    // The strip holds one pixel per LED: 256 columns by 32 rows.
    ASSERT_EQ(strip.size(), QSize(256, 32));
    for (int cell = 0; cell < kScreenPixels; ++cell) {
        const COLORREF led = expected[static_cast<std::size_t>(cell)];
        // PixelColumn and PixelRow place each LED in the strip, and the pixel must carry that
        // LED's exact colour; ASSERT stops at the first LED that differs.
        ASSERT_EQ(strip.pixel(PixelColumn(cell), PixelRow(cell)), qRgb(GetRValue(led), GetGValue(led), GetBValue(led)))
            << "LED " << cell;
    }
}

TEST_F(BuildTest, CounterClockwiseAndDitheringAreTheEditorsOwn)
{
    // A grey ramp over 560 columns: x*255/559 gives 0 at x = 0 and 255 at x = 559. Its smooth
    // steps are where dithering changes the result.
    QImage ramp(560, 100, QImage::Format_RGB32);
    for (int x = 0; x < ramp.width(); ++x)
        for (int y = 0; y < ramp.height(); ++y)
            ramp.setPixel(x, y, qRgb(x * 255 / 559, x * 255 / 559, x * 255 / 559));
    const QString picture = SavePicture("ramp.png", ramp);
    const QString still = SavePicture("still.png", TestPicture());

    // Options may stand anywhere: --dither before the output, --ccw after the pictures. A
    // clockwise project keeps 0 in the direction byte.
    ASSERT_EQ(Run({"build", "--dither", Path("dithered.Bin"), picture, still, "--ccw"}).status, ExitStatus::Ok);
    ASSERT_EQ(Run({"build", Path("plain.Bin"), picture, still}).status, ExitStatus::Ok);
    EXPECT_EQ(ReadBytes(dir.Path("dithered.Bin"))[kDirectionByte], kCounterClockwiseMark);
    EXPECT_EQ(ReadBytes(dir.Path("plain.Bin"))[kDirectionByte], 0);
    EXPECT_TRUE(ScreensOf("dithered.Bin")
                == (std::vector<ScreenLeds>{EditorImportOf(picture, true), EditorImportOf(still, true)}));
    EXPECT_TRUE(ScreensOf("plain.Bin") == (std::vector<ScreenLeds>{EditorImportOf(picture), EditorImportOf(still)}));
    // Proves that the dithered build differs from the plain one, so the dither option is not
    // ignored.
    EXPECT_FALSE(ScreensOf("dithered.Bin") == ScreensOf("plain.Bin"));
}

TEST_F(BuildTest, EachFrameOfAnAnimationBecomesAScreenInOrder)
{
    // Three frames and one still give four screens: the frames first, in order, then the still.
    const QString gif = SaveGif("three.gif", {1, 2, 4});
    const QString still = SavePicture("still.png", TestPicture());
    const CliResult built = Run({"build", Path("out.Bin"), gif, still});
    ASSERT_EQ(built.status, ExitStatus::Ok) << built.err;
    EXPECT_EQ(built.out, "screens: 4\n");

    const std::vector<ScreenLeds> screens = ScreensOf("out.Bin");
    ASSERT_EQ(screens.size(), 4u);
    // The expected frames are read as the tool reads them, at the standard canvas size and capped
    // at kMaxScreens.
    const std::vector<QImage> frames = PictureFile(gif.toStdU16String()).Frames(StandardCanvasSize(), kMaxScreens);
    ASSERT_EQ(frames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(screens[i] == ImportedScreen(frames[i], ScreenLeds{})) << "frame " << i;
        // The frame's colour in the middle of the disc, the outer rings black around it.
        EXPECT_EQ(screens[i][PixelNumber(31, 0)], LedPalette[std::size_t{1} << i]) << "frame " << i;
        EXPECT_EQ(screens[i][PixelNumber(0, 0)], LedPalette[0]) << "frame " << i;
    }
    EXPECT_TRUE(screens[3] == EditorImportOf(still));
}

// The inputs hold 8 + 8 + 1 + 8 + 1 = 26 screens. Screens 0 to 15 are the first two animations and
// 16 is the still, so 17 to 20 are frames 0 to 3 of the third animation. Screen 20 is frame 3,
// colour LedPalette[3]; the last five screens are left out.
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

TEST_F(BuildTest, APictureThatCannotBeReadStopsTheBuildBeforeAnythingIsWrittenAndSaysWhy)
{
    const QString good = SavePicture("good.png", TestPicture());
    // Opens like a PNG signature but holds no picture.
    WriteBytes(dir.Path("broken.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
    WriteBytes(dir.Path("empty.png"), {});
    // 1000 bytes is below the 1024 that the message gives as a screen file's smallest size.
    WriteBytes(dir.Path("short.PIC"), std::vector<std::uint8_t>(1000, 0));
    const QByteArray jpeg = [&] {
        QFile file(SavePicture("whole.jpg", TestPicture()));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // The first half of a real JPEG, so the decoder meets the end of the file mid-picture.
    WriteBytes(dir.Path("cut.jpg"), {jpeg.begin(), jpeg.begin() + jpeg.size() / 2});
    const QString project = WriteProject("project.Bin", {PatternScreen()});
    fs::create_directory(dir.Path("folder.png"));
    // A FIFO must be caught as not a file; opening it for reading would block until a writer came.
    ASSERT_EQ(mkfifo(dir.Path("fifo.png").c_str(), 0600), 0);
    WriteProject("kept.Bin", {OneColourScreen(LedPalette[2])});
    const std::vector<std::uint8_t> kept = ReadBytes(dir.Path("kept.Bin"));
    const QString eight = SaveGif("eight.gif", {0, 1, 2, 3, 4, 5, 6, 7});
    struct Case {
        QStringList pictures;
        QString unreadable;
        std::string cause;
    };
    // In the last case the eight-frame GIFs already give 24 screens, past the 21 kept, yet the
    // missing picture after them is still reported: every named input is read before the build is
    // written.
    const std::vector<Case> cases = {
        {{good, Path("missing.png")}, Path("missing.png"), "No such file or directory"},
        {{Path("broken.png"), good}, Path("broken.png"), "not a picture"},
        {{Path("empty.png")}, Path("empty.png"), "the file is empty"},
        {{project}, project, "not a picture"},
        {{Path("short.PIC")}, Path("short.PIC"), "not a screen's picture file (.PIC, 1024 to 65536 bytes)"},
        {{Path("cut.jpg")}, Path("cut.jpg"), "the picture is cut short: the file ends before the picture does"},
        {{Path("folder.png")}, Path("folder.png"), "a folder, not a file"},
        {{Path("fifo.png")}, Path("fifo.png"), "a named pipe (FIFO), not a file"},
        {{eight, eight, eight, Path("missing.png")}, Path("missing.png"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        // Each case is tried against a new output and an existing project; the first must not
        // appear and the second must keep its bytes.
        for (const char* output : {"new.Bin", "kept.Bin"}) {
            const CliResult built = Run(QStringList{"build", Path(output)} + c.pictures);
            EXPECT_EQ(built.status, ExitStatus::CannotOpen) << c.unreadable.toStdString();
            EXPECT_EQ(built.err, "spinvane-cli: Open file error! " + c.unreadable.toStdString() + ": " + c.cause + "\n");
            EXPECT_EQ(built.out, "");
        }
        EXPECT_FALSE(fs::exists(dir.Path("new.Bin")));
        EXPECT_EQ(ReadBytes(dir.Path("kept.Bin")), kept);
    }
}

TEST_F(BuildTest, AProjectThatCannotBeWrittenEndsWithWriteFileErrorAndItsCause)
{
    const QString picture = SavePicture("picture.png", TestPicture());
    struct Case {
        std::string output;
        std::string cause;
    };
    // A path under a file fails with the system's "Not a directory"; an existing folder as the
    // output is refused and left empty.
    for (const Case& c : {Case{"picture.png/out.Bin", "Not a directory"}, Case{"taken.Bin", "a folder, not a file"}}) {
        fs::create_directory(dir.Path("taken.Bin"));
        const CliResult built = Run({"build", Path(c.output), picture});
        EXPECT_EQ(built.status, ExitStatus::WriteError) << c.output;
        EXPECT_EQ(built.err, "spinvane-cli: Write file error! " + Path(c.output).toStdString() + ": " + c.cause + "\n");
    }
    EXPECT_TRUE(fs::is_empty(dir.Path("taken.Bin")));

    CliResult full;
    {
        // While this object lives, writing past 1000 bytes fails, and the build reports the
        // system's "File too large". The folders new and new/deeper that were made for the output
        // are removed again.
        const FileSizeLimit diskFullAfter(1000);
        full = Run({"build", Path("new/deeper/out.Bin"), picture});
    }
    EXPECT_EQ(full.status, ExitStatus::WriteError);
    EXPECT_EQ(full.err, "spinvane-cli: Write file error! " + Path("new/deeper/out.Bin").toStdString() + ": File too large\n");
    EXPECT_FALSE(fs::exists(dir.Path("new"))) << "the folders made for it go again";

    // With no limit the same call makes the missing folders and writes the project.
    const CliResult made = Run({"build", Path("new/deeper/out.Bin"), picture});
    EXPECT_EQ(made.status, ExitStatus::Ok) << made.err;
    EXPECT_TRUE(fs::is_regular_file(dir.Path("new/deeper/out.Bin")));
}

// A stop before the end takes the build back; the hidden previous contents a killed build left
// beside the project go with the next one, and those of other files stay.
TEST_F(BuildTest, AStoppedBuildLeavesTheProjectAsItWasAndTheNextCleansWhatAKilledOneLeft)
{
    const QString picture = SavePicture("picture.png", TestPicture());
    const QString project = WriteProject("out.Bin", {PatternScreen()});
    // Two leftovers belong to out.Bin, one with a number after its suffix; the third belongs to
    // another project and must survive.
    for (const char* name : {".out.Bin.previous", ".out.Bin.previous4", ".other.Bin.previous"})
        WriteBytes(dir.Path(name), {'o', 'l', 'd'});
    const auto before = FolderContents(dir.Path(""));

    // The hook makes every check for a stop say yes, so the build is taken back. The folder,
    // leftovers included, must match the snapshot byte for byte.
    stopRequested = [] { return true; };
    const CliResult stopped = Run({"build", project, picture});
    EXPECT_EQ(stopped.status, ExitStatus::WriteError);
    EXPECT_EQ(stopped.err, "spinvane-cli: stopped: the build is taken back, nothing of it is left\n");
    EXPECT_TRUE(FolderContents(dir.Path("")) == before);

    stopRequested = {};
    const CliResult built = Run({"build", project, picture});
    ASSERT_EQ(built.status, ExitStatus::Ok) << built.err;
    std::vector<std::string> names;
    for (const auto& [name, bytes] : FolderContents(dir.Path("")))
        names.push_back(name);
    // After a normal build only out.Bin's leftovers are gone, with the other project's kept beside
    // the new project and the picture.
    EXPECT_EQ(names, (std::vector<std::string>{".other.Bin.previous", "out.Bin", "picture.png"}));
    EXPECT_TRUE(ScreensOf("out.Bin") == std::vector<ScreenLeds>{EditorImportOf(picture)});
}

// Renaming the project over a device node would replace it; run as root, /dev/null itself.
TEST_F(BuildTest, AnOutputThatIsNotAFileIsRefusedAndLeftAsItWas)
{
    const QString picture = SavePicture("picture.png", TestPicture());
    // Each special file is refused with WriteError, names the output in the message and is still
    // there afterwards.
    for (const SpecialFile& special : MakeSpecialFiles(dir.Path(""), "out")) {
        const QString output = QString::fromStdString(special.path.string());
        const CliResult built = Run({"build", output, picture});
        EXPECT_EQ(built.status, ExitStatus::WriteError) << special.path;
        EXPECT_NE(built.err.find("spinvane-cli: Write file error! " + output.toStdString() + ": "), std::string::npos) << built.err;
        EXPECT_TRUE(StillThere(special)) << special.path;
    }
}

// Swapped arguments must never turn a picture into a project.
TEST_F(BuildTest, AnOutputThatIsAPictureOrNoProjectIsRefusedAsAWrongCall)
{
    const QString picture = SavePicture("logo.jpg", TestPicture());
    const std::vector<std::uint8_t> logo = ReadBytes(dir.Path("logo.jpg"));
    const QString spin = SavePicture("spin.png", TestPicture());
    const QString project = WriteProject("show.Bin", {PatternScreen()});
    fs::create_hard_link(dir.Path("show.Bin"), dir.Path("other-name.Bin"));
    fs::create_symlink(dir.Path("show.Bin"), dir.Path("link.Bin"));
    WriteBytes(dir.Path("notes.Bin"), {'t', 'e', 'x', 't'});
    struct Case {
        QStringList call;
        std::string message;
    };
    // The first two outputs exist but are not projects. The next two are one of the pictures,
    // reached by a hard link and then by a symbolic link, so the same file is found whatever its
    // name. The last is a new name without .Bin. Each is a Usage error.
    const std::vector<Case> cases = {
        {{picture, spin}, Path("logo.jpg").toStdString() + " exists and is not a project file: it is not written over"},
        {{Path("notes.Bin"), spin}, Path("notes.Bin").toStdString() + " exists and is not a project file: it is not written over"},
        {{project, spin, Path("other-name.Bin")},
         project.toStdString() + " is the picture " + Path("other-name.Bin").toStdString() + " itself: it is read, never written over"},
        {{Path("link.Bin"), project},
         Path("link.Bin").toStdString() + " is the picture " + project.toStdString() + " itself: it is read, never written over"},
        {{Path("spin.gif"), spin}, Path("spin.gif").toStdString() + " is not the name of a project: a new project's name ends in .Bin"},
    };
    for (const Case& c : cases) {
        const CliResult built = Run(QStringList{"build"} + c.call);
        EXPECT_EQ(built.status, ExitStatus::Usage) << c.message;
        EXPECT_EQ(built.err, "spinvane-cli: " + c.message + "\n");
    }
    EXPECT_EQ(ReadBytes(dir.Path("logo.jpg")), logo);
    EXPECT_FALSE(fs::exists(dir.Path("spin.gif")));
    // The .Bin suffix is matched without regard to case, and an existing project may be rebuilt in
    // place.
    for (const char* name : {"NEW.BIN", "new.bin", "show.Bin"})
        EXPECT_EQ(Run({"build", Path(name), spin}).status, ExitStatus::Ok) << name;
}

TEST_F(BuildTest, AScreensPictureFileBecomesItsScreenAsLoadPicReadsIt)
{
    ScreenColours screen = PatternScreen(2);
    screen[5] = RGB(10, 200, 30);  // not an LED colour: the screen keeps it as white, as Load PIC does
    ASSERT_TRUE(WritePictureFile(dir.Path("screen.PIC"), screen).Ok());
    const QString still = SavePicture("still.png", TestPicture());
    // The same screen file named twice gives two equal screens around the still's.
    const CliResult built = Run({"build", Path("out.Bin"), Path("screen.PIC"), still, Path("screen.PIC")});
    ASSERT_EQ(built.status, ExitStatus::Ok) << built.err;
    const std::vector<ScreenLeds> screens = ScreensOf("out.Bin");
    ASSERT_EQ(screens.size(), 3u);
    ScreenLeds expected;
    std::copy(screen.begin(), screen.end(), expected.begin());
    expected[5] = LedPalette[7];
    EXPECT_TRUE(screens[0] == expected);
    EXPECT_TRUE(screens[1] == EditorImportOf(still));
    EXPECT_TRUE(screens[2] == expected);
}

TEST_F(BuildTest, QuietLeavesOutTheNoteButNotTheErrors)
{
    const QString eight = SaveGif("eight.gif", {0, 1, 2, 3, 4, 5, 6, 7});
    // Both -q before the command and --quiet among the pictures hide the note about the 24
    // screens, while the screen count still goes to standard output.
    for (const QStringList& call : {QStringList{"-q", "build", Path("out.Bin"), eight, eight, eight},
                                    QStringList{"build", Path("out.Bin"), eight, "--quiet", eight, eight}}) {
        const CliResult built = Run(call);
        EXPECT_EQ(built.status, ExitStatus::Ok);
        EXPECT_EQ(built.err, "");
        EXPECT_EQ(built.out, "screens: 21\n");
    }
    // Quiet does not hide an error.
    EXPECT_EQ(Run({"build", "-q", Path("out.Bin"), Path("missing.png")}).err,
              "spinvane-cli: Open file error! " + Path("missing.png").toStdString() + ": No such file or directory\n");
}

// A name made in Latin-1 is read byte for byte, and is shown with that byte escaped, as is a line
// break that would forge a line of the tool's own.
TEST_F(BuildTest, NamesThatAreNotUtf8AreKeptByteForByteAndShownEscaped)
{
    // The concatenations below rely on this folder text ending in a separator.
    const std::string folder = dir.Path("").string();
    ASSERT_TRUE(TestPicture().save(Path("picture.png")));
    // The picture is saved under an ASCII name by Qt and renamed through std::filesystem, which
    // takes the name's bytes as they are.
    fs::rename(dir.Path("picture.png"), dir.Path("p\xe9.png"));
    WriteProject("lat\xe9.Bin", {PatternScreen()});

    EXPECT_EQ(Run({"info", ArgumentText(folder + "lat\xe9.Bin")}).status, ExitStatus::Ok);
    const CliResult built = Run({"build", ArgumentText(folder + "o.Bin"), ArgumentText(folder + "p\xe9.png")});
    ASSERT_EQ(built.status, ExitStatus::Ok) << built.err;
    // Qt's files take names as text, so a name that is not UTF-8 is refused rather than written
    // under another name.
    const CliResult refusedName = Run({"build", ArgumentText(folder + "o\xe9.Bin"), ArgumentText(folder + "p\xe9.png")});
    EXPECT_EQ(refusedName.status, ExitStatus::WriteError);
    EXPECT_EQ(refusedName.err, "spinvane-cli: Write file error! " + folder +
                                   "o\\xE9.Bin: the name is not UTF-8: files are written only under names that are, never under another\n");
    // The folder holds p\xe9.png, lat\xe9.Bin and o.Bin: three entries, so the refused build wrote
    // nothing under any other name.
    EXPECT_EQ(EntriesBeside(dir.Path("o.Bin")), 3u) << "no file under another name";

    const CliResult refused = Run({"info", ArgumentText(folder + "gone\xe9\n.Bin")});
    // Both the byte 0xE9 and the line break are shown escaped, so the message stays on one line.
    EXPECT_EQ(refused.err, "spinvane-cli: Open file error! " + folder + "gone\\xE9\\n.Bin: No such file or directory\n");
    const CliResult exported = Run({"export", ArgumentText(folder + "lat\xe9.Bin"), ArgumentText(folder + "f\xe9")});
    EXPECT_EQ(exported.status, ExitStatus::WriteError);
    // Searching for ':' from position 40 skips the colon after the tool's name, so the text up to
    // the cause is compared: the first file export tried to write.
    EXPECT_EQ(exported.err.substr(0, exported.err.find(':', 40)), "spinvane-cli: Write file error! " + folder + "f\\xE9/screen01.png");
    EXPECT_FALSE(fs::exists(dir.Path("f\xe9"))) << "the folder made for it goes again";
}

} // namespace
