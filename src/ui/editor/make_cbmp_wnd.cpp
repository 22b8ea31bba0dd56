#include "ui/editor/make_cbmp_wnd.h"

#include "editor/disc_geometry.h"
#include "editor/edit_tool.h"
#include "editor/editor_menu.h"
#include "editor/editor_settings.h"
#include "frame/frame_commands.h"
#include "frame/palette.h"
#include "model/led_palette.h"
#include "model/project.h"
#include "ui/text/input_text_dlg.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QTimer>

#include <algorithm>

CMakeCBmpWnd::CMakeCBmpWnd(EditorSettings& settings, QWidget* parent)
    : QFrame(parent)
    , m_settings(settings)
    , m_actions(*this, FrameCommands(), [this](int command) { RunAction(command); })
    , m_wndToolBar(m_actions, this)
    , m_wndStatus(settings, this)
    , m_wndEdit(this, settings, this)
    , m_pView(&m_wndEdit.View())
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusProxy(m_pView);
    for (int command : FrameCommands())
        m_actions.Action(command)->setCheckable(IsPressableFrameCommand(command));
    connect(&settings, &EditorSettings::ToolChanged, this, &CMakeCBmpWnd::UpdateActions);
    connect(&settings, &EditorSettings::PasteModeChanged, this, &CMakeCBmpWnd::UpdateActions);
    connect(&settings, &EditorSettings::DrawingColourChanged, this, &CMakeCBmpWnd::UpdateActions);
    connect(&settings, &EditorSettings::BackgroundColourChanged, this, &CMakeCBmpWnd::UpdateActions);
    connect(&settings, &EditorSettings::ToolChanged, this, &CMakeCBmpWnd::HideTextDialogUnlessText);
    connect(&settings, &EditorSettings::DrawingColourChanged, this, &CMakeCBmpWnd::RefreshShownText);
    connect(&settings, &EditorSettings::BackgroundColourChanged, this, &CMakeCBmpWnd::RefreshShownText);
    connect(&settings, &EditorSettings::PasteModeChanged, this, &CMakeCBmpWnd::RefreshShownText);
    UpdateActions();
    RecalcLayout();
}

CMakeCBmpWnd::~CMakeCBmpWnd()
{
    if (m_pProject)
        m_pProject->RemoveObserver(this);
}

void CMakeCBmpWnd::SetProject(Project* project)
{
    if (m_pProject)
        m_pProject->RemoveObserver(this);
    m_pProject = project;
    m_pView->SetProject(project);
    m_wndStatus.SetProject(project);
    if (m_pProject)
        m_pProject->AddObserver(this);
}

void CMakeCBmpWnd::RunAction(int command)
{
    if (command == kCmdEditSelectAll && m_settings.Tool() != kToolSelect)
        OnCommand(kCmdToolSelect);
    OnCommand(command);
    // A checkable action turns itself over when triggered; it shows the settings again, whether
    // the command changed them or not.
    UpdateActions();
}

void CMakeCBmpWnd::OnCommand(int id)
{
    if (m_pView->OnCommand(id))
        return;
    if (id == kCmdToolFill) {
        // The fill tool is chosen without the same-tool test.
        m_pView->DropSelection();
        m_settings.SetTool(kToolFill);
        FocusView();
    } else if (const auto tool = ToolOfCommand(id)) {
        SetTool(*tool);
    } else if (id == kCmdPasteOpaque || id == kCmdPasteTransparent) {
        SetPasteMode(id == kCmdPasteOpaque ? kPasteOpaque : kPasteTransparent);
    } else if (const auto colour = ColourOfCommand(id)) {
        // The focus first: composing the text again may hand it to a field that cannot be read.
        FocusView();
        const COLORREF chosen = LedPalette[static_cast<std::size_t>(*colour)];
        if (chosen == m_settings.DrawingColour())
            RefreshShownText();
        m_settings.SetDrawingColour(chosen);
    } else if (const auto background = BackgroundOfCommand(id)) {
        FocusView();
        const COLORREF chosen = LedPalette[static_cast<std::size_t>(*background)];
        if (chosen == m_settings.BackgroundColour())
            RefreshShownText();
        m_settings.SetBackgroundColour(chosen);
    } else if (id == kCmdZoomIn || id == kCmdZoomOut || id == kCmdZoomStandard) {
        // The view ignores a zoom beyond its limits; the buttons zoom at the middle of the view.
        const int zoom = id == kCmdZoomStandard ? kDefaultZoom : m_pView->Zoom() + (id == kCmdZoomIn ? 1 : -1);
        m_pView->ZoomAt(zoom, m_pView->ClientCentre());
    }
}

void CMakeCBmpWnd::SetTool(int nTool)
{
    if (nTool == m_settings.Tool()) {
        TextDialogLink* const dialog = nTool == kToolText ? TextDialog() : nullptr;
        if (dialog) {
            if (!dialog->IsShown())
                dialog->Show(true);
            dialog->FocusInput();
        }
        return;
    }
    m_pView->DropSelection();
    const bool focusInDialog = ShowTextDialogFor(nTool);
    if (nTool < 0)
        return;
    m_settings.SetTool(nTool);
    if (!focusInDialog)
        FocusView();
}

bool CMakeCBmpWnd::ShowTextDialogFor(int nTool)
{
    const bool wanted = nTool == kToolText;
    // Not made yet, the dialog has nothing to hide.
    TextDialogLink* const dialog = wanted ? TextDialog() : m_pTextDlg.get();
    if (!dialog)
        return false;
    // The frame has its place and size only once it is on the screen: a change of tool before that
    // (the first screen loaded while the window is built) leaves the dialog for a later one.
    if (!m_bTextDlgPlaced && isVisible()) {
        const QPoint topLeft = mapToGlobal(QPoint(0, 0));
        dialog->MoveTo({topLeft.x() + width() / 2, topLeft.y() + height() / 2});
        m_bTextDlgPlaced = true;
    }
    if (wanted)
        m_pView->StartText();
    if (dialog->IsShown() != wanted)
        dialog->Show(wanted);
    if (wanted)
        dialog->FocusInput();
    return wanted;
}

TextDialogLink* CMakeCBmpWnd::TextDialog()
{
    if (!m_bTextDlgMade) {
        m_pTextDlg = std::make_unique<CInputTextDlg>(this, m_settings);
        m_pTextDlg->LoadLabels();
        m_bTextDlgMade = true;
    }
    return m_pTextDlg.get();
}

void CMakeCBmpWnd::UpdateToolBar()
{
    UpdateActions();
    HideTextDialogUnlessText();
}

void CMakeCBmpWnd::UpdateActions()
{
    const PaletteState state{m_settings.Tool(), m_settings.PasteMode(), m_settings.DrawingColour(),
                             m_settings.BackgroundColour()};
    for (int command : FrameCommands()) {
        QAction* action = m_actions.Action(command);
        const std::optional<PaletteButtonState> shown = PaletteButtonStateOf(command, state);
        if (shown)
            action->setChecked(shown->pressed);
        action->setEnabled(isEnabled() && (!shown || shown->enabled));
    }
}

void CMakeCBmpWnd::HideTextDialogUnlessText()
{
    if (m_pTextDlg && m_settings.Tool() != kToolText && m_pTextDlg->IsShown())
        m_pTextDlg->Show(false);
}

void CMakeCBmpWnd::RecalcLayout()
{
    const QRect client = contentsRect();
    m_wndToolBar.setGeometry(client.left(), client.top(), CEditToolBar::kWidth, client.height());
    const int editorWidth = client.width() - CEditToolBar::kWidth;
    const int editorHeight = std::max(0, client.height() - CStatusLine::kHeight);
    m_wndEdit.setGeometry(client.left() + CEditToolBar::kWidth, client.top(), editorWidth, editorHeight);
    m_wndStatus.setGeometry(client.left() + CEditToolBar::kWidth, client.top() + editorHeight, editorWidth,
                            CStatusLine::kHeight);
}

void CMakeCBmpWnd::EndPendingOperation()
{
    if (m_settings.Tool() == kToolText)
        OnCommand(kCmdToolArrow);
    else if (m_settings.Tool() == kToolSelect)
        m_pView->DropSelection();
}

void CMakeCBmpWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    RecalcLayout();
}

void CMakeCBmpWnd::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (m_pTextDlg)
        m_pTextDlg->LoadLabels();
}

void CMakeCBmpWnd::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_bTextDlgMade)
        QTimer::singleShot(0, this, [this] { TextDialog(); });
}

void CMakeCBmpWnd::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void CMakeCBmpWnd::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Out of reach while a transfer runs: the keys of the frame's commands do nothing then.
    if (event->type() == QEvent::EnabledChange)
        UpdateActions();
}

void CMakeCBmpWnd::SetPasteMode(int mode)
{
    // The editor lays its floating selection again and the text is composed again as they hear of
    // the change. The text is composed again also for the mode already chosen: that takes over what
    // the dialog's fields hold.
    if (m_settings.Tool() == kToolText && mode == m_settings.PasteMode())
        RefreshShownText();
    if (m_settings.Tool() == kToolSelect || m_settings.Tool() == kToolText)
        m_settings.SetPasteMode(mode);
    FocusView();
}

void CMakeCBmpWnd::FocusView()
{
    m_pView->setFocus(Qt::OtherFocusReason);
}

void CMakeCBmpWnd::RefreshShownText()
{
    if (m_pTextDlg && m_pTextDlg->IsShown())
        m_pTextDlg->RefreshText();
}
