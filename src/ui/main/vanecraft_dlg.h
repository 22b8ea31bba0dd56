#pragma once

#include "app/file_drop.h"
#include "app/main_commands.h"
#include "app/main_layout.h"
#include "app/recovery_copy.h"
#include "device/recovery_file.h"
#include "device/project_images.h"
#include "lang/languages.h"
#include "model/project.h"
#include "platform/file_dialog.h"
#include "ui/common/command_actions.h"
#include "ui/editor/make_cbmp_wnd.h"
#include "ui/list/list_cbmp_view.h"
#include "ui/main/about_button.h"
#include "ui/main/editing_keys.h"
#include "ui/main/fan_panel.h"
#include "ui/main/import_options_button.h"
#include "ui/main/recent_projects_button.h"
#include "ui/main/recovery_list_dialog.h"
#include "ui/preview/spin_preview_button.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PictureFile;
class DiscDitherer;

// The program's main window: the file and device buttons, the rotation direction, the language and
// the fan's indicator across the top; the screen list with Clear and Exit at the left; the editor
// frame beside it; the transfer's progress and its Cancel along the bottom. It holds the project
// the list and the editor show, and watches it for the title and the recovery copy.
class CVanecraftDlg : public QDialog, private LanguageTarget, private ProjectObserver {
    Q_OBJECT

public:
    // The fan's clock times its start-up guard and the transfer's pauses.
    explicit CVanecraftDlg(QWidget* parent = nullptr, TransferClock& fanClock = SystemTransferClock());
    ~CVanecraftDlg() override;

    // Runs the command of a button, whether its action is greyed or not.
    void OnCommand(int id);
    // The window's commands: its buttons and their keys share them.
    CommandActions& Actions() { return m_actions; }
    // Reads the direction radio buttons into the direction (true) or shows it on them (false).
    bool UpdateData(bool bSaveAndValidate);
    void LayoutControls();

    // The recovery copy kept of unsaved work as it changes; none (null) keeps none. The status line
    // marks unsaved work it does not protect.
    void SetRecovery(RecoveryCopy* recovery);
    // Lists the work of programs that ended without closing properly, each to recover, keep for
    // later or discard; the work recovered opens.
    void OfferRecoveredWork();
    // Lists the work kept by the recovery copies, the discarded work of the week included, at the
    // user's asking; the work recovered opens as Open opens a project.
    void OnRecoverUnsavedWork();
    // Work of a recovery copy, opened as unsaved changes to its project: Save offers the project's
    // path, and the changes are counted from the project as saved there.
    void OpenRecoveredWork(const RecoveredWork& work);
    // The file the program was started with, taken up once the window runs: opened, loaded or
    // imported as a dropped file is, or refused with the file's message.
    void OpenNamedFile(const std::u16string& path);

    int Direction() const { return m_project.Direction(); }
    Project& Document() { return m_project; }
    CListCBmpView& ListView() { return m_wndList; }
    CMakeCBmpWnd& MakeWnd() { return m_wndMake; }
    // The control with the given id, or null.
    QWidget* Control(int id);
    RecentProjectsButton& RecentButton() { return m_btnRecent; }
    ImportOptionsButton& ImportOptionsArrow() { return m_btnImportOptions; }
    SpinPreviewButton& PreviewButton() { return m_btnPreview; }
    AboutButton& About() { return m_btnAbout; }

    // Exit and Enter on the default button; Escape and the close box.
    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A file dropped anywhere on the window: a project opens, a picture file loads and a picture
    // is imported, each as its button does after the file is chosen; any other drop is refused
    // with a message that says why.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OnInitDialog();
    void PlaceControls();
    void OnOpen();
    // What Open does before it asks for the file: nothing during a transfer, the direction read,
    // unsaved changes offered for saving, the editor's pending operation ended. True when the
    // project may be replaced.
    bool ReadyToOpenProject();
    // What Open does with the chosen file: checked, loaded and remembered, or refused with the
    // file's message.
    void OpenProject(const std::u16string& path);
    // A project of the recent list; one that no longer exists leaves the list with a message.
    void OpenRecentProject(const std::u16string& path);
    void OpenDroppedFile(const DroppedFile& file);
    bool OnSave();
    void OnClear();
    void OnLoadPicture();
    // The picture file read into the editor's screen, or refused with a message.
    void LoadPicture(const std::u16string& path);
    void OnSavePicture();
    void OnImportPicture();
    // A picture shrunk to the canvas (and dithered when the import options say so), put on the
    // clipboard and pasted centred as a floating selection, or refused with a message that says
    // why (not a file, not a picture, too large, cut short or damaged). A picture of several frames
    // may instead become screens, when the user agrees.
    void ImportPicture(const std::u16string& path);
    // The frames of an animation, each as a still picture dropped in the middle at the standard
    // zoom, into the current screen and those after it, up to the limit of screens.
    void ImportFrames(PictureFile& file, const std::u16string& path);
    // The disc that imports at `zoom` fit pictures to, kept from one import to the next while the
    // zoom stays.
    const DiscDitherer& ImportDisc(int zoom);
    // The dialog of Load and Save picture, starting at the last picture file.
    FileDialogRequest PictureDialogRequest(FileDialogRequest::Kind kind, std::u16string_view title) const;
    // The question about unsaved changes before the content is replaced or the window closes;
    // true when the caller may go on.
    bool ModifiedCheckPasses();
    bool CounterClockwise() const { return m_project.CounterClockwise(); }
    void OnLanguageChanged(int index);
    // The texts of the window's additions that have no entry in the language blocks.
    void ApplyAddedTexts();
    // The window's keys and those of the editor frame: each runs its command wherever the focus is
    // in this window.
    void CreateShortcuts();
    // The tooltips of the window's controls and actions and of the editor frame's actions, in the
    // current language.
    void ApplyToolTips();
    // The caption with the open project's file name, marked with "*" while there are unsaved changes.
    void UpdateTitle();
    // The title follows the file and the unsaved changes; the recovery copy every change of the work.
    void ProjectChanged(const ProjectChange& change) override;
    // Writes the recovery copy when it is due, and waits for the next time one is.
    void WriteRecoveryCopy();
    void ScheduleRecoveryCopy();
    // The work as the recovery copy takes it, built into `image`.
    WorkState CurrentWork(ImageBuffer& image) const;
    // The status line's mark says whether unsaved work is protected, in the current language.
    void ShowRecoveryProblem();
    // The user chose not to save the work: its copy is kept aside for a week.
    void DiscardUnsavedWork();
    // The list of kept work: a discarded work is set aside at once, the recovered one is returned.
    std::optional<KeptWork> ChooseKeptWork(RecoveryListDialog::Occasion occasion, std::vector<KeptWork> kept);
    // What Exit and Escape share: the direction read, unsaved changes offered for saving, the
    // direction kept for the next start. During a transfer it asks first whether to stop it; once
    // stopped, the window goes on closing as `accepting` says.
    bool ReadyToClose(bool accepting);
    void EndEditorOperation();

    void SetCaption(std::u16string_view text) override;
    bool SetControlText(int controlId, std::u16string_view text) override;

    // Before the windows that show it.
    Project m_project;
    // Before the buttons that follow them.
    CommandActions m_actions;
    QLabel m_stcUsb;
    QProgressBar m_progress;
    QPushButton m_btnImport;
    QPushButton m_btnOpen;
    QPushButton m_btnSave;
    QPushButton m_btnLoadPic;
    QPushButton m_btnSavePic;
    QPushButton m_btnClear;
    QPushButton m_btnSend;
    QPushButton m_btnExit;
    QPushButton m_btnCancelSend;
    QRadioButton m_radClockwise;
    QRadioButton m_radCounterClockwise;
    QFrame m_frmLanguage;
    QComboBox m_cmbLanguage;
    QFrame m_frmUsb;
    RecentProjectsButton m_btnRecent;
    ImportOptionsButton m_btnImportOptions;
    CListCBmpView m_wndList;
    CMakeCBmpWnd m_wndMake;
    EditingKeys m_editingKeys;
    SpinPreviewButton m_btnPreview;
    AboutButton m_btnAbout;
    RecoveryCopy* m_pRecovery = nullptr;
    QTimer m_recoveryTimer;
    std::u16string m_strCaption;
    std::u16string m_strPicPath;
    std::u16string m_strImportPath;
    std::unique_ptr<DiscDitherer> m_importDisc;
    // The body of the last picture file read.
    std::vector<std::uint8_t> m_picData;
    // The image read by Open and written by Save and Send.
    ProjectImages m_images;
    // After the controls it drives, so that it goes first and a transfer ends before they do.
    FanPanel m_fan;
};
