/*
 * Builds the picture editor's frame and routes each palette command either to the view or to the
 * frame's own state. The frame holds a tool palette on the left, the editing window beside it and
 * a status line under that. Commands go to the view first; what the view leaves is matched as the
 * fill tool, another tool, a paste mode, a drawing or background colour, or a zoom step. The tool
 * and paste mode belong to the frame, while the two colours are globals. Both the half-second
 * timer and each change copy this state onto the palette buttons and the status swatches. The text
 * tool's dialog is shown only while the text tool is current, and the frame observes whichever
 * project it was last given.
 */
#include "frame/make_cbmp_wnd.h"

#include "app/vanecraft_app.h"
#include "editor/disc_geometry.h"
#include "editor/edit_tool.h"
#include "model/led_palette.h"
#include "model/project.h"
#include "text/input_text_dlg.h"

#include <QContextMenuEvent>

#include <algorithm>

namespace {

// Each tick calls UpdateToolBar, so the palette also catches up with state changed outside
// OnCommand, such as the global colours.
constexpr int kToolBarTimerMs = 500;

} // namespace

// m_pView is taken from m_wndEdit in the initializer list. This works only because m_wndEdit is
// declared before m_pView, since members are built in declaration order.
CMakeCBmpWnd::CMakeCBmpWnd(QWidget* parent)
    : QFrame(parent)
    , m_wndToolBar(this)
    , m_wndStatus(this)
    , m_wndEdit(this, this)
    , m_pView(&m_wndEdit.View())
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Focus given to the frame goes on to the view.
    setFocusProxy(m_pView);
    m_wndToolBar.SetCommandHandler([this](int command) { OnCommand(command); });
    m_pTextDlg = std::make_unique<CInputTextDlg>(this);
    connect(&m_timer, &QTimer::timeout, this, &CMakeCBmpWnd::UpdateToolBar);
    m_timer.start(kToolBarTimerMs);
    m_wndStatus.SetZoom(m_pView->Zoom());
    // Running both once here makes the palette and the child geometry right before the first timer
    // tick or resize.
    UpdateToolBar();
    RecalcLayout();
}

// Without this, the project would keep a pointer to a destroyed frame.
CMakeCBmpWnd::~CMakeCBmpWnd()
{
    if (m_pProject)
        m_pProject->RemoveObserver(this);
}

// A null project is allowed: the view gets null and no observer is registered. The old project is
// always released first, so the frame is never registered twice.
void CMakeCBmpWnd::SetProject(Project* project)
{
    if (m_pProject)
        m_pProject->RemoveObserver(this);
    m_pProject = project;
    m_pView->SetProject(project);
    if (m_pProject)
        m_pProject->AddObserver(this);
}

void CMakeCBmpWnd::OnCommand(int id)
{
    // A true return means the view consumed the command, and the frame leaves its own state alone.
    if (m_pView->OnCommand(id))
        return;
    if (id == kCmdToolFill) {
        // The fill tool is chosen without the same-tool test.
        m_pView->DropSelection();
        m_nTool = kToolFill;
        UpdateToolBar();
        FocusView();
    } else if (const auto tool = ToolOfCommand(id)) {
        SetTool(*tool);
    } else if (id == kCmdPasteOpaque || id == kCmdPasteTransparent) {
        SetPasteMode(id == kCmdPasteOpaque ? kPasteOpaque : kPasteTransparent);
    } else if (const auto colour = ColourOfCommand(id)) {
        // ColourOfCommand gives the command's position in a table ordered like the LED palette;
        // for example, kCmdColourRed gives index 1. RefreshShownText then recomposes any shown
        // text in the new colour.
        g_crCurColor = LedPalette[static_cast<std::size_t>(*colour)];
        m_wndStatus.SetColours(g_crCurColor, g_crBkColor);
        FocusView();
        RefreshShownText();
    } else if (const auto background = BackgroundOfCommand(id)) {
        g_crBkColor = LedPalette[static_cast<std::size_t>(*background)];
        m_wndStatus.SetColours(g_crCurColor, g_crBkColor);
        FocusView();
        RefreshShownText();
    } else if (id == kCmdZoomIn || id == kCmdZoomOut || id == kCmdZoomStandard) {
        // The view ignores a zoom beyond its limits; the buttons zoom at the middle of the view.
        const int zoom = id == kCmdZoomStandard ? kDefaultZoom : m_pView->Zoom() + (id == kCmdZoomIn ? 1 : -1);
        // For example, zoom 3 with Zoom In asks for 4, and Zoom Standard asks for kDefaultZoom
        // whatever the current zoom is.
        m_pView->ZoomAt(zoom, m_pView->ClientCentre());
    }
}

// Choosing the current tool again changes nothing, except for the text tool: there it reopens a
// closed dialog and gives it the focus.
void CMakeCBmpWnd::SetTool(int nTool)
{
    if (nTool == m_nTool) {
        if (nTool == kToolText && m_pTextDlg) {
            if (!m_pTextDlg->IsShown())
                m_pTextDlg->Show(true);
            m_pTextDlg->FocusInput();
        }
        return;
    }
    m_pView->DropSelection();
    // A negative tool still drops the selection and hides the text dialog, but it leaves m_nTool
    // and the palette as they were.
    const bool focusInDialog = ShowTextDialogFor(nTool);
    if (nTool < 0)
        return;
    m_nTool = nTool;
    UpdateToolBar();
    // When the text tool has just opened its dialog, the focus stays in the dialog's input.
    if (!focusInDialog)
        FocusView();
}

// Returns true only for the text tool, which tells SetTool that the focus went to the dialog; it
// returns false when there is no dialog.
bool CMakeCBmpWnd::ShowTextDialogFor(int nTool)
{
    if (!m_pTextDlg)
        return false;
    // The frame has its place and size only once it is on the screen: a change of tool before that
    // (the first screen loaded while the window is built) leaves the dialog for a later one.
    if (!m_bTextDlgPlaced && isVisible()) {
        const QPoint topLeft = mapToGlobal(QPoint(0, 0));
        // The dialog's top left corner goes to the frame's centre in screen coordinates. For
        // example, a frame at (100, 50) sized 800×600 puts it at (500, 350). This happens once,
        // and later tool changes keep the place.
        m_pTextDlg->MoveTo({topLeft.x() + width() / 2, topLeft.y() + height() / 2});
        m_bTextDlgPlaced = true;
    }
    const bool wanted = nTool == kToolText;
    if (wanted)
        m_pView->StartText();
    if (m_pTextDlg->IsShown() != wanted)
        m_pTextDlg->Show(wanted);
    if (wanted)
        m_pTextDlg->FocusInput();
    return wanted;
}

// Builds one snapshot of tool, paste mode and colours for all the buttons; separators and zoom
// buttons get no state and are skipped.
void CMakeCBmpWnd::UpdateToolBar()
{
    const PaletteState state{m_nTool, m_nPasteMode, g_crCurColor, g_crBkColor};
    for (int command : kPaletteItems) {
        std::optional<PaletteButtonState> shown = PaletteButtonStateOf(command, state);
        if (!shown)
            continue;
        m_wndToolBar.SetButtonState(command, *shown);
    }
    // This also hides the dialog after tool changes that bypass SetTool, such as the fill command.
    if (m_pTextDlg && m_nTool != kToolText && m_pTextDlg->IsShown())
        m_pTextDlg->Show(false);
    m_wndStatus.SetColours(g_crCurColor, g_crBkColor);
}

// The palette takes the full height at its fixed width. The editor gets the rest of the width and
// the height above the status line, clamped at 0 when the frame is shorter than the status line.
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

// Leaving the text tool goes through OnCommand, so the view sees the arrow command first, just as
// for a palette click. A selection is only dropped, and other tools have nothing pending.
void CMakeCBmpWnd::EndPendingOperation()
{
    if (m_nTool == kToolText)
        OnCommand(kCmdToolArrow);
    else if (m_nTool == kToolSelect)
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
    // The labels are reloaded on each show, so a language chosen while the frame was hidden takes
    // effect.
    if (m_pTextDlg)
        m_pTextDlg->LoadLabels();
}

void CMakeCBmpWnd::contextMenuEvent(QContextMenuEvent* event)
{
    // The event is accepted without opening a menu, so it does not pass on to the parent widget.
    event->accept();
}

// The mode is stored only with the select or text tool. With any other tool, only the palette
// refresh and the focus change happen.
void CMakeCBmpWnd::SetPasteMode(int mode)
{
    if (m_nTool == kToolSelect || m_nTool == kToolText)
        m_nPasteMode = mode;
    if (m_nTool == kToolSelect)
        m_pView->ApplyFloating();
    if (m_nTool == kToolText)
        RefreshShownText();
    UpdateToolBar();
    FocusView();
}

void CMakeCBmpWnd::FocusView()
{
    m_pView->setFocus(Qt::OtherFocusReason);
}

// Composing is skipped while the dialog is hidden.
void CMakeCBmpWnd::RefreshShownText()
{
    if (m_pTextDlg && m_pTextDlg->IsShown())
        m_pTextDlg->RefreshText();
}
