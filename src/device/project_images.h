#pragma once

#include "device/device_image.h"
#include "device/project_file.h"
#include "platform/file_problem.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>

class CCBmpData;
class Project;

// The main window's two images of the project: the working image, rebuilt from the screens before
// every save, modified check and transfer (or filled by opening a file), and the saved image, the
// state last opened or saved, against which the working image tells whether anything changed.
class ProjectImages {
public:
    ProjectImages();

    // Zero-fills the working image, builds the screens into it and remembers its length.
    int BuildWorkingImage(const CCBmpData& screens, bool counterClockwise);
    // The working image becomes the saved state: after opening, after saving and at start.
    void KeepWorkingAsSaved();

    // Reads and checks a project file into the working image. On success the image is ready to be
    // loaded into the screens (`LoadDeviceImage`); on any refusal nothing but the working image changed.
    // A recovery copy is read as the project it holds; one that is not whole is a wrong format.
    ProjectFileError CheckProjectFile(const std::filesystem::path& path);
    // Why the last CheckProjectFile could not open its file (`Open`).
    const FileProblem& OpenProblem() const { return m_openProblem; }
    // Builds the image of the screens and writes it through a temporary file beside the target, which
    // replaces the target only when every byte is written: a failed save keeps the previous file.
    // On success the image becomes the saved state; on failure the saved image is unchanged and the
    // problem says why.
    FileProblem SaveProjectFile(const std::filesystem::path& path, const CCBmpData& screens, bool counterClockwise);
    // Whether the screens, built for the given direction, differ from the saved state. An empty set
    // counts as unmodified. Rebuilds the working image.
    bool IsModified(const CCBmpData& screens, bool counterClockwise);

    const ImageBuffer& WorkingImage() const { return *m_pImage; }
    const ImageBuffer& SavedImage() const { return *m_pSavedImage; }
    // The length of the image last built or read.
    int ImageLength() const { return m_nImageLen; }

private:
    ProjectFileError ReadImage(std::istream& file, std::uintmax_t length);

    std::unique_ptr<ImageBuffer> m_pImage;
    std::unique_ptr<ImageBuffer> m_pSavedImage;
    int m_nImageLen = static_cast<int>(kImageBufferBytes);
    FileProblem m_openProblem;
};

// Open of a project file, as both programs open one: the file read and checked into the images'
// working image, then the project takes its screens (the first one edited) and its direction, as
// saved. A file that is not exactly what this program would write of those screens (a header or a
// length of another program) leaves the project modified until it is saved. On a refusal the
// project is left as it was, and images.OpenProblem() says why a file could not be opened.
ProjectFileError OpenProjectFile(Project& project, ProjectImages& images, const std::filesystem::path& path);

// Save of the project, as both programs save one (ProjectImages::SaveProjectFile); on success the
// project is as saved.
FileProblem SaveProjectFile(Project& project, ProjectImages& images, const std::filesystem::path& path);
