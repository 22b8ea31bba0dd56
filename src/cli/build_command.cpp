#include "cli/build_command.h"

#include "cli/cli_texts.h"
#include "cli/file_batch.h"
#include "cli/made_folders.h"
#include "cli/picture_screens.h"
#include "cli/stop_signals.h"
#include "device/picture_file.h"
#include "device/picture_import.h"
#include "device/project_images.h"
#include "lang/lang_table.h"
#include "model/project.h"
#include "platform/native_path.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString kCounterClockwise = QStringLiteral("--ccw");
const QString kDither = QStringLiteral("--dither");

bool HasExtension(const std::filesystem::path& path, const char* extension)
{
    return QString::fromStdString(path.extension().string()).compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
}

// One picture named on the command line: a screen's picture file (.PIC), read as Load PIC reads
// it, or a picture to import.
struct Input {
    std::optional<ScreenLeds> screen;
    std::unique_ptr<PictureFile> picture;
};

// The screens of the pictures, at most 21, or the picture that could not be read and why.
struct ImportedPictures {
    std::vector<ScreenLeds> screens;
    // Frames beyond the 21st.
    int leftOut = 0;
    QString unreadable;
    FileProblem problem;
};

Input OpenInput(const std::filesystem::path& path, FileProblem& problem)
{
    Input input;
    if (HasExtension(path, ".pic")) {
        std::vector<std::uint8_t> body;
        problem = ReadPictureFile(path, body);
        if (problem.Ok()) {
            input.screen.emplace();
            DecodePictureRecords(body, *input.screen);
        }
        return input;
    }
    input.picture = std::make_unique<PictureFile>(path);
    problem = input.picture->Problem();
    return input;
}

// Every picture is opened and its frames counted first, so that every picture is decoded with the
// number of screens it fills known: the first 21 frames, in order, as the files count them. A
// picture that finds no room is not decoded, but its file must still be a whole picture, so that
// a mistyped name is never passed over.
ImportedPictures ImportAll(const BuildRequest& request)
{
    ImportedPictures imported;
    std::vector<Input> inputs;
    std::vector<std::unique_ptr<PictureFile>> pictures;
    std::vector<int> takes;
    int room = kMaxScreens;
    for (const QString& name : request.pictures) {
        Input input = OpenInput(NativePath(name), imported.problem);
        if (!imported.problem.Ok()) {
            imported.unreadable = name;
            return imported;
        }
        const int count = input.picture ? input.picture->FrameCount() : 1;
        takes.push_back(input.picture ? std::min(count, room) : 0);
        imported.leftOut += count - std::min(count, room);
        room -= std::min(count, room);
        pictures.push_back(std::move(input.picture));
        inputs.push_back(std::move(input));
    }
    const auto screens = PictureScreens(pictures, takes, request.dither);
    room = kMaxScreens;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].screen) {
            if (room > 0)
                imported.screens.push_back(*inputs[i].screen);
            room -= std::min(room, 1);
            continue;
        }
        if (!pictures[i]->Problem().Ok()) {
            imported.unreadable = request.pictures[static_cast<qsizetype>(i)];
            imported.problem = pictures[i]->Problem();
            return imported;
        }
        imported.screens.insert(imported.screens.end(), screens[i].begin(), screens[i].end());
        room -= takes[i];
    }
    return imported;
}

// Why the output may not be written, which the user must put right in the call: the output is one
// of the pictures (the arguments swapped), an existing file that is not a project, or a new name
// without the project's extension. Empty when it may be written.
QString OutputRefusal(const BuildRequest& request)
{
    const std::filesystem::path output = NativePath(request.output);
    const QString shown = Shown(request.output);
    if (KindOf(output) == FileKind::Missing) {
        if (!HasExtension(output, ".bin"))
            return QStringLiteral("%1 is not the name of a project: a new project's name ends in .Bin").arg(shown);
        return {};
    }
    for (const QString& picture : request.pictures) {
        std::error_code error;
        if (std::filesystem::equivalent(output, NativePath(picture), error))
            return QStringLiteral("%1 is the picture %2 itself: it is read, never written over")
                .arg(shown, Shown(picture));
    }
    ProjectImages images;
    if (images.CheckProjectFile(output) != ProjectFileError::None)
        return QStringLiteral("%1 exists and is not a project file: it is not written over").arg(shown);
    return {};
}

} // namespace

QSet<QString> BuildOptions()
{
    return {kCounterClockwise, kDither};
}

BuildRequest BuildRequestOf(const QStringList& files, const QSet<QString>& options)
{
    return {files.value(0), files.mid(1), options.contains(kCounterClockwise), options.contains(kDither)};
}

ExitStatus RunBuild(const BuildRequest& request, CliContext& context)
{
    const std::filesystem::path output = NativePath(request.output);
    if (const FileProblem refused = WritableTarget(output); !refused.Ok()) {
        ReportFileFailure(context.err, kMsgWriteFileError, output, refused);
        return ExitStatus::WriteError;
    }
    if (const QString refusal = OutputRefusal(request); !refusal.isEmpty()) {
        Report(context.err, refusal.toStdU16String());
        return ExitStatus::Usage;
    }
    const ImportedPictures imported = ImportAll(request);
    if (!imported.problem.Ok()) {
        ReportFileFailure(context.err, kMsgOpenFileError, NativePath(imported.unreadable), imported.problem);
        return ExitStatus::CannotOpen;
    }
    if (imported.leftOut > 0 && !context.quiet)
        Report(context.err, QStringLiteral("a project holds at most %1 screens: the first %1 are kept, %2 more left out")
                                .arg(kMaxScreens)
                                .arg(imported.leftOut)
                                .toStdU16String());

    const auto project = std::make_unique<Project>();
    project->ReplaceScreens([&imported](CCBmpData& screens) {
        screens.SetCount(static_cast<int>(imported.screens.size()));
        for (int i = 0; i < screens.m_nCount; ++i)
            screens.PackPixels(imported.screens[static_cast<std::size_t>(i)].data(), screens.Screen(i));
    });
    project->SetDirection(request.counterClockwise ? 1 : 0);
    // The bytes the editor's Save writes of these screens.
    ProjectImages images;
    const int length = images.BuildWorkingImage(project->Screens(), project->CounterClockwise());
    BatchPlan plan;
    plan.files.push_back({output, QByteArray(reinterpret_cast<const char*>(images.WorkingImage().data()), length)});

    const std::filesystem::path folder = output.parent_path().empty() ? "." : output.parent_path();
    const StopSignals stopping;
    MadeFolders folders;
    BatchOutcome outcome;
    if (FileProblem problem = folders.Make(folder); !problem.Ok()) {
        outcome = {BatchOutcome::Result::Failed, output, std::move(problem), {}};
    } else {
        // The previous contents of the project a killed run left beside it go with this one.
        const std::string name = output.filename().string();
        plan.removed = FilesNamed(folder, [&name](const std::string& file) {
            return file != name && OriginalName(file) == name;
        });
        outcome = PutInPlace(plan, context.stopRequested);
    }
    if (outcome.result != BatchOutcome::Result::Done) {
        folders.Remove();
        ReportNotDone(context.err, outcome, u"stopped: the build is taken back, nothing of it is left");
        return ExitStatus::WriteError;
    }
    context.out << "screens: " << project->Count() << '\n';
    return ExitStatus::Ok;
}
