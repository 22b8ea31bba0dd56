#include "cli/export_command.h"

#include "cli/cli_texts.h"
#include "cli/file_batch.h"
#include "cli/made_folders.h"
#include "cli/project_opening.h"
#include "cli/screen_pictures.h"
#include "lang/lang_table.h"
#include "model/ccbmp_data.h"
#include "platform/display_name.h"
#include "platform/native_path.h"

#include <cerrno>

#include <array>
#include <memory>
#include <vector>

namespace {

// "screen01.png", "screen01-strip.png": two digits, as a project holds at most 21 screens, so
// the files sort in the screens' order.
QString FileName(int screen, const char* suffix)
{
    return QStringLiteral("screen%1%2.png").arg(screen, 2, 10, QLatin1Char('0')).arg(QLatin1String(suffix));
}

std::vector<PlannedFile> PlanFiles(const CCBmpData& screens, const std::filesystem::path& folder)
{
    ScreenPictures pictures;
    std::vector<PlannedFile> files;
    std::array<COLORREF, kScreenPixels> colours;
    for (int i = 0; i < screens.m_nCount; ++i) {
        screens.UnpackPixels(screens.Screen(i), colours.data());
        files.push_back({folder / FileName(i + 1, "").toStdString(), PngBytes(pictures.Disc(colours))});
        files.push_back({folder / FileName(i + 1, "-strip").toStdString(), PngBytes(StripPicture(colours))});
    }
    return files;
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
    const std::vector<PlannedFile> files = PlanFiles(opened->project.Screens(), target);
    for (const PlannedFile& file : files) {
        if (file.bytes.isEmpty()) {
            ReportFileFailure(context.err, kMsgWriteFileError, file.path, FileProblem::SystemError(ENOMEM));
            return ExitStatus::WriteError;
        }
    }

    MadeFolders made;
    if (const FileProblem problem = made.Make(target); !problem.Ok()) {
        ReportFileFailure(context.err, kMsgWriteFileError, target, problem);
        return ExitStatus::WriteError;
    }
    const BatchOutcome outcome = WriteAllOrNothing(files);
    if (outcome.failed >= 0) {
        made.Remove();
        ReportFileFailure(context.err, kMsgWriteFileError, files[static_cast<std::size_t>(outcome.failed)].path,
                          outcome.problem);
        for (const std::u16string& left : outcome.leftBehind)
            Report(context.err, QStringLiteral("could not take back: %1").arg(QString::fromStdU16String(left)).toStdU16String());
        return ExitStatus::WriteError;
    }
    for (const PlannedFile& file : files)
        context.out << Utf8(Shown(file.path)) << '\n';
    return ExitStatus::Ok;
}
