/*
 * Turns each screen of a project into two PNG files in a folder and writes them as one batch,
 * which is taken back whole when a write fails or a stop comes. RunExport opens the project,
 * refusing one without screens, and encodes every picture in memory. It then makes the folder and
 * gathers older screen pictures and leftover previous contents to remove. It hands all of this to
 * PutInPlace and lists the written files only when that is done.
 */
#include "cli/export_command.h"

#include "cli/cli_texts.h"
#include "cli/file_batch.h"
#include "cli/made_folders.h"
#include "cli/project_opening.h"
#include "cli/screen_pictures.h"
#include "cli/stop_signals.h"
#include "lang/lang_table.h"
#include "model/ccbmp_data.h"
#include "platform/display_name.h"
#include "platform/native_path.h"

#include <cerrno>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// "screen01.png", "screen01-strip.png": two digits, as a project holds at most 21 screens, so
// the files sort in the screens' order.
QString FileName(int screen, const char* suffix)
{
    // Pads the number to two digits with '0': screen 3 with "-strip" gives "screen03-strip.png".
    return QStringLiteral("screen%1%2.png").arg(screen, 2, 10, QLatin1Char('0')).arg(QLatin1String(suffix));
}

std::vector<PlannedFile> PlanFiles(const CCBmpData& screens, const std::filesystem::path& folder)
{
    ScreenPictures pictures;
    std::vector<PlannedFile> files;
    std::array<COLORREF, kScreenPixels> colours;
    // Index i is named as number i + 1, so the first screen gives screen01.png and
    // screen01-strip.png.
    for (int i = 0; i < screens.m_nCount; ++i) {
        screens.UnpackPixels(screens.Screen(i), colours.data());
        files.push_back({folder / FileName(i + 1, "").toStdString(), PngBytes(pictures.Disc(colours))});
        files.push_back({folder / FileName(i + 1, "-strip").toStdString(), PngBytes(StripPicture(colours))});
    }
    return files;
}

// Whether the name is one an export gives a screen's picture: "screen01.png" to "screen21.png",
// each also with "-strip".
bool IsScreenPictureName(const std::string& name)
{
    // The shortest such name, "screen01.png", has 12 characters: six for "screen", two digits and
    // four for ".png".
    if (name.size() < 12 || !name.starts_with("screen") || !name.ends_with(".png"))
        return false;
    // The part between the digits and ".png": for "screen01-strip.png" this is substr(8, 6), which
    // is "-strip".
    const std::string rest = name.substr(8, name.size() - 12);
    if (!rest.empty() && rest != "-strip")
        return false;
    if (name[6] < '0' || name[6] > '9' || name[7] < '0' || name[7] > '9')
        return false;
    // Two decimal digits, so "screen00.png" gives 0 and is not an export's name.
    const int screen = (name[6] - '0') * 10 + (name[7] - '0');
    return screen >= 1 && screen <= kMaxScreens;
}

// Whether the run writes a file of that name.
bool Planned(const std::vector<PlannedFile>& files, const std::string& name)
{
    return std::any_of(files.begin(), files.end(), [&name](const PlannedFile& file) { return file.path.filename() == name; });
}

QString Shown(const std::filesystem::path& path)
{
    return QString::fromStdU16String(DisplayName(path));
}

} // namespace

ExitStatus RunExport(const QString& project, const QString& folder, CliContext& context)
{
    const auto opened = std::make_unique<OpenedProject>();
    if (const ExitStatus status = OpenProjectWithScreens(project, context.err, EditorText(kMsgNoData), *opened);
        status != ExitStatus::Ok)
        return status;
    const std::filesystem::path target = NativePath(folder);
    BatchPlan plan;
    plan.files = PlanFiles(opened->project.Screens(), target);
    for (const PlannedFile& file : plan.files) {
        // An empty encoding is reported as out of memory before any file or folder is touched.
        if (file.bytes.isEmpty()) {
            ReportFileFailure(context.err, kMsgWriteFileError, file.path, FileProblem::SystemError(ENOMEM));
            return ExitStatus::WriteError;
        }
    }

    const StopSignals stopping;
    MadeFolders made;
    if (const FileProblem problem = made.Make(target); !problem.Ok()) {
        ReportFileFailure(context.err, kMsgWriteFileError, target, problem);
        return ExitStatus::WriteError;
    }
    // The pictures of an earlier export of more screens, and the previous contents a killed run
    // left beside any screen's picture. Only files (or links) go; a folder of such a name stays.
    const std::vector<std::filesystem::path> earlier = FilesNamed(
        target, [&plan](const std::string& name) { return IsScreenPictureName(name) && !Planned(plan.files, name); });
    // Hidden previous contents: ".screen03.png.previous2" maps back to "screen03.png" and is
    // taken. A name that OriginalName leaves unchanged is not one of these.
    const std::vector<std::filesystem::path> stale = FilesNamed(target, [](const std::string& name) {
        return OriginalName(name) != name && IsScreenPictureName(OriginalName(name));
    });
    plan.removed = earlier;
    plan.removed.insert(plan.removed.end(), stale.begin(), stale.end());
    // Every planned path is checked as writable before anything changes. The removals are set
    // aside first, then each picture is written, and stopRequested is asked after each one.
    const BatchOutcome outcome = PutInPlace(plan, context.stopRequested);
    if (outcome.result != BatchOutcome::Result::Done) {
        // The batch has already put its files back; this removes the folders made for it.
        made.Remove();
        ReportNotDone(context.err, outcome, u"stopped: the export is taken back, nothing of it is left");
        return ExitStatus::WriteError;
    }
    for (const PlannedFile& file : plan.files)
        context.out << Utf8(Shown(file.path)) << '\n';
    // Only the earlier pictures are named; leftover previous contents are removed without a note.
    if (!context.quiet)
        for (const std::filesystem::path& removed : earlier)
            Report(context.err, DisplayName(removed) + u": removed, a picture of an earlier export of more screens");
    return ExitStatus::Ok;
}
