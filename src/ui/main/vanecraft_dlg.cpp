/*
 * Builds and runs the main window. The constructor creates every control and places it from the
 * dialog template. OnInitDialog then sets the icons, ties each command button to its action, fills
 * the language list, creates the list and editor windows and registers them with the application,
 * and starts watching the project. Commands from buttons and keys arrive in OnCommand. Opening by
 * button, drop, recent list or start-up path goes through ReadyToOpenProject and OpenProject, so
 * the transfer, direction and unsaved-change checks run the same way each time. ProjectChanged
 * keeps the title, the stored direction and the recovery copy in step, and closing always passes
 * through ReadyToClose.
 */
#include "ui/main/vanecraft_dlg.h"

#include "app/recovery_copy.h"
#include "app/tool_tip_text.h"
#include "app/vanecraft_app.h"
#include "editor/disc_dither.h"
#include "lang/file_messages.h"
#include "lang/lang_table.h"
#include "lang/messages.h"
#include "platform/file_dialog.h"
#include "platform/qt_text.h"
#include "res/resources.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QResizeEvent>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// Width and height, in pixels, of the picture on each of the eight picture buttons set up in
// OnInitDialog.
constexpr int kButtonIconSize = 24;

// PixelRect holds right and bottom edges where QRect holds width and height: a rectangle from
// 10,20 to 110,70 becomes QRect(10, 20, 100, 50).
QRect ToQRect(const PixelRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The right and bottom edges are computed from width and height rather than QRect::right() and
// bottom(), which lie one pixel inside, so ToQRect(ToPixelRect(r)) gives r back.
PixelRect ToPixelRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A dropped file is read, never taken: the drop is a copy whatever the dragging program proposes,
// since one that is told the file was moved may delete it.
void AcceptAsCopy(QDropEvent* event)
{
    // The action is set before accepting, so the accepted drop reports a copy.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace

// Members are built in declaration order, not in the order written here. m_actions comes before
// the buttons and m_fan comes last, so the Send and Cancel actions and the list and editor windows
// handed to m_fan already exist. The recent-projects button is given a function that reads the
// application's recent paths when asked, rather than a copy of them.
CVanecraftDlg::CVanecraftDlg(QWidget* parent, TransferClock& fanClock)
    : QDialog(parent)
    , m_actions(*this, MainCommands(), [this](int id) { OnCommand(id); })
    , m_stcUsb(this)
    , m_progress(this)
    , m_btnImport(this)
    , m_btnOpen(this)
    , m_btnSave(this)
    , m_btnLoadPic(this)
    , m_btnSavePic(this)
    , m_btnClear(this)
    , m_btnSend(this)
    , m_btnExit(this)
    , m_btnCancelSend(this)
    , m_radClockwise(this)
    , m_radCounterClockwise(this)
    , m_frmLanguage(this)
    , m_cmbLanguage(this)
    , m_frmUsb(this)
    , m_btnRecent(
          m_btnOpen, []() -> const std::vector<std::u16string>& { return CVanecraftApp::Instance().m_recent.Paths(); },
          [this](const std::u16string& path) { OpenRecentProject(path); }, [this] { OnRecoverUnsavedWork(); })
    , m_btnImportOptions(m_btnImport, CVanecraftApp::Instance().m_import)
    , m_wndList(m_project)
    , m_wndMake(CVanecraftApp::Instance().m_editorSettings, this)
    , m_editingKeys(*this, m_wndMake, m_wndList)
    , m_btnPreview(*this, m_project, m_wndList.List(), m_radCounterClockwise)
    , m_btnAbout(*this)
    , m_fan(*this,
            {m_stcUsb, *m_actions.Action(kIdSend), m_progress, *m_actions.Action(kIdCancelSend), m_wndList, m_wndMake},
            nullptr, fanClock)
{
    // A top-level window frame with title, system menu, minimize and close boxes; no maximize
    // button is asked for.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The starting size is the template's size in dialog units converted to pixels.
    resize(DialogUnitsToPixels(kDialogWidthUnits), DialogUnitsToPixels(kDialogHeightUnits));
    setMinimumSize(kMinWindowWidth, kMinWindowHeight);
    // Without this the drag and drop events below are never delivered.
    setAcceptDrops(true);
    // Must run before OnInitDialog, whose LayoutControls starts from the geometries set here, such
    // as that of the Open button.
    PlaceControls();
    OnInitDialog();
}

CVanecraftDlg::~CVanecraftDlg()
{
    // Undoes the registrations made in OnInitDialog, and gives the recovery copy an empty
    // listener, so nothing calls back into this window once it is gone.
    m_project.RemoveObserver(this);
    if (m_pRecovery)
        m_pRecovery->SetListener({});
    CVanecraftApp& app = CVanecraftApp::Instance();
    // Each pointer is cleared only while it still points at this window's own list or editor, so
    // one set by another window is left in place.
    if (app.m_pListView == &m_wndList)
        app.m_pListView = nullptr;
    if (app.m_pMakeWnd == &m_wndMake)
        app.m_pMakeWnd = nullptr;
}

void CVanecraftDlg::PlaceControls()
{
    for (int id : {kIdOpen, kIdSave, kIdLoadPic, kIdSavePic, kIdImport, kIdSend, kIdClockwise, kIdCounterClockwise,
                   kIdLanguageFrame, kIdUsbFrame, kIdUsbIndicator, kIdClear, kIdExit, kIdProgress})
        Control(id)->setGeometry(ToQRect(TemplateRect(id)));
    // A drop-down list is as high as its font; the template's height is that of the open list.
    const PixelRect combo = TemplateRect(kIdLanguage);
    m_cmbLanguage.setGeometry(combo.left, combo.top, combo.Width(), m_cmbLanguage.sizeHint().height());

    m_frmLanguage.setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_frmUsb.setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_btnRecent.Place();
    m_btnImportOptions.Place();
    // The preview button covers the area of both direction radio buttons taken together.
    m_btnPreview.Place(ToQRect(TemplateRect(kIdClockwise)).united(ToQRect(TemplateRect(kIdCounterClockwise))));
    m_btnAbout.Place(ToQRect(TemplateRect(kIdUsbFrame)));
    m_stcUsb.setAlignment(Qt::AlignCenter);
    // The indicator sits inside its frame, which was made after it: above the frame the pointer
    // reaches it and its tooltip shows.
    m_stcUsb.raise();
    m_progress.setTextVisible(false);
    // Enter then triggers Exit, which goes through accept() and the close checks.
    m_btnExit.setDefault(true);
}

void CVanecraftDlg::OnInitDialog()
{
    CVanecraftApp& app = CVanecraftApp::Instance();
    setWindowIcon(ResourceIcon(kIconProgram));
    // The stored direction is reduced to its remainder by 2, so a stored 2 gives 0 (clockwise) and
    // 3 gives 1 (counter-clockwise).
    m_project.SetDirection(app.m_nSendDirect % 2);

    const std::pair<QPushButton*, int> pictures[] = {
        {&m_btnImport, kBmpImport}, {&m_btnOpen, kBmpOpen},   {&m_btnSave, kBmpSave}, {&m_btnLoadPic, kBmpLoadPic},
        {&m_btnSavePic, kBmpSavePic}, {&m_btnClear, kBmpClear}, {&m_btnExit, kBmpExit}, {&m_btnSend, kBmpSend},
    };
    for (const auto& [button, picture] : pictures) {
        button->setIcon(ResourceIcon(picture));
        button->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
        button->setFlat(false);
    }
    // Each main command's button is tied to its action in m_actions. Every id in MainCommands must
    // name a button in Control, since the result is cast to QAbstractButton unchecked.
    for (int id : MainCommands())
        FollowAction(*static_cast<QAbstractButton*>(Control(id)), *m_actions.Action(id));

    const LanguageBlocks& languages = app.m_languages;
    // One item per language block, in table order, so a combo index is a language index;
    // OnLanguageChanged relies on this.
    for (int b = 0; b < languages.m_nLangCount; ++b)
        m_cmbLanguage.addItem(ToQString((*languages.m_pLangTable)[static_cast<std::size_t>(b)].Text(kTxtLanguageName)));
    m_cmbLanguage.setCurrentIndex(languages.m_nCurLang);
    // Connected after the current index is set, so the initial selection does not run
    // OnLanguageChanged.
    connect(&m_cmbLanguage, &QComboBox::currentIndexChanged, this, &CVanecraftDlg::OnLanguageChanged);
    ApplyLanguage(languages, *this);
    ApplyAddedTexts();

    // The list and editor windows exist before the application is given pointers to them and
    // before the editor is given the project.
    m_wndList.Create(this, ToQRect(InitialListRect()), kListViewId);
    m_wndMake.setGeometry(ToQRect(InitialEditorRect()));
    app.m_pListView = &m_wndList;
    app.m_pMakeWnd = &m_wndMake;
    m_wndMake.SetProject(&m_project);
    m_wndList.List().ShowCurrentInEditor();
    m_wndList.setFocus();

    CreateShortcuts();
    ApplyToolTips();

    // The bar runs from 1 to 100.
    m_progress.setRange(1, 100);
    // Runs after the list and editor have their first rectangles, since the layout starts from the
    // controls' current geometry.
    LayoutControls();
    // The direction is shown on the radio buttons before their toggled handlers are connected, so
    // showing it does not write it back to the project.
    UpdateData(false);
    // A choice of direction is a change of the project, which the title shows at once.
    for (QRadioButton* radio : {&m_radClockwise, &m_radCounterClockwise})
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            // toggled fires for the button turned off as well; only the one turned on reads the
            // choice back.
            if (checked)
                UpdateData(true);
        });
    // Whatever the set-up above changed counts as saved. The observer is added only afterwards, so
    // none of it reaches ProjectChanged.
    m_project.MarkSaved();
    m_project.AddObserver(this);
    // Single-shot: ScheduleRecoveryCopy restarts it for each next due time.
    m_recoveryTimer.setSingleShot(true);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &CVanecraftDlg::WriteRecoveryCopy);
}

void CVanecraftDlg::CreateShortcuts()
{
    // Adding the actions to the window lets their keys work while the focus is on any control in
    // it.
    addActions(m_actions.All());
    addActions(m_wndMake.Actions().All());
}

void CVanecraftDlg::ApplyToolTips()
{
    const LanguageBlocks& languages = CVanecraftApp::Instance().m_languages;
    m_actions.ApplyToolTips(languages.CurrentTips(), languages.Current());
    m_wndMake.Actions().ApplyToolTips(languages.CurrentTips(), languages.Current());
    for (int id : {kIdClockwise, kIdCounterClockwise, kIdLanguage, kIdUsbIndicator})
        Control(id)->setToolTip(ToolTipOf(id, languages.CurrentTips(), languages.Current()));
}

void CVanecraftDlg::OnCommand(int id)
{
    // Exit goes through accept(), so the close checks run. Send reads the direction from the radio
    // buttons first. Ids with no case are ignored.
    switch (id) {
    case kIdOpen:
        OnOpen();
        break;
    case kIdSave:
        OnSave();
        break;
    case kIdClear:
        OnClear();
        break;
    case kIdSend:
        if (UpdateData(true))
            m_fan.Send(m_project.Screens(), CounterClockwise(), m_images);
        break;
    case kIdCancelSend:
        m_fan.CancelSend();
        break;
    case kIdLoadPic:
        OnLoadPicture();
        break;
    case kIdSavePic:
        OnSavePicture();
        break;
    case kIdImport:
        OnImportPicture();
        break;
    case kIdExit:
        accept();
        break;
    case kIdSpinPreview:
        m_btnPreview.Toggle();
        break;
    default:
        break;
    }
}

bool CVanecraftDlg::UpdateData(bool bSaveAndValidate)
{
    // When reading and neither button is checked, the project's direction is left unchanged.
    if (bSaveAndValidate) {
        if (m_radClockwise.isChecked())
            m_project.SetDirection(0);
        else if (m_radCounterClockwise.isChecked())
            m_project.SetDirection(1);
        return true;
    }
    // A direction that is neither of the two shows no choice, as it reads back.
    for (QRadioButton* radio : {&m_radClockwise, &m_radCounterClockwise})
        radio->setAutoExclusive(false);
    // While auto-exclusive, the checked button of a group cannot be unchecked by
    // setChecked(false). Exclusivity is off while both are set, so direction 2 leaves both
    // unchecked.
    m_radClockwise.setChecked(m_project.Direction() == 0);
    m_radCounterClockwise.setChecked(m_project.Direction() == 1);
    for (QRadioButton* radio : {&m_radClockwise, &m_radCounterClockwise})
        radio->setAutoExclusive(true);
    return true;
}

void CVanecraftDlg::LayoutControls()
{
    const MainLayout current{ToPixelRect(m_progress.geometry()), ToPixelRect(m_btnCancelSend.geometry()),
                             ToPixelRect(m_wndList.geometry()),  ToPixelRect(m_btnExit.geometry()),
                             ToPixelRect(m_btnClear.geometry()), ToPixelRect(m_wndMake.geometry())};
    // The layout is computed from the window size, the Open button's rectangle and the current
    // rectangles; only the six controls in MainLayout move.
    const MainLayout next = ::LayoutControls(width(), height(), ToPixelRect(m_btnOpen.geometry()), current);
    m_progress.setGeometry(ToQRect(next.progress));
    m_btnCancelSend.setGeometry(ToQRect(next.cancelSend));
    m_wndList.setGeometry(ToQRect(next.list));
    m_btnExit.setGeometry(ToQRect(next.exit));
    m_btnClear.setGeometry(ToQRect(next.clear));
    m_wndMake.setGeometry(ToQRect(next.editor));
}

QWidget* CVanecraftDlg::Control(int id)
{
    switch (id) {
    case kIdExit: return &m_btnExit;
    case kIdLoadPic: return &m_btnLoadPic;
    case kIdSavePic: return &m_btnSavePic;
    case kIdSend: return &m_btnSend;
    case kIdUsbIndicator: return &m_stcUsb;
    case kIdOpen: return &m_btnOpen;
    case kIdSave: return &m_btnSave;
    case kIdClear: return &m_btnClear;
    case kIdLanguage: return &m_cmbLanguage;
    case kIdLanguageFrame: return &m_frmLanguage;
    case kIdImport: return &m_btnImport;
    case kIdUsbFrame: return &m_frmUsb;
    case kIdProgress: return &m_progress;
    case kIdCancelSend: return &m_btnCancelSend;
    case kIdClockwise: return &m_radClockwise;
    case kIdCounterClockwise: return &m_radCounterClockwise;
    case kIdEditorFrame: return &m_wndMake;
    case kListViewId: return &m_wndList;
    case kIdSpinPreview: return &m_btnPreview;
    default: return nullptr;
    }
}

void CVanecraftDlg::accept()
{
    // Exit, Enter and the close box all end up here. The dialog closes only when ReadyToClose
    // agrees.
    if (ReadyToClose(true))
        QDialog::accept();
}

void CVanecraftDlg::reject()
{
    if (ReadyToClose(false))
        QDialog::reject();
}

void CVanecraftDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // No layout is done for a minimized window; the resize that comes when it is restored does it.
    if (!isMinimized())
        LayoutControls();
}

void CVanecraftDlg::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drop of files is taken, so that one the program cannot use is told why.
    if (event->mimeData()->hasUrls())
        AcceptAsCopy(event);
}

void CVanecraftDlg::dragMoveEvent(QDragMoveEvent* event)
{
    // Accepted again at each position, with the copy action, as the pointer moves over the window.
    if (event->mimeData()->hasUrls())
        AcceptAsCopy(event);
}

void CVanecraftDlg::dropEvent(QDropEvent* event)
{
    // Drops with no URLs are neither accepted nor handled.
    if (!event->mimeData()->hasUrls())
        return;
    AcceptAsCopy(event);
    // The program that dragged the file waits until the drop is over: the questions and messages
    // come after it, not inside it.
    const auto dropped = ReadDrop(event->mimeData()->urls());
    // Queued, so the call runs from the event loop after dropEvent has returned.
    QMetaObject::invokeMethod(
        this,
        [this, dropped] {
            // The result is either a refusal text or a file to open.
            if (const auto* refusal = std::get_if<AddedText>(&dropped))
                ShowWarning(CVanecraftApp::Instance().Text(*refusal));
            else
                OpenDroppedFile(std::get<DroppedFile>(dropped));
        },
        Qt::QueuedConnection);
}

void CVanecraftDlg::OpenNamedFile(const std::u16string& path)
{
    // Both reading and opening wait for the event loop. A file that cannot be read is reported
    // with the open-file message and its path.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            const auto named = ReadNamedFile(path);
            if (const auto* problem = std::get_if<FileProblem>(&named))
                ShowFileError(CVanecraftApp::Instance().m_languages.Current(), kMsgOpenFileError, path, *problem);
            else
                OpenDroppedFile(std::get<DroppedFile>(named));
        },
        Qt::QueuedConnection);
}

void CVanecraftDlg::OpenDroppedFile(const DroppedFile& file)
{
    // A project first passes the checks before replacing the work. A picture file ends the
    // editor's pending operation, then loads. A picture goes straight to ImportPicture.
    switch (file.kind) {
    case DroppedKind::Project:
        if (ReadyToOpenProject())
            OpenProject(file.path);
        break;
    case DroppedKind::PictureFile:
        EndEditorOperation();
        LoadPicture(file.path);
        break;
    case DroppedKind::Picture:
        ImportPicture(file.path);
        break;
    }
}

bool CVanecraftDlg::ReadyToOpenProject()
{
    // The checks go in order: a running transfer, the direction, then unsaved changes (which may
    // save). The editor's pending operation ends only once the project is sure to be replaced, so
    // a cancelled question leaves it running.
    if (m_fan.IsBusy() || !UpdateData(true) || !ModifiedCheckPasses())
        return false;
    EndEditorOperation();
    return true;
}

void CVanecraftDlg::OnOpen()
{
    if (!ReadyToOpenProject())
        return;
    // The dialog starts at the project's path, or at the *.Bin pattern when the project has none.
    const auto path = CurrentFileDialogs().Ask({FileDialogRequest::Kind::Open, u"Open Data File",
                                                u"Color Led File(*.Bin)|*.Bin||", u"Bin",
                                                m_project.Path().empty() ? u"*.Bin" : m_project.Path()});
    if (path)
        OpenProject(*path);
}

void CVanecraftDlg::OpenProject(const std::u16string& path)
{
    // A recovery copy opens as its work: unsaved changes to the project it was taken of.
    if (const auto work = ReadRecoveredWork(std::filesystem::path(path))) {
        OpenRecoveredWork(*work);
        return;
    }
    // On an error the project's path and the recent list stay as they were.
    if (const ProjectFileError error = OpenProjectFile(m_project, m_images, path); error != ProjectFileError::None) {
        ShowProjectFileError(CVanecraftApp::Instance().m_languages.Current(), error);
        return;
    }
    m_project.SetPath(path);
    CVanecraftApp::Instance().m_recent.Add(path);
    // Shows the direction of the project just loaded.
    UpdateData(false);
}

void CVanecraftDlg::OpenRecentProject(const std::u16string& path)
{
    CVanecraftApp& app = CVanecraftApp::Instance();
    // A file that is gone is dropped from the recent list before the warning, and no question
    // about unsaved changes is asked.
    if (!QFileInfo(ToQString(path)).isFile()) {
        app.m_recent.Remove(path);
        ShowWarning(app.Text(AddedText::RecentProjectMissing), {std::u16string_view(path)});
        return;
    }
    if (ReadyToOpenProject())
        OpenProject(path);
}

bool CVanecraftDlg::OnSave()
{
    // Returns true only when the file was written; callers such as ModifiedCheckPasses depend on
    // this. The dialog is shown even when the project already has a path.
    if (!UpdateData(true) || m_fan.IsBusy())
        return false;
    const CVanecraftApp& app = CVanecraftApp::Instance();
    // An empty project is refused before any dialog.
    if (m_project.Count() == 0) {
        ShowWarning(app.Text(kMsgNoData));
        return false;
    }
    const auto path = CurrentFileDialogs().Ask({FileDialogRequest::Kind::Save, std::u16string(app.Text(kTxtSaveFile)),
                                                u"Color Led File(*.BIN)|*.BIN||", u"BIN",
                                                m_project.Path().empty() ? u"*.BIN" : m_project.Path()});
    if (!path)
        return false;
    // On failure the project's path and the recent list stay as they were.
    if (const FileProblem problem = SaveProjectFile(m_project, m_images, *path); !problem.Ok()) {
        ShowFileError(CVanecraftApp::Instance().m_languages.Current(), kMsgWriteFileError, *path, problem);
        return false;
    }
    m_project.SetPath(*path);
    CVanecraftApp::Instance().m_recent.Add(*path);
    return true;
}

bool CVanecraftDlg::ModifiedCheckPasses()
{
    // An unchanged project passes without a question. No discards the unsaved work's copy and
    // passes; any answer other than Yes, No or Cancel also passes.
    if (!m_project.Modified())
        return true;
    switch (ShowQuestion(CVanecraftApp::Instance().Text(kMsgModified), MessageButtons::YesNoCancel)) {
    case IDCANCEL:
        return false;
    case IDYES:
        // Changes the user wanted saved are not thrown away when the save did not happen.
        return OnSave();
    case IDNO:
        DiscardUnsavedWork();
        return true;
    default:
        return true;
    }
}

void CVanecraftDlg::OnClear()
{
    if (!UpdateData(true) || m_fan.IsBusy())
        return;
    // Only Yes clears; the editor's pending operation is ended before the screens are deleted.
    if (ShowQuestion(CVanecraftApp::Instance().Text(kMsgClearAll), MessageButtons::YesNo) != IDYES)
        return;
    EndEditorOperation();
    m_wndList.List().DeleteAll();
}

void CVanecraftDlg::OnLanguageChanged(int index)
{
    // The pending operation ends even when the index is -1, which comes with no language selected.
    EndEditorOperation();
    if (index < 0)
        return;
    CVanecraftApp& app = CVanecraftApp::Instance();
    // The index is stored and the settings saved before the texts are applied again, so everything
    // that follows reads the new language.
    app.m_languages.m_nCurLang = index;
    app.SettingsChanged();
    ApplyLanguage(app.m_languages, *this);
    ApplyAddedTexts();
    app.TranslateQt();
    ApplyToolTips();
    m_fan.Retranslate();
    m_wndMake.StatusLine().Retranslate();
    ShowRecoveryProblem();
}

bool CVanecraftDlg::ReadyToClose(bool accepting)
{
    if (!UpdateData(true))
        return false;
    // The transfer reads the working image and posts to this window: it is stopped before the
    // window goes on closing, if the user agrees.
    if (m_fan.IsBusy()) {
        // Returns false now; the callback calls accept() or reject() again once the transfer has
        // stopped, and that call runs all of these checks again.
        m_fan.StopBeforeClosing([this, accepting] { accepting ? accept() : reject(); });
        return false;
    }
    if (!ModifiedCheckPasses())
        return false;
    // The direction is handed to the application only after the unsaved-changes check has passed.
    CVanecraftApp::Instance().m_nSendDirect = m_project.Direction();
    return true;
}

void CVanecraftDlg::EndEditorOperation()
{
    m_wndMake.EndPendingOperation();
}

void CVanecraftDlg::SetCaption(std::u16string_view text)
{
    m_strCaption = text;
    UpdateTitle();
}

void CVanecraftDlg::UpdateTitle()
{
    // With caption "X", path "C:/a/show.bin" and unsaved changes, the title is "X - show.bin*";
    // with no path it is "X*".
    const QString file = QFileInfo(ToQString(m_project.Path())).fileName();
    QString title = ToQString(m_strCaption);
    if (!file.isEmpty())
        title += QStringLiteral(" - ") + file;
    if (m_project.Modified())
        title += QLatin1Char('*');
    setWindowTitle(title);
}

void CVanecraftDlg::ProjectChanged(const ProjectChange& change)
{
    using Kind = ProjectChange::Kind;
    if (change.kind == Kind::Modified || change.kind == Kind::Path)
        UpdateTitle();
    // The direction starts the next run as it is now, also after a crash.
    if (change.kind == Kind::Direction && CVanecraftApp::Instance().m_nSendDirect != m_project.Direction()) {
        CVanecraftApp::Instance().m_nSendDirect = m_project.Direction();
        CVanecraftApp::Instance().SettingsChanged();
    }
    // The recovery copy is told whether the work is now unsaved, its timer is rearmed, and the
    // status line's mark is refreshed.
    if (m_pRecovery && (change.TouchesScreens() || change.kind == Kind::Direction || change.kind == Kind::Modified)) {
        m_pRecovery->Changed(m_project.Modified());
        ScheduleRecoveryCopy();
        ShowRecoveryProblem();
    }
}

void CVanecraftDlg::ScheduleRecoveryCopy()
{
    // Callers here check m_pRecovery first. With no due time the timer stops.
    const auto due = m_pRecovery->NextDue();
    if (!due) {
        m_recoveryTimer.stop();
        return;
    }
    // Rounded up, so the timer never fires before the due time: 1.2 ms ahead gives 2 ms. A time
    // already past gives 0, which fires from the next event loop pass.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - RecoveryCopy::Clock::now());
    m_recoveryTimer.start(std::max(wait, std::chrono::milliseconds(0)));
}

void CVanecraftDlg::WriteRecoveryCopy()
{
    if (!m_pRecovery)
        return;
    // Built apart from the image a transfer may be reading.
    const auto image = std::make_unique<ImageBuffer>();
    // The image lives until this function returns, so the function handed to WriteIfDue can build
    // into it.
    m_pRecovery->WriteIfDue([&] { return CurrentWork(*image); });
    // Rescheduled whether or not a copy was written.
    ScheduleRecoveryCopy();
}

void CVanecraftDlg::ApplyAddedTexts()
{
    const CVanecraftApp& app = CVanecraftApp::Instance();
    m_btnRecent.SetTexts(ToQString(app.Text(AddedText::RecentProjects)),
                         ToQString(app.Text(AddedText::NoRecentProjects)),
                         ToQString(app.Text(AddedText::RecoverUnsavedWork)));
    m_btnImportOptions.SetTexts(ToQString(app.Text(AddedText::ImportOptions)),
                                ToQString(app.Text(AddedText::DitherPictures)));
    // Cancel's text goes on its action.
    m_actions.Action(kIdCancelSend)->setText(ToQString(app.Text(AddedText::CancelSend)));
    m_btnPreview.Retranslate();
    m_btnAbout.Retranslate();
}

bool CVanecraftDlg::SetControlText(int controlId, std::u16string_view text)
{
    // A command's text is set on its action first; otherwise on a button. Any other control
    // returns false.
    if (QAction* action = m_actions.Action(controlId)) {
        action->setText(ToQString(text));
        return true;
    }
    auto* button = qobject_cast<QAbstractButton*>(Control(controlId));
    if (!button)
        return false;
    button->setText(ToQString(text));
    return true;
}
