// The main window's side of the recovery copy: the mark on the status line while unsaved work is
// not protected, the work kept by the copies listed at start and at the user's asking and opened
// as unsaved changes, and the copy set aside when the user chooses not to save.
#include "ui/main/vanecraft_dlg.h"

#include "app/recovery_texts.h"
#include "app/vanecraft_app.h"
#include "device/project_file.h"
#include "platform/qt_text.h"

#include <memory>
#include <sstream>

void CVanecraftDlg::SetRecovery(RecoveryCopy* recovery)
{
    if (m_pRecovery)
        m_pRecovery->SetListener({});
    m_pRecovery = recovery;
    if (m_pRecovery)
        // Told on the writer's thread; the copy is looked at again on this one.
        m_pRecovery->SetListener([this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    ShowRecoveryProblem();
                    ScheduleRecoveryCopy();
                },
                Qt::QueuedConnection);
        });
    ShowRecoveryProblem();
}

void CVanecraftDlg::ShowRecoveryProblem()
{
    const auto problem = m_pRecovery ? m_pRecovery->Problem() : std::nullopt;
    m_wndMake.StatusLine().SetWarning(
        problem ? ToQString(RecoveryProblemText(CVanecraftApp::Instance().m_languages.Current(), *problem)) : QString());
}

WorkState CVanecraftDlg::CurrentWork(ImageBuffer& image) const
{
    const int length = BuildDeviceImage(image, m_project.Screens(), CounterClockwise());
    return {std::span(image.data(), static_cast<std::size_t>(length)), m_project.Current(), m_project.Path()};
}

void CVanecraftDlg::DiscardUnsavedWork()
{
    if (!m_pRecovery)
        return;
    m_recoveryTimer.stop();
    const auto image = std::make_unique<ImageBuffer>();
    m_pRecovery->DiscardWork(CurrentWork(*image));
}

std::optional<KeptWork> CVanecraftDlg::ChooseKeptWork(RecoveryListDialog::Occasion occasion, std::vector<KeptWork> kept)
{
    const LangTable& language = CVanecraftApp::Instance().m_languages.Current();
    if (const auto answer = ScriptedRecoveryAnswer(); answer && occasion == RecoveryListDialog::Occasion::AtStart) {
        std::optional<KeptWork> chosen;
        for (const KeptWork& work : kept) {
            const bool recover = *answer && !chosen;
            TellScriptedAnswer(language, work.work, recover ? "yes" : *answer ? "later" : "no");
            if (recover)
                chosen = work;
            else if (!*answer)
                m_pRecovery->Discard(work);
        }
        return chosen;
    }
    RecoveryListDialog list(language, occasion, std::move(kept),
                            [this](const KeptWork& work) { m_pRecovery->Discard(work); }, this);
    list.exec();
    return list.Chosen();
}

void CVanecraftDlg::OfferRecoveredWork()
{
    if (!m_pRecovery)
        return;
    std::vector<KeptWork> kept = m_pRecovery->Kept(false);
    if (kept.empty())
        return;
    const auto chosen = ChooseKeptWork(RecoveryListDialog::Occasion::AtStart, std::move(kept));
    // The copy becomes this program's own before the work opens, which a new copy then follows.
    if (chosen) {
        m_pRecovery->Recover(*chosen);
        OpenRecoveredWork(chosen->work);
    }
    m_pRecovery->Release();
}

void CVanecraftDlg::OnRecoverUnsavedWork()
{
    if (!m_pRecovery || m_fan.IsBusy())
        return;
    const auto chosen = ChooseKeptWork(RecoveryListDialog::Occasion::AnyTime, m_pRecovery->Kept(true));
    if (chosen && ReadyToOpenProject()) {
        m_pRecovery->Recover(*chosen);
        OpenRecoveredWork(chosen->work);
    }
    m_pRecovery->Release();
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
