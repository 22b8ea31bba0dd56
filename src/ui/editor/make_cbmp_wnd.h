#pragma once

#include "frame/text_dialog_link.h"
#include "model/project_observer.h"
#include "ui/common/command_actions.h"
#include "ui/editor/edit_cbmp_wnd.h"
#include "ui/editor/edit_tool_bar.h"
#include "ui/editor/status_line.h"

#include <QFrame>

#include <memory>

class EditorSettings;
class Project;

// The editor frame: the tool palette at the left and the editor beside it. Its commands are actions
// that the palette's buttons and the window's keys share; it turns them into changes of the
// editor's settings (tool, colours, paste mode and zoom), which the actions, the status line and
// the editor follow. It holds the text tool's dialog, shown only while
// the text tool is current, and has it compose its text again when a colour or the paste mode
// changes. Under the editor a status line shows the LED under the pointer, the zoom and the colours.
// Before the project's screens change under the editor, its pending selection ends and the text
// dialog hides.
class CMakeCBmpWnd : public QFrame, private ProjectObserver {
    Q_OBJECT

public:
    explicit CMakeCBmpWnd(EditorSettings& settings, QWidget* parent = nullptr);
    ~CMakeCBmpWnd() override;

    EditorSettings& Settings() { return m_settings; }
    CEditCBmpView& View() { return *m_pView; }
    CEditToolBar& ToolBar() { return m_wndToolBar; }
    // The frame's commands: the palette's and the editor's Undo, Redo and Select All. Greyed while
    // the frame is out of reach.
    CommandActions& Actions() { return m_actions; }
    CStatusLine& StatusLine() { return m_wndStatus; }
    // The project whose edited screen the editor shows.
    void SetProject(Project* project);
    // The text tool's dialog, made right after the frame's first paint (the picture needs none of
    // its fonts) or at its first use before that; null for none.
    TextDialogLink* TextDialog();
    // Replaces the text tool's dialog (null for none).
    void SetTextDialog(std::unique_ptr<TextDialogLink> dialog)
    {
        m_pTextDlg = std::move(dialog);
        m_bTextDlgMade = true;
    }

    // A command of the palette or one sent to the frame; the editor view has the first go at it.
    void OnCommand(int id);
    // Makes the tool current. With −1 the pending selection ends but the tool stays.
    void SetTool(int nTool);
    // Brings the actions, and with them the palette, in line with the settings and hides the text
    // dialog unless the text tool is current.
    void UpdateToolBar();
    void RecalcLayout();

    // Before a project is opened, the set is cleared or the language changes: the text tool gives
    // way to the arrow tool and a selection is dropped.
    void EndPendingOperation();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ProjectChanging() override { SetTool(-1); }
    void ProjectChanged(const ProjectChange&) override {}

    // A command of an action: Select All takes the select tool first.
    void RunAction(int command);
    // Each action pressed and greyed as the settings and the frame's own reach say.
    void UpdateActions();
    void SetPasteMode(int mode);
    void FocusView();
    // Shows or hides the text dialog for the tool about to be current; true when the keyboard
    // focus went to it.
    bool ShowTextDialogFor(int nTool);
    void HideTextDialogUnlessText();
    // Composes the text again while the dialog is shown.
    void RefreshShownText();

    EditorSettings& m_settings;
    // Before the palette, whose buttons follow them.
    CommandActions m_actions;
    CEditToolBar m_wndToolBar;
    // Before the editor, which tells it the LED under the pointer and the zoom.
    CStatusLine m_wndStatus;
    CEditCBmpWnd m_wndEdit;
    CEditCBmpView* m_pView;
    Project* m_pProject = nullptr;
    // Null until the dialog is made (or replaced).
    std::unique_ptr<TextDialogLink> m_pTextDlg;
    bool m_bTextDlgMade = false;
    // Whether the dialog has been moved to the frame's centre, which its first showing waits for.
    bool m_bTextDlgPlaced = false;
};
