/*
 * Checks the thumbnail command, which draws the first screen of a project or picture file as a
 * square PNG of a requested size. The tests render the same screen with SpinPreviewLayout as a
 * reference and use the layout's SpotCentre and Centre to sample single LEDs. They also check that
 * every refused call ends with its own status, puts its reason on standard error, writes nothing
 * to standard output and leaves no output file behind.
 */
#include "cli_fixture.h"

#include "cli/thumbnail_command.h"
#include "editor/spin_preview_layout.h"

#include <QImage>

#include <filesystem>

namespace {

class Thumbnail : public CliTest {
protected:
    // The thumbnail's colour at the pixel that holds a point, alpha aside.
    static COLORREF ColourAt(const QImage& picture, QPointF point)
    {
        // Point coordinates are truncated to whole pixels, so a centre at (10.7, 3.2) reads pixel
        // (10, 3). The alpha channel is dropped so the result compares directly with palette
        // colours.
        const QRgb pixel = picture.pixel(static_cast<int>(point.x()), static_cast<int>(point.y()));
        return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
};

// The first screen, drawn as the spin preview draws the turning fan, with the corners beyond the
// disc's round edge left transparent.
TEST_F(Thumbnail, TheFirstScreenAsTheSpinPreviewShowsIt)
{
    const ScreenColours first = PatternScreen();
    const QString project = WriteProject("show.Bin", {first, OneColourScreen(LedPalette[2])});
    // The second screen is a single colour, so any sign of it in the thumbnail would show up as a
    // mismatch against the first screen's reference.
    const CliResult result = Run({"thumbnail", project, Path("show.png"), "512"});
    ASSERT_EQ(result.status, ExitStatus::Ok) << result.err;
    EXPECT_EQ(result.out, "");
    const QImage thumbnail(Path("show.png"));
    ASSERT_EQ(thumbnail.size(), QSize(512, 512));
    ASSERT_TRUE(thumbnail.hasAlphaChannel());

    // The reference is the same screen rendered at the same 512 × 512 size.
    const SpinPreviewLayout layout(QSize(512, 512));
    QImage preview;
    layout.Render(first, preview);
    int differing = 0;
    // Pixels are compared on their RGB bits only, and only where the thumbnail is not fully
    // transparent, so what lies outside the disc does not count.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            if ((thumbnail.pixel(x, y) & 0xFFFFFFu) != (preview.pixel(x, y) & 0xFFFFFFu) && qAlpha(thumbnail.pixel(x, y)) > 0)
                ++differing;
    EXPECT_EQ(differing, 0);
    // Besides the four corners, (40, 40) also lies outside the disc's circle. (256, 2) and (2,
    // 256) sit just inside its edge at the top and left.
    for (const QPoint corner : {QPoint(0, 0), QPoint(511, 0), QPoint(0, 511), QPoint(511, 511), QPoint(40, 40)})
        EXPECT_EQ(qAlpha(thumbnail.pixel(corner)), 0) << corner.x() << ',' << corner.y();
    for (const QPoint inside : {QPoint(256, 256), QPoint(256, 2), QPoint(2, 256), QPoint(100, 100)})
        EXPECT_EQ(qAlpha(thumbnail.pixel(inside)), 255) << inside.x() << ',' << inside.y();
    // Where the outer rings' spots stand apart, each shows its own LED's colour.
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{0, 100}, std::pair{3, 200}, std::pair{10, 64}})
        EXPECT_EQ(ColourAt(thumbnail, layout.SpotCentre(row, column)), first[static_cast<std::size_t>(PixelNumber(row, column))])
            << row << ',' << column;
    EXPECT_EQ(ColourAt(thumbnail, layout.Centre()), LedPalette[kPaletteBlack]) << "the hole in the middle";
}

// A picture file's screen as Load PIC takes it, each colour as the screen stores it; a project
// without screens is the dark disc.
TEST_F(Thumbnail, APictureFileAndAnEmptyProject)
{
    // Pixel n starts at byte 4n, so 32 768 bytes hold 8 192 pixels. Every untouched pixel is all
    // zeros.
    std::vector<std::uint8_t> pic(32768);
    pic[2] = 0xFF;          // pixel 0 (outer ring, column 0) green
    pic[4 * 128 + 1] = 200; // pixel 128: no LED colour, stored as white
    WriteBytes(dir.Path("one.PIC"), pic);
    ASSERT_EQ(Run({"thumbnail", Path("one.PIC"), Path("one.png"), "512"}).status, ExitStatus::Ok);
    const QImage picture(Path("one.png"));
    ASSERT_EQ(picture.size(), QSize(512, 512));
    const SpinPreviewLayout layout(QSize(512, 512));
    EXPECT_EQ(ColourAt(picture, layout.SpotCentre(0, 0)), LedPalette[2]);
    EXPECT_EQ(ColourAt(picture, layout.SpotCentre(0, 128)), LedPalette[kPaletteWhite]);
    // Column 64 was left all zero and must come out black.
    EXPECT_EQ(ColourAt(picture, layout.SpotCentre(0, 64)), LedPalette[kPaletteBlack]);

    // A project with no screens still draws at the requested size of 64. Every pixel's RGB is
    // zero, and alpha is not checked here.
    ASSERT_EQ(Run({"thumbnail", WriteProject("empty.Bin", {}), Path("empty.png"), "64"}).status, ExitStatus::Ok);
    const QImage dark(Path("empty.png"));
    ASSERT_EQ(dark.size(), QSize(64, 64));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(dark.pixel(x, y) & 0xFFFFFFu, 0u) << x << ',' << y;
}

TEST_F(Thumbnail, RefusalsEndWithTheirStatusesAndWriteNothing)
{
    const QString project = WriteProject("show.Bin", {PatternScreen()});
    WriteBytes(dir.Path("short.Bin"), std::vector<std::uint8_t>(100));
    WriteBytes(dir.Path("short.PIC"), std::vector<std::uint8_t>(100));
    // A directory named like the output file forces the write to fail after the drawing succeeds.
    std::filesystem::create_directory(dir.Path("folder.png"));
    const struct {
        QStringList arguments;
        ExitStatus status;
        std::string message;
    } cases[] = {
        {{Path("missing.Bin"), Path("out.png"), "128"}, ExitStatus::CannotOpen, "No such file or directory"},
        {{Path("short.Bin"), Path("out.png"), "128"}, ExitStatus::WrongLength, "The file length is not right!"},
        {{Path("short.PIC"), Path("out.png"), "128"}, ExitStatus::CannotOpen, "not a screen's picture file"},
        {{project, Path("out.png"), "15"}, ExitStatus::Usage, "the size 15 is not a whole number of pixels from 16 to 1024"},
        {{project, Path("out.png"), "1025"}, ExitStatus::Usage, "from 16 to 1024"},
        {{project, Path("out.png"), "big"}, ExitStatus::Usage, "the size big is not"},
        {{project, project, "128"}, ExitStatus::Usage, "is the file to draw itself"},
        {{project, Path("out.png")}, ExitStatus::Usage, "wrong number of arguments"},
        {{project, Path("folder.png"), "128"}, ExitStatus::WriteError, "a folder, not a file"},
    };
    // This snapshot proves the self-overwrite case left the project's bytes unchanged.
    const std::vector<std::uint8_t> projectBytes = ReadBytes(dir.Path("show.Bin"));
    for (const auto& c : cases) {
        QStringList arguments{"thumbnail"};
        arguments += c.arguments;
        const CliResult result = Run(arguments);
        EXPECT_EQ(result.status, c.status) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // No case may create out.png, not even those refused only after the input was read.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out.png")));
    EXPECT_EQ(ReadBytes(dir.Path("show.Bin")), projectBytes);
}

} // namespace
