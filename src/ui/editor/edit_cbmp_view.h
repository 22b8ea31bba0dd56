#pragma once

#include "editor/canvas_placement.h"
#include "editor/disc_editor.h"
#include "editor/editor_host.h"
#include "editor/system_clipboard.h"
#include "model/project_observer.h"
#include "platform/surface.h"
#include "ui/common/command_actions.h"
#include "ui/common/scroll_wnd.h"

#include <QPoint>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class CMakeCBmpWnd;
class Project;
class EditorSettings;
class QMenu;

constexpr int kEditViewId = 104;

// The view in which the current screen is edited as the disc the fan shows: it hosts the disc
// editor, hands it the mouse in canvas pixels, paints its canvas at (0, 0) on the view's grey, and
// shows its cursors and context menu. The tool, colours, paste mode, zoom and text mode are the
// editor's settings, which the view changes with the wheel and the eyedropper. It shows the
// project's edited screen whenever the project says it is to be loaded again.
class CEditCBmpView : public CScrollWnd, private EditorHost, private ProjectObserver {
    Q_OBJECT

public:
    CEditCBmpView(CMakeCBmpWnd* frame, EditorSettings& settings, QWidget* parent = nullptr);
    ~CEditCBmpView() override;

    DiscEditor& Editor() { return m_editor; }
    const DiscEditor& Editor() const { return m_editor; }
    // The project whose edited screen the editor shows, hands every change to and keeps the undo
    // history with; the view watches it from now on.
    void SetProject(Project* project);

    int Zoom() const { return m_editor.Zoom(); }
    // Sets the settings' zoom, which the editor follows.
    void SetZoom(int zoom);
    // Changes the zoom keeping the disc point under `anchor` (a client point) where it is on the
    // screen, and shows the result at once. The view's content then reaches past the canvas as far
    // as that needs, until the view is scrolled back to the canvas or resized.
    void ZoomAt(int zoom, QPoint anchor);
    // The canvas pixel under a client point, and the client point of a canvas pixel. A canvas
    // smaller than the view stands in its middle.
    Point CanvasPoint(QPointF clientPos) const;
    QPoint ClientPoint(Point canvas) const;
    // The middle of the view's client area: where the buttons and keys zoom.
    QPoint ClientCentre() const;
    void SetScreenPixels(const COLORREF* colours, std::size_t byteCount)
    {
        m_editor.SetScreenPixels(colours, byteCount);
    }
    void LoadPicturePixels(const std::uint8_t* bytes, std::ptrdiff_t length)
    {
        m_editor.LoadPicturePixels(bytes, length);
    }
    void TakeSnapshot() { m_editor.TakeSnapshot(); }
    void StartText() { m_editor.StartText(); }
    void DropSelection() { m_editor.DropSelection(); }
    // Puts the picture on the clipboard, replacing what it held, and pastes it at one pixel a cell
    // as a floating selection centred on the canvas (an imported picture); the view takes the
    // keyboard focus for the keys that move on with it.
    void PastePicture(const QImage& picture)
    {
        m_clipboard.Put(picture, nullptr);
        m_editor.PasteBitmap();
        if (m_editor.HasSelection())
            setFocus(Qt::OtherFocusReason);
    }

    // Runs one of the editor's commands (menu 169 and its keys, and the text dialog's
    // kCmdTextReady); false for a command it leaves to the frame.
    bool OnCommand(int command);
    // Lays the frame's text dialog's picture over the screen as it was when the text tool was
    // chosen; nothing without a dialog.
    void OnTextReady();

    // The editor's commands of its menu, each one action made once. They carry no keys: the
    // frame's actions and the editing keys have those.
    const CommandActions& Actions() const { return m_actions; }
    // The editor's menu for a right click at a client point, or for the menu key (no point): one of
    // its three popups, made once, readied with its items in the language and greyed as the tool,
    // the history, the selection and the clipboard say; null when no menu is shown there.
    QMenu* ContextMenuAt(std::optional<QPoint> clientPos);

protected:
    void OnInitialUpdate() override;
    void OnDraw(QPainter& painter) override;
    // A scroll also gives up what it leaves of the view beside the canvas.
    bool OnScrollBy(ScrollExtent sizeScroll, bool bDoScroll) override;
    // A new size of the view lays the canvas out at rest again.
    void resizeEvent(QResizeEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl and the wheel zoom at the pointer; the wheel alone scrolls as the base does.
    void wheelEvent(QWheelEvent* event) override;
    // The pointer leaving the disc leaves no LED named under it.
    bool viewportEvent(QEvent* event) override;
    // Tab stays with the editor rather than moving the focus on.
    bool focusNextPrevChild(bool next) override;

private:
    void ChooseSelectTool() override;
    void CanvasChanged(const Rect& region) override;
    void CanvasResized(int width, int height) override;
    void SelectionChanged() override;

    // The edited screen is loaded again when the project names it.
    void ProjectChanged(const ProjectChange& change) override;

    // The canvas pixel at the view's top-left corner (negative beside the canvas).
    ScrollPoint FirstShown() const;
    // Lays the content out so that the view's top-left corner shows canvas pixel `first`; at rest,
    // a canvas smaller than the view stands in its middle and a larger one stays within its bars.
    void ShowCanvasFrom(ScrollPoint first, bool resting);
    // Ctrl or Alt and a click with a drawing tool: the LED's colour becomes the drawing colour (left
    // button) or the background colour (right button), and nothing is drawn. False when the click
    // is not such a click.
    bool PickColour(const QMouseEvent& event);
    // Whether a click with these modifiers takes a colour rather than drawing or showing the menu.
    bool PicksColour(Qt::KeyboardModifiers modifiers) const;
    // Composes into m_overlay the part of the canvas that the floating selection, its frame and the
    // rubber frames change, as far as it lies within `shown` (canvas pixels), and returns where on
    // the canvas that part lies; nothing when there is none of them there, and the canvas is shown
    // as it is.
    std::optional<Rect> ComposeOverlay(const Rect& shown);

    CMakeCBmpWnd* m_pFrame;
    Project* m_pProject = nullptr;
    EditorSettings& m_settings;
    DiscEditor m_editor;
    // Where the canvas lies in the scrolling content, across and down.
    ScrollPoint m_lead;
    // The view's size when the canvas was last laid out at rest.
    QSize m_restingSize;
    // The part of a notch that a fine wheel has turned toward the next zoom step.
    int m_nWheelZoomRest = 0;
    SystemClipboard m_clipboard;
    CommandActions m_actions;
    // The menus for the drawing tools, the select tool, and the select tool inside its selection.
    std::array<QMenu*, 3> m_popups{};
    // The part of the canvas under the selection as the last paint composed it, kept so that a
    // paint does not ask for fresh memory.
    Surface m_overlay;
};
