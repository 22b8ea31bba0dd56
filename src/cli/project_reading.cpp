#include "cli/project_reading.h"

#include "app/file_messages.h"
#include "app/lang_table.h"
#include "cli/cli_texts.h"
#include "device/project_images.h"
#include "model/screen_set.h"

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
    case ProjectFileError::Write:
        return ExitStatus::WriteError;
    }
    return ExitStatus::WrongFormat;
}

ReadProject ReadProjectFile(const QString& path, std::ostream& err)
{
    ReadProject project;
    ProjectImages images;
    const ProjectFileError error = images.CheckProjectFile(path.toStdU16String());
    project.status = StatusOf(error);
    if (error != ProjectFileError::None) {
        Report(err, path, EditorText(error == ProjectFileError::Open ? kMsgOpenFileError : ProjectFileMessage(error)));
        return project;
    }
    project.screens = std::make_unique<CCBmpData>();
    LoadDeviceImage(*project.screens, images.WorkingImage());
    project.counterClockwise = ImageTurnsCounterClockwise(images.WorkingImage());
    project.length = images.ImageLength();
    return project;
}

ReadProject ReadProjectWithScreens(const QString& path, std::ostream& err, std::u16string_view noScreens)
{
    ReadProject project = ReadProjectFile(path, err);
    if (project.status == ExitStatus::Ok && project.screens->m_nCount == 0) {
        Report(err, path, noScreens);
        project.status = ExitStatus::NoScreens;
    }
    return project;
}
