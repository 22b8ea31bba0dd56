/*
 * Keeps a working and a saved device image side by side, so opening, saving and the modified check
 * can compare them. Opening reads the file, or the project inside a recovery copy, into the
 * working image and copies it to the saved one before the screens load from it. Saving builds the
 * working image and copies it to the saved one only after the write succeeds. IsModified rebuilds
 * the working image on every call.
 */
#include "device/project_images.h"

#include "device/input_file.h"
#include "device/recovery_file.h"
#include "model/ccbmp_data.h"
#include "model/project.h"
#include "platform/safe_file.h"

#include <array>
#include <sstream>

ProjectImages::ProjectImages()
    : m_pImage(std::make_unique<ImageBuffer>())
    , m_pSavedImage(std::make_unique<ImageBuffer>())
{
}

int ProjectImages::BuildWorkingImage(const CCBmpData& screens, bool counterClockwise)
{
    m_nImageLen = BuildDeviceImage(*m_pImage, screens, counterClockwise);
    return m_nImageLen;
}

void ProjectImages::KeepWorkingAsSaved()
{
    *m_pSavedImage = *m_pImage;
}

ProjectFileError ProjectImages::CheckProjectFile(const std::filesystem::path& path)
{
    InputFile file(path);
    m_openProblem = file.Problem();
    if (!file.IsOpen())
        return ProjectFileError::Open;
    std::array<std::uint8_t, kRecoveryCopyMarkBytes> head{};
    const std::size_t headBytes = ReadBytes(file.Stream(), head);
    // Reading the mark may hit end of file on a short file; clearing the stream's state before
    // rewinding lets the whole file be read again from byte 0.
    file.Stream().clear();
    file.Stream().seekg(0);
    if (!StartsAsRecoveryCopy(std::span(head.data(), headBytes)))
        return ReadImage(file.Stream(), file.Length());
    // The work a recovery copy keeps is read as the project it holds.
    const auto work = ReadRecoveredWork(file.Stream(), file.Length());
    if (!work)
        return ProjectFileError::Format;
    // The recovered project's bytes go through the same reader as a plain file, with their own
    // size as the length, so a copy is held to the same checks.
    std::istringstream project(std::string(work->project.begin(), work->project.end()));
    return ReadImage(project, work->project.size());
}

ProjectFileError ProjectImages::ReadImage(std::istream& file, std::uintmax_t length)
{
    const ProjectFileError error = ReadProjectImage(file, length, *m_pImage);
    if (error == ProjectFileError::None)
        m_nImageLen = static_cast<int>(length);
    return error;
}

FileProblem ProjectImages::SaveProjectFile(const std::filesystem::path& path, const CCBmpData& screens,
                                           bool counterClockwise)
{
    const int length = BuildWorkingImage(screens, counterClockwise);
    FileProblem problem = WriteFileSafely(path, std::span(m_pImage->data(), static_cast<std::size_t>(length)));
    if (problem.Ok())
        KeepWorkingAsSaved();
    return problem;
}

bool ProjectImages::IsModified(const CCBmpData& screens, bool counterClockwise)
{
    if (screens.m_nCount == 0)
        return false;
    BuildWorkingImage(screens, counterClockwise);
    return *m_pImage != *m_pSavedImage;
}

ProjectFileError OpenProjectFile(Project& project, ProjectImages& images, const std::filesystem::path& path)
{
    if (const ProjectFileError error = images.CheckProjectFile(path); error != ProjectFileError::None)
        return error;
    images.KeepWorkingAsSaved();
    const ImageBuffer& image = images.WorkingImage();
    project.SetDirection(ImageTurnsCounterClockwise(image) ? 1 : 0);
    project.ReplaceScreens([&image](CCBmpData& screens) { LoadDeviceImage(screens, image); });
    // Rebuilt apart, so that the working image stays the file as read (its length the file's).
    const auto rebuilt = std::make_unique<ImageBuffer>();
    BuildDeviceImage(*rebuilt, project.Screens(), project.CounterClockwise());
    project.MarkSaved(*rebuilt == images.SavedImage());
    return ProjectFileError::None;
}

FileProblem SaveProjectFile(Project& project, ProjectImages& images, const std::filesystem::path& path)
{
    FileProblem problem = images.SaveProjectFile(path, project.Screens(), project.CounterClockwise());
    if (problem.Ok())
        project.MarkSaved();
    return problem;
}
