/*
 * Reads a project file with the same check the editor's Open makes and, when it is accepted, loads
 * its screens, rotation direction and length into a ReadProject. Refusals are reported on the
 * error stream with the editor's message and a cause. ReadProjectWithScreens also refuses a file
 * whose screen count is zero.
 */
#include "cli/project_reading.h"

#include "app/file_messages.h"
#include "app/lang_table.h"
#include "cli/cli_texts.h"
#include "device/project_images.h"
#include "model/screen_set.h"
#include "platform/native_path.h"

// Each error has its own exit status; a value outside the enum falls to WrongFormat.
ExitStatus StatusOf(ProjectFileError error)
{
    switch (error) {
    case ProjectFileError::None:
        return ExitStatus::Ok;
    case ProjectFileError::Open:
        return ExitStatus::CannotOpen;
    case ProjectFileError::Length:
        return ExitStatus::WrongLength;
    case ProjectFileError::Read:
        return ExitStatus::ReadError;
    case ProjectFileError::Format:
        return ExitStatus::WrongFormat;
    }
    return ExitStatus::WrongFormat;
}

namespace {

// Why the editor's Open refuses the file, told after its message.
QString CauseOf(ProjectFileError error, const std::filesystem::path& path)
{
    switch (error) {
    case ProjectFileError::Length: {
        // An error from file_size is not told; the message then shows whatever file_size returned.
        std::error_code ignored;
        return QStringLiteral("%1 bytes, where a project file has %2 to %3")
            .arg(std::filesystem::file_size(path, ignored))
            .arg(kImageHeaderBytes)
            .arg(kImageBufferBytes);
    }
    case ProjectFileError::Read:
        return QStringLiteral("the file ended before its length was read");
    case ProjectFileError::Format:
        // The format cause is fixed text here: the header is not looked at to tell a wrong count
        // from wrong offsets.
        return QStringLiteral("not a project file (its screen count or screen offsets are wrong)");
    case ProjectFileError::None:
    case ProjectFileError::Open:
        break;
    }
    return {};
}

} // namespace

ReadProject ReadProjectFile(const QString& path, std::ostream& err)
{
    ReadProject project;
    ProjectImages images;
    const std::filesystem::path file = NativePath(path);
    const ProjectFileError error = images.CheckProjectFile(file);
    // The status is set before the early returns, so a refused file comes back with its status and
    // with screens left null.
    project.status = StatusOf(error);
    if (error == ProjectFileError::Open) {
        ReportFileFailure(err, kMsgOpenFileError, file, images.OpenProblem());
        return project;
    }
    if (error != ProjectFileError::None) {
        Report(err, path, EditorText(ProjectFileMessage(error)), CauseOf(error, file));
        return project;
    }
    // Screens are made only for an accepted file, so callers must check status before they use
    // screens.
    project.screens = std::make_unique<CCBmpData>();
    LoadDeviceImage(*project.screens, images.WorkingImage());
    project.counterClockwise = ImageTurnsCounterClockwise(images.WorkingImage());
    project.length = images.ImageLength();
    return project;
}

ReadProject ReadProjectWithScreens(const QString& path, std::ostream& err, std::u16string_view noScreens)
{
    ReadProject project = ReadProjectFile(path, err);
    // The Ok test comes first because screens is null on refusal and is read only once it was
    // loaded.
    if (project.status == ExitStatus::Ok && project.screens->m_nCount == 0) {
        Report(err, path, noScreens);
        project.status = ExitStatus::NoScreens;
    }
    return project;
}
