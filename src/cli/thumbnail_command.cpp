/*
 * Renders a PNG thumbnail of one fan screen. The colours come from a .pic picture file, snapped to
 * the LED palette, or from the first screen of a project. They start all black, so a project
 * without screens stays dark. FanDiscThumbnail renders the spin preview at the asked size and
 * fades its alpha to zero outside the inscribed circle. RunThumbnail checks the size and that
 * input and output are different files, reads the screen and writes the PNG with WriteFileSafely.
 */
#include "cli/thumbnail_command.h"

#include "cli/cli_texts.h"
#include "cli/project_opening.h"
#include "cli/screen_pictures.h"
#include "device/picture_file.h"
#include "editor/spin_preview_layout.h"
#include "lang/lang_table.h"
#include "model/ccbmp_data.h"
#include "model/led_palette.h"
#include "platform/native_path.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <memory>
#include <optional>

namespace {

using ScreenColours = std::array<COLORREF, kScreenPixels>;

// Case-insensitive, so .pic, .PIC and .Pic all count. Any other extension is opened as a project.
bool IsPictureFile(const std::filesystem::path& path)
{
    return QString::fromStdString(path.extension().string()).compare(QLatin1String(".pic"), Qt::CaseInsensitive) == 0;
}

// The screen a picture file holds, each colour as a screen stores it (one that is no LED colour
// lights white).
ExitStatus ReadPictureScreen(const std::filesystem::path& path, ScreenColours& colours, std::ostream& err)
{
    std::vector<std::uint8_t> body;
    if (const FileProblem problem = ReadPictureFile(path, body); !problem.Ok()) {
        ReportFileFailure(err, kMsgOpenFileError, path, problem);
        return ExitStatus::CannotOpen;
    }
    DecodePictureRecords(body, colours);
    // Only the low three bits of the index are kept, so every colour lands on one of the eight
    // palette entries.
    for (COLORREF& colour : colours)
        colour = LedPalette[static_cast<std::size_t>(PaletteIndex(colour) & 7)];
    return ExitStatus::Ok;
}

ExitStatus ReadProjectScreen(const QString& path, ScreenColours& colours, std::ostream& err)
{
    const auto opened = std::make_unique<OpenedProject>();
    if (const ExitStatus status = OpenProject(path, err, *opened); status != ExitStatus::Ok)
        return status;
    const CCBmpData& screens = opened->project.Screens();
    if (screens.m_nCount > 0)
        screens.UnpackPixels(screens.Screen(0), colours.data());
    return ExitStatus::Ok;
}

std::optional<int> SizeOf(const QString& text)
{
    bool number = false;
    const int size = text.toInt(&number);
    // Anything toInt cannot read whole, such as "64px" or "12.5", gives nullopt, as does a number
    // outside 16..1024.
    if (!number || size < kThumbnailMinSize || size > kThumbnailMaxSize)
        return std::nullopt;
    return size;
}

ExitStatus Refused(CliContext& context, const QString& problem)
{
    Report(context.err, problem.toStdU16String());
    context.err << "Run 'spinvane-cli thumbnail --help' for how to use it.\n";
    return ExitStatus::Usage;
}

} // namespace

QImage FanDiscThumbnail(std::span<const COLORREF, kScreenPixels> colours, int size)
{
    QImage fan;
    SpinPreviewLayout(QSize(size, size)).Render(colours, fan);
    // In Format_ARGB32 each pixel is one QRgb with an alpha channel, so a scanline can be indexed
    // by x and its alpha rewritten.
    QImage disc = fan.convertToFormat(QImage::Format_ARGB32);
    // The disc's edge is smoothed over one pixel; its corners show what lies behind the thumbnail.
    const double radius = size / 2.0;
    // Opacity falls from 1 to 0 over the pixel whose centre lies on the rim. With size 64 the
    // radius is 32: a centre exactly 32 from the middle gets 0.5 and alpha 128, one at 31.5 or
    // less gets 255. The corner pixel at about 44.5 gets 0.
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(disc.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const double distance = std::hypot(x + 0.5 - radius, y + 0.5 - radius);
            const double opacity = std::clamp(radius - distance + 0.5, 0.0, 1.0);
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), static_cast<int>(std::lround(opacity * 255)));
        }
    }
    return disc;
}

ExitStatus RunThumbnail(const QString& input, const QString& output, const QString& size, CliContext& context)
{
    const std::optional<int> pixels = SizeOf(size);
    if (!pixels)
        return Refused(context, QStringLiteral("the size %1 is not a whole number of pixels from %2 to %3")
                                    .arg(Shown(size))
                                    .arg(kThumbnailMinSize)
                                    .arg(kThumbnailMaxSize));
    const std::filesystem::path source = NativePath(input);
    const std::filesystem::path target = NativePath(output);
    // The error_code overload does not throw. When a file is missing or cannot be compared it
    // returns false and the run goes on, so a new output path passes.
    if (std::error_code error; std::filesystem::equivalent(source, target, error))
        return Refused(context, QStringLiteral("%1 is the file to draw itself: it is read, never written over").arg(Shown(output)));

    ScreenColours colours;
    // Black stays wherever the read fills nothing, as with a project without screens.
    colours.fill(LedPalette[kPaletteBlack]);
    // Only the source's extension picks the reader. The project reader takes the QString, the
    // picture reader the native path.
    const ExitStatus read = IsPictureFile(source) ? ReadPictureScreen(source, colours, context.err)
                                                  : ReadProjectScreen(input, colours, context.err);
    if (read != ExitStatus::Ok)
        return read;

    const QByteArray png = PngBytes(FanDiscThumbnail(colours, *pixels));
    // An empty PNG is reported as ENOMEM through the same write-error message, and nothing is
    // written.
    const FileProblem problem =
        png.isEmpty() ? FileProblem::SystemError(ENOMEM)
                      : WriteFileSafely(target, std::span(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                                          static_cast<std::size_t>(png.size())));
    if (!problem.Ok()) {
        ReportFileFailure(context.err, kMsgWriteFileError, target, problem);
        return ExitStatus::WriteError;
    }
    return ExitStatus::Ok;
}
