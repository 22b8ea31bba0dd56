// The main window's side of the recovery copy: the work of a program that ended without closing
// properly, offered at start and opened as unsaved changes.
#include "ui/main/vanecraft_dlg.h"

#include "app/recovery_copy.h"
#include "app/recovery_question.h"
#include "app/vanecraft_app.h"
#include "device/project_file.h"

#include <memory>
#include <sstream>

void CVanecraftDlg::OfferRecoveredWork()
{
    if (!m_pRecovery)
        return;
    const LangTable& language = CVanecraftApp::Instance().m_languages.Current();
    if (const auto work =
            m_pRecovery->OfferOrphans([&language](const RecoveredWork& offered) { return AskToRecover(language, offered); }))
        OpenRecoveredWork(*work);
}

void CVanecraftDlg::OpenRecoveredWork(const RecoveredWork& work)
{
    // The copy was checked as a project file when it was read.
    const auto image = std::make_unique<ImageBuffer>();
    std::istringstream bytes(std::string(reinterpret_cast<const char*>(work.project.data()), work.project.size()));
    if (ReadProjectImage(bytes, work.project.size(), *image) != ProjectFileError::None)
        return;
    EndEditorOperation();
    // The changes are counted from the project as saved at its path, when it is there to read.
    if (!work.projectPath.empty() && m_images.CheckProjectFile(work.projectPath) == ProjectFileError::None) {
        m_images.KeepWorkingAsSaved();
        const auto saved = std::make_unique<CCBmpData>();
        LoadDeviceImage(*saved, m_images.WorkingImage());
        const bool counterClockwise = ImageTurnsCounterClockwise(m_images.WorkingImage());
        m_project.MarkSavedAs(*saved, counterClockwise, !m_images.IsModified(*saved, counterClockwise));
    }
    m_project.SetPath(work.projectPath);
    m_project.SetDirection(ImageTurnsCounterClockwise(*image) ? 1 : 0);
    m_project.ReplaceScreens([&image](CCBmpData& screens) { LoadDeviceImage(screens, *image); }, work.currentScreen);
    UpdateData(false);
}
