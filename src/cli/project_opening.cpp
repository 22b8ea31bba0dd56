/*
 * Opens a project file with the editor's own open routine and turns a refusal into a message on
 * the error stream and an exit status. The message pairs the editor's text for the error with a
 * cause taken from the file's size or its header. OpenProjectWithScreens runs OpenProject and then
 * also refuses a project with no screens.
 */
#include "cli/project_opening.h"

#include "cli/cli_texts.h"
#include "lang/file_messages.h"
#include "lang/lang_table.h"
#include "platform/native_path.h"

// Each error has its own exit status; the return after the switch covers a value outside the enum.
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

// Why the editor's Open takes the file for no project: the screens it claims, the length they
// need, or the offsets of its screens.
QString FormatCause(const ImageBuffer& image, std::uintmax_t length)
{
    // The screen count is read from a fixed header byte of the image read. The causes are tried in
    // order: more screens than allowed, then a file too short for that count, and otherwise the
    // offsets.
    const int count = image[kScreenCountByte];
    if (count > kMaxScreens)
        return QStringLiteral("it claims %1 screens, where a project holds at most %2").arg(count).arg(kMaxScreens);
    // Example: if the header claims 3 screens and ImageLength(3) is more than the file's size, the
    // message gives the count, the bytes needed and the bytes there.
    if (length < ImageLength(count))
        return QStringLiteral("the file is cut short: its %1 screens need %2 bytes, it has %3")
            .arg(count)
            .arg(ImageLength(count))
            .arg(length);
    return QStringLiteral("not a project file (its screen offsets are wrong)");
}

// Why the editor's Open refuses the file, told after its message.
QString CauseOf(ProjectFileError error, const std::filesystem::path& path, const ImageBuffer& image)
{
    switch (error) {
    case ProjectFileError::Length: {
        // An error from file_size is not told; the number shown is then whatever file_size
        // returned.
        std::error_code ignored;
        return QStringLiteral("%1 bytes, where a project file has %2 to %3")
            .arg(std::filesystem::file_size(path, ignored))
            .arg(kImageHeaderBytes)
            .arg(kImageBufferBytes);
    }
    case ProjectFileError::Read:
        return QStringLiteral("the file ended before its length was read");
    case ProjectFileError::Format: {
        std::error_code ignored;
        return FormatCause(image, std::filesystem::file_size(path, ignored));
    }
    // No cause is given for these: None is no refusal, and Open is reported with the system's
    // problem instead.
    case ProjectFileError::None:
    case ProjectFileError::Open:
        break;
    }
    return {};
}

} // namespace

ExitStatus OpenProject(const QString& path, std::ostream& err, OpenedProject& opened)
{
    const std::filesystem::path file = NativePath(path);
    // Fills opened.project and opened.images in place, on refusal too.
    const ProjectFileError error = OpenProjectFile(opened.project, opened.images, file);
    // A file that cannot be opened gets "Open file error!" with the system's reason; other
    // refusals name the path, the editor's message and the cause worked out from the image read.
    if (error == ProjectFileError::Open)
        ReportFileFailure(err, kMsgOpenFileError, file, opened.images.OpenProblem());
    else if (error != ProjectFileError::None)
        Report(err, path, EditorText(ProjectFileMessage(error)), CauseOf(error, file, opened.images.WorkingImage()));
    return StatusOf(error);
}

ExitStatus OpenProjectWithScreens(const QString& path, std::ostream& err, std::u16string_view noScreens,
                                  OpenedProject& opened)
{
    const ExitStatus status = OpenProject(path, err, opened);
    // The screen count is only looked at after a successful open.
    if (status == ExitStatus::Ok && opened.project.Count() == 0) {
        Report(err, path, noScreens);
        return ExitStatus::NoScreens;
    }
    return status;
}
