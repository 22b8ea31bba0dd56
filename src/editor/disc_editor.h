#pragma once

// The pixel editor without its window: the screen being edited as 32 × 256 colours, the disc
// canvas that shows it, the drawing tools, Clear All, Undo and Redo, the context menu's choices and
// the cursors. The view that hosts it turns mouse events into Press, Move and Release with points
// in canvas pixels (the scroll position added), paints Canvas() at (0, 0) on RGB(210, 210, 215),
// and repaints what CanvasChanged names. Every visible change of the screen is handed to the
// project at once; before each stroke an undo step of the screen is pushed there.
//
// Wiring: the settings (EditorSettings) give the tool, the colours, the paste mode, the zoom and the
// text mode, and the editor follows their changes of zoom and paste mode; the host (EditorHost)
// takes the repaints; the project (ScreenLink) keeps the undo history and the screens. The view
// that watches the project reloads the editor through SetScreenPixels after Undo, Redo and every
// change of screen; before that the frame ends the pending operation, which for the editor is
// DropSelection.

#include "editor/disc_geometry.h"
#include "editor/edit_tool.h"
#include "editor/editor_menu.h"
#include "model/screen_format.h"
#include "platform/colorref.h"
#include "platform/rect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QMetaObject>

class DiscCanvas;
class EditorClipboard;
class EditorHost;
class EditorSettings;
class Selection;
class ScreenLink;
class StrokeTool;
class Surface;
class ZoomLayout;
class ZoomLayouts;

// The colour of the view around the canvas.
constexpr COLORREF kViewBackground = RGB(210, 210, 215);

// Ctrl+letter characters the editor answers (Ctrl+Y redo, Ctrl+Z undo, and with the select tool
// Ctrl+C copy and Ctrl+X cut; Ctrl+V pastes with any tool).
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;
constexpr int kCtrlY = 25;
constexpr int kCtrlZ = 26;

// The text dialog's command to the editor: its text picture changed.
constexpr int kCmdTextReady = 108;

class DiscEditor {
public:
    // A black screen at the settings' zoom. The constructor calls nothing on the host, so a window
    // can hold the editor as a member of itself.
    DiscEditor(EditorHost& host, const EditorSettings& settings);
    ~DiscEditor();

    DiscEditor(const DiscEditor&) = delete;
    DiscEditor& operator=(const DiscEditor&) = delete;

    // The project to hand changes to and to keep the undo history; null for none.
    void SetScreens(ScreenLink* screens) { m_pScreens = screens; }
    // The clipboard that Copy, Cut and Paste use; null for none (they do nothing).
    void SetClipboard(EditorClipboard* clipboard) { m_pClipboard = clipboard; }

    int Zoom() const { return m_geometry.Zoom(); }
    const DiscGeometry& Geometry() const { return m_geometry; }
    // Always (0, 0, 70 × zoom, 70 × zoom).
    Rect CanvasRect() const { return m_geometry.Canvas(); }
    // What the view shows at (0, 0): the cells with the grid blended over them.
    const Surface& Canvas() const;

    // The screen being edited, row 0 (the outer ring) first.
    std::span<const COLORREF, kScreenPixels> Pixels() const { return m_Pixels; }
    // Shows another screen (byteCount bytes of colour values; a shorter block leaves the rest
    // black, a longer one is read only as far as a screen goes) without handing it back to the
    // project. A stroke in progress ends: the rest of its drag does nothing. The screen shown is kept
    // for the text tool, so that text typed next is laid over it, not over the screen it replaced.
    void SetScreenPixels(const COLORREF* colours, std::size_t byteCount);
    // The body of a picture file: 4-byte pixels, bytes 1, 2, 3 red, green, blue; at most one
    // screen's worth is read and the rest is black. Nothing for null, a length <= 0 or while the
    // project has no screen. Handed to the project.
    void LoadPicturePixels(const std::uint8_t* bytes, std::ptrdiff_t length);
    // Keeps the screen as it is now, for the text tool to lay its text over.
    void TakeSnapshot();
    // The text tool was chosen: an undo step of the screen is pushed and the screen kept for the
    // text to be laid over.
    void StartText();
    // Lays the text picture over the screen as it was at the snapshot, with the paste mode: for the
    // strip text mode its top left 256 × 32 pixels one per LED, for the square mode its top left
    // 70 × 70 pixels mapped onto the disc. Handed to the project; nothing while the project has
    // no screen.
    void OnTextReady(const Surface& picture);

    // The mouse, in canvas pixels. The right button draws only with the tools whose right button
    // draws (the pencil); other tools ignore it (it opens the context menu). Nothing is drawn while the project has no screen.
    void Press(Point point, MouseButton button);
    // A move with the buttons held then. A stroke whose button is no longer held has lost its
    // release to another window (a menu, a dialog): it ends where its button was last seen held,
    // so nothing is drawn along the way back; so does a second press of the stroke's button.
    void Move(Point point, HeldButtons held);
    // A move with the stroke's button still held (a drag).
    void Move(Point point) { Move(point, HeldButtons{true, true}); }
    void Release(Point point, MouseButton button);
    // The LED under a canvas point (the first cell the drawing tools would find there), or nothing
    // outside the disc and in its hole.
    std::optional<CellIndex> CellAt(Point point) const;
    // The colour of the LED under a canvas point, as the fan shows it (one of its eight colours),
    // for the eyedropper; nothing where CellAt finds no LED.
    std::optional<COLORREF> ColourAt(Point point) const;
    // The cursor for the pointer at `point` while no button is held.
    CursorSlot CursorAt(Point point) const;

    // Undo (8028), Redo (8029), Clear All (8037) and the selection's Copy (8024), Paste (8025),
    // Cut (8026), Delete (8027) and Select All (8040); false for a command the editor leaves to the
    // frame.
    bool OnCommand(int command);
    // Ctrl+Y, Ctrl+Z, Ctrl+C, Ctrl+X and Ctrl+V as character codes; false for other characters.
    bool OnControlCharacter(int code);
    // The Delete key: with the select tool, the selection goes.
    void OnDeleteKey();
    // Whether a selection exists or the mouse is drawing, making, moving or resizing one.
    bool InProgress() const;
    // Escape and Enter: a stroke or a drag of the selection ends where its button was last seen
    // held, as its release would end it, and the selection ends, its content staying where it is.
    void EndOperation();
    // The latest change taken back, or made again: a stroke of this screen or a change of the
    // list, whichever came last (the project's timeline).
    void Undo();
    void Redo();
    // Every LED in the background colour, as one undo step; nothing while the project has no screen.
    // A stroke in progress ends: the rest of its drag does nothing.
    void ClearAll();

    // The context menu for a right click at `canvasPoint`; nothing for a request without a
    // position (the menu key), a click on the canvas while the tool draws with that button, or
    // while a stroke runs (the menu would take the stroke's release).
    std::optional<EditorContextMenu> ContextMenuAt(std::optional<Point> canvasPoint, bool clipboardCanPaste) const;

    // Ends the selection, writing floating content into the screen.
    void DropSelection();
    // Lays the floating content again (after the paste mode changed).
    void ApplyFloating();
    bool HasSelection() const;
    const Selection& CurrentSelection() const { return *m_selection; }
    // Pastes the picture on the clipboard as a floating selection at one pixel a cell, centred on
    // the canvas (an imported picture).
    void PasteBitmap();
    // Paste (8025, Ctrl+V): the selection block on the clipboard floats at cell (0, 0); without
    // one, a picture from another program floats as an imported picture does, shrunk to the canvas.
    void Paste();

private:
    class Environment;
    friend class Environment;

    // When the project is handed the screen after a refresh.
    enum class Notify { IfChanged, Always, Never };
    // Brings the canvas in line with the screen, re-rendering only the cells that differ from what
    // it shows, and tells the host where it changed.
    void Refresh(Notify notify);
    void RenderAll();
    // The settings' zoom changed: the canvas is rebuilt at the new size (the host hears
    // CanvasResized) and the project is handed the screen.
    void FollowZoom();
    // Whether there is a screen to draw on: none while the project's set is empty. Without a
    // project the editor draws on its own screen.
    bool HasScreen() const;
    void PushUndo();
    StrokeTool* ToolFor(int tool) const;

    EditorHost& m_host;
    const EditorSettings& m_settings;
    ScreenLink* m_pScreens = nullptr;
    // The layouts of the zooms visited and the one shown. A zoom change starts working out the
    // cells under the canvas pixels, which turn the ellipses' pixels into cells, on a thread of its
    // own, so that neither the new picture nor, mostly, a stroke waits for them; at the first zoom
    // they wait for the first stroke that asks, so that they do not hold up the window's first
    // picture.
    std::unique_ptr<ZoomLayouts> m_zoomLayouts;
    std::shared_ptr<ZoomLayout> m_zoom;
    DiscGeometry m_geometry;
    std::unique_ptr<DiscCanvas> m_canvas;
    // A picture for the ellipses to be drawn on.
    std::unique_ptr<Surface> m_scratch;

    std::array<COLORREF, kScreenPixels> m_Pixels{};
    // The colours the canvas shows now.
    std::array<COLORREF, kScreenPixels> m_shown{};
    std::unique_ptr<std::array<COLORREF, kScreenPixels>> m_pSnapshot;
    // The text picture last laid: the strip, one pixel per LED, and the square.
    std::unique_ptr<Surface> m_bmStrip;
    std::unique_ptr<Surface> m_bmSquare;
    // The cells a refresh found changed.
    std::array<std::uint16_t, kScreenPixels> m_changed{};

    COLORREF m_crStroke = RGB(0, 0, 0);
    // The stroke of each row of the tool table, null for a tool that draws nothing with the mouse.
    std::vector<std::unique_ptr<StrokeTool>> m_strokes;
    // The tool of the stroke in progress, the button that started it and the last point at which
    // that button was held; null between strokes.
    StrokeTool* m_pStrokeTool = nullptr;
    MouseButton m_strokeButton = MouseButton::Left;
    Point m_ptLastHeld{};
    std::unique_ptr<Environment> m_env;
    std::unique_ptr<Selection> m_selection;
    EditorClipboard* m_pClipboard = nullptr;
    QMetaObject::Connection m_zoomFollowed;
    QMetaObject::Connection m_pasteModeFollowed;
};
