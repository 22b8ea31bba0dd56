#pragma once

// The select tool's selection: a rectangle of the 70 × 70 grid over the canvas whose content is
// lifted off the disc as a small square picture, the floating content, and laid back onto the
// LEDs wherever it is moved or resized. While it floats the canvas shows the screen with the
// lifted area in the background colour and the window paints the floating content over it. Once
// the content has moved, been resized or pasted, the project is handed the screen with the
// floating content laid on it (the composite); until then it keeps the screen as it was. Dropping
// the selection keeps the composite, or, when the content never left its place, the screen exactly
// as it was before the lift.

#include "editor/disc_mapping.h"
#include "editor/edit_tool.h"
#include "editor/selection_box.h"
#include "model/screen_format.h"
#include "platform/surface.h"

#include <array>
#include <optional>

class EditorClipboard;
class EditorSettings;
class QImage;
class SelectionSite;

class Selection {
public:
    // The paste mode and the background colour, which the content is laid with and lifted to, come
    // from the settings.
    Selection(SelectionSite& site, const EditorSettings& settings);

    bool Exists() const { return m_cells.has_value(); }
    // The selection's cells; only while one exists.
    const InclusiveRect& Cells() const { return *m_cells; }
    // Canvas pixels per selection cell: the zoom, or 1 for a picture pasted from outside.
    int Scale() const;
    // The canvas pixels the selection covers; only while one exists.
    InclusiveRect PixelRect() const { return PixelRectOf(*m_cells, Scale()); }
    // The floating content at one pixel a cell, from (0, 0).
    const Surface& Floating() const { return m_floating; }
    bool FloatMoved() const { return m_bFloatMoved; }

    // The mouse with the select tool, in canvas pixels. A press outside the selection drops it; a
    // press on a handle resizes it, one inside moves it, one elsewhere on the canvas starts a new
    // one. `onCanvas` tells whether the press lies on the canvas.
    void Press(Point point, MouseButton button, bool onCanvas);
    void Move(Point point);
    void Release(Point point);
    // Whether the mouse is making, moving or resizing a selection.
    bool Dragging() const { return m_drag != Drag::None; }
    // The cursor over the selection while no button is held: its handles and its interior.
    std::optional<CursorSlot> CursorAt(Point point) const;
    // While a selection is being made, the cells of the rubber band (none for a single cell).
    std::optional<InclusiveRect> RubberBand() const;
    // While a selection is being resized, the cells it will cover.
    std::optional<InclusiveRect> ResizeFrame() const;

    // Takes the content under the selection off the screen, leaving the background colour there.
    void Lift();
    // Lays the floating content onto a copy of the screen as the paste mode says and hands it to
    // the project. Until it has been moved, resized or pasted the project is handed the screen as
    // it was before the lift.
    void ApplyFloating();
    // Ends the selection, keeping the floating content where it is now.
    void Drop();
    // Ends the selection, discarding the floating content: the screen keeps the lifted area in the
    // background colour.
    void Delete();
    // A new floating selection of the source's size with its top left cell at `position`, its
    // colours reduced to the LEDs; one undo step.
    void MakeFloating(Point position, const Surface& source);
    // The floating content to the clipboard: a grid selection as the selection block and a
    // picture, one pasted from outside as a picture only.
    void Copy(EditorClipboard& clipboard) const;
    // A selection block from the clipboard floats at cell (0, 0); nothing without one. True when
    // the clipboard offered a block, whether it could be read or not.
    bool PasteSelection(const EditorClipboard& clipboard);
    // A picture from the clipboard floats centred on the canvas at one pixel a cell; nothing
    // without one.
    void PasteBitmap(const EditorClipboard& clipboard);
    // The picture floats centred on the canvas at one pixel a cell, at most its top left
    // 800 × 800 pixels; nothing for a null picture.
    void PastePicture(const QImage& picture);
    // The whole grid lifted, as one undo step.
    void SelectAll();
    // After the zoom changed: a grid selection takes the new zoom as its scale, one pasted from
    // outside keeps one pixel a cell; the floating content is laid again.
    void ZoomChanged();

private:
    enum class Drag { None, Making, Moving, Resizing };

    // No selection any more; the scale goes back to the zoom.
    void End();
    // The picture the floating content is placed on before it is laid onto the disc: the 70 × 70
    // square for grid cells, a canvas-size picture for canvas pixels.
    Surface& BasePicture();

    SelectionSite& m_site;
    const EditorSettings& m_settings;
    std::optional<InclusiveRect> m_cells;
    // A picture pasted from outside lies at one canvas pixel a cell; a grid selection at the zoom.
    bool m_bPictureScale = false;
    // The selection in canvas pixels: the drag rectangle while it is made, then where the last move
    // left it; moves and resizes start from it.
    InclusiveRect m_rcDrag{};
    InclusiveRect m_rcSelSaved{};
    Drag m_drag = Drag::None;
    SelectionHandle m_handle = kHandleTopLeft;
    Point m_ptLast{};
    Surface m_floating;
    bool m_bFloatMoved = false;
    Surface m_square;
    Surface m_canvasBase;
    std::array<COLORREF, kScreenPixels> m_snapshot{};
    std::array<COLORREF, kScreenPixels> m_Composite{};
};
