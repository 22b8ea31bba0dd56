/*
 * Runs the selection as a small state machine on m_drag. A press chooses making, moving or
 * resizing, moves update the rectangle, and the release settles it by lifting new content or
 * resampling resized content. Lift snapshots the screen, renders the cells' part of the square
 * into m_floating and blanks the area. ApplyFloating then lays the floating content on a copy of
 * the screen and hands that to the site to keep. Drop and Delete both end through End, which
 * resets the cells, the drag, the moved flag and the picture scale.
 */
#include "editor/selection.h"

#include "editor/cell_strokes.h"
#include "editor/editor_clipboard.h"
#include "editor/editor_settings.h"
#include "editor/floating_content.h"
#include "editor/selection_block.h"
#include "editor/selection_site.h"
#include "editor/square_map.h"
#include "model/led_palette.h"
#include "model/render_square.h"
#include "platform/surface_copy.h"
#include "platform/surface_image.h"

#include <algorithm>

namespace {

// The content resized to width × height, each pixel taking the source pixel at the same
// proportion of the way across.
Surface Resampled(const Surface& source, int fromWidth, int fromHeight, int width, int height)
{
    // Nearest-neighbour resampling into a fresh full-size surface. Halving 10 cells wide to 5
    // takes source columns 0, 2, 4, 6 and 8; anything past kFloatingSide is cut off.
    Surface result(kFloatingSide, kFloatingSide);
    for (int y = 0; y < std::min(height, kFloatingSide); ++y) {
        const int sy = y * fromHeight / height;
        for (int x = 0; x < std::min(width, kFloatingSide); ++x)
            result.SetPixel(x, y, source.Pixel(x * fromWidth / width, sy));
    }
    return result;
}

// Each edge is clamped on its own to 0…kSelectionGrid - 1, so a drag past the grid stops at its
// last cell.
InclusiveRect ClampedToGrid(const InclusiveRect& cells)
{
    const auto clamp = [](int v) { return std::clamp(v, 0, kSelectionGrid - 1); };
    return {clamp(cells.left), clamp(cells.top), clamp(cells.right), clamp(cells.bottom)};
}

} // namespace

Selection::Selection(SelectionSite& site, const EditorSettings& settings)
    : m_site(site),
      m_settings(settings),
      m_floating(kFloatingSide, kFloatingSide),
      m_square(kSquareSize, kSquareSize)
{
}

void Selection::Press(Point point, MouseButton button, bool onCanvas)
{
    // A second press during a drag, such as another button, is ignored.
    if (Dragging())
        return;
    if (Exists()) {
        const InclusiveRect pixels = PixelRect();
        // Only a left press starts a move. A press of either button inside returns, so it neither
        // drops the selection nor starts a new one.
        if (pixels.Contains(point)) {
            // A right click inside is for the context menu.
            if (button == MouseButton::Left) {
                m_drag = Drag::Moving;
                m_ptLast = point;
            }
            return;
        }
        if (const auto handle = HandleAt(pixels, point)) {
            if (button == MouseButton::Left) {
                m_drag = Drag::Resizing;
                m_handle = *handle;
                // The resize frame starts as the current cells, so it shows even before the first
                // move.
                m_rcSelSaved = *m_cells;
                m_site.Repaint();
            }
            return;
        }
        // A press anywhere else drops the selection, keeping its content, before a new one may
        // start.
        Drop();
    }
    // A right press, or one off the canvas, only drops the selection.
    if (!onCanvas || button == MouseButton::Right)
        return;
    // The undo step is taken at the press, before the release lifts anything.
    m_site.PushUndo();
    m_drag = Drag::Making;
    m_rcDrag = {point.x, point.y, point.x, point.y};
    m_site.Repaint();
}

void Selection::Move(Point point)
{
    switch (m_drag) {
    case Drag::None:
        return;
    case Drag::Making:
        m_rcDrag.right = point.x;
        m_rcDrag.bottom = point.y;
        m_site.Repaint();
        return;
    case Drag::Moving: {
        if (point == m_ptLast)
            return;
        const DiscGeometry& geometry = m_site.Geometry();
        // The pixel rectangle moves by the mouse delta and is kept near the canvas. Movements
        // smaller than a cell add up in m_rcDrag until its top left crosses into another cell.
        m_rcDrag = KeepNearCanvas(m_rcDrag.Offset(point.x - m_ptLast.x, point.y - m_ptLast.y), geometry.CanvasWidth(),
                                  geometry.Zoom());
        m_ptLast = point;
        const InclusiveRect corner = CellsOf(m_rcDrag, Scale());
        // The cells keep their size; only their top left follows the dragged rectangle.
        const InclusiveRect cells{corner.left, corner.top, corner.left + m_cells->Width() - 1,
                                  corner.top + m_cells->Height() - 1};
        // A move that stays within the same cell lays nothing again.
        if (cells != *m_cells) {
            m_cells = cells;
            m_bFloatMoved = true;
            ApplyFloating();
        }
        return;
    }
    case Drag::Resizing:
        // Each move is measured from m_rcDrag, the rectangle as it was at the press, so the frame
        // follows the handle instead of adding up changes.
        m_rcSelSaved = CellsOf(MoveHandle(m_rcDrag, m_handle, point), Scale());
        m_site.Repaint();
        return;
    }
}

void Selection::Release(Point)
{
    // The drag is cleared before Delete or Lift run, so they see no drag in progress.
    const Drag drag = std::exchange(m_drag, Drag::None);
    if (drag == Drag::Resizing) {
        // The old size is kept for the resampling below.
        const InclusiveRect old = *m_cells;
        m_cells = m_rcSelSaved;
        m_rcDrag = PixelRect();
        // A single cell is not kept: its content goes as Delete would discard it, so that the
        // project and the canvas show the same screen.
        if (m_cells->Width() <= 1 && m_cells->Height() <= 1) {
            Delete();
            return;
        }
        // The content is resampled from the old cell size to the new one, and a resized selection
        // counts as moved.
        m_floating = Resampled(m_floating, old.Width(), old.Height(), m_cells->Width(), m_cells->Height());
        m_bFloatMoved = true;
        ApplyFloating();
    } else if (drag == Drag::Making) {
        // Clamped here, unlike the rubber band shown during the drag.
        const InclusiveRect cells = ClampedToGrid(CellsOf(m_rcDrag, Scale()));
        m_site.Repaint();
        // A click on a single cell makes no selection; the repaint above clears the rubber band.
        if (cells.Width() > 1 || cells.Height() > 1) {
            m_cells = cells;
            m_rcDrag = PixelRect();
            Lift();
        }
    }
}

std::optional<CursorSlot> Selection::CursorAt(Point point) const
{
    if (!Exists())
        return std::nullopt;
    const InclusiveRect pixels = PixelRect();
    if (pixels.Contains(point))
        return kCursorMoveSelection;
    if (const auto handle = HandleAt(pixels, point))
        return HandleCursor(*handle);
    return std::nullopt;
}

std::optional<InclusiveRect> Selection::RubberBand() const
{
    if (m_drag != Drag::Making)
        return std::nullopt;
    const InclusiveRect cells = CellsOf(m_rcDrag, Scale());
    if (cells.Width() == 1 && cells.Height() == 1)
        return std::nullopt;
    return cells;
}

std::optional<InclusiveRect> Selection::ResizeFrame() const
{
    return m_drag == Drag::Resizing ? std::optional(m_rcSelSaved) : std::nullopt;
}

void Selection::Lift()
{
    if (!Exists())
        return;
    const ScreenColours pixels = m_site.Pixels();
    // The snapshot is the screen before the lift, which a drop gives back while the content has
    // not moved.
    std::copy(pixels.begin(), pixels.end(), m_snapshot.begin());
    // The site renders the cells' part of the square picture into m_floating.
    m_site.RenderSquare(SquareClip{m_cells->left, m_cells->top, m_cells->right, m_cells->bottom}, m_floating);
    const InclusiveRect area = PixelRect();
    // The filled rectangle covers the selection's canvas pixels from corner to corner.
    StrokeRect(m_site.Geometry(), pixels, {area.left, area.top}, {area.right, area.bottom}, true,
               m_settings.BackgroundColour());
    m_site.Render(false);
    // A fresh lift has not moved, so ApplyFloating hands the project the snapshot.
    m_bFloatMoved = false;
    ApplyFloating();
}

void Selection::ApplyFloating()
{
    if (!Exists())
        return;
    m_site.Repaint();
    // Content that has not left its place changes nothing yet: the project keeps the screen as
    // it was, which is what dropping it gives back.
    if (!m_bFloatMoved) {
        m_site.KeepScreen(m_snapshot.data());
        return;
    }
    const COLORREF background = m_settings.BackgroundColour();
    Surface& base = BasePicture();
    // The base is cleared to the background each time, so only the content at the current cells is
    // laid.
    base.Fill(background);
    BlockCopy(base, {m_cells->left, m_cells->top}, m_floating, Rect{0, 0, m_cells->Width(), m_cells->Height()});
    const ScreenColours pixels = m_site.Pixels();
    // The composite starts from the screen as shown, with the lifted area in the background
    // colour, and the content is laid over it within the cells.
    std::copy(pixels.begin(), pixels.end(), m_Composite.begin());
    const Rect clip{m_cells->left, m_cells->top, m_cells->right + 1, m_cells->bottom + 1};
    const PasteRule rule{m_settings.PasteMode(), background};
    // Picture-scale content is laid from a canvas-size base through the disc geometry; grid
    // content is laid through the square map.
    if (m_bPictureScale)
        BitmapToDisc(m_site.Geometry(), base, clip, rule, m_Composite);
    else
        SquareToDisc(TheSquareMap(), base, clip, rule, m_Composite);
    m_site.KeepScreen(m_Composite.data());
}

void Selection::Drop()
{
    if (!Exists())
        return;
    const ScreenColours pixels = m_site.Pixels();
    // Chosen before End, which clears m_bFloatMoved.
    const auto& kept = m_bFloatMoved ? m_Composite : m_snapshot;
    std::copy(kept.begin(), kept.end(), pixels.begin());
    End();
    m_site.Render(true);
}

void Selection::Delete()
{
    if (!Exists())
        return;
    // Nothing is copied back into the screen pixels, so the floating content is lost.
    End();
    m_site.Render(true);
}

void Selection::MakeFloating(Point position, const Surface& source)
{
    m_site.PushUndo();
    // Any drag is cancelled; the new content counts as moved, so the project gets the composite at
    // once.
    m_drag = Drag::None;
    const int width = std::min(source.Width(), kFloatingSide);
    const int height = std::min(source.Height(), kFloatingSide);
    // The cells are at the current scale: grid cells for a selection block, canvas pixels for a
    // picture.
    m_cells = InclusiveRect{position.x, position.y, position.x + width - 1, position.y + height - 1};
    m_rcDrag = PixelRect();
    // Only the top left width × height pixels are written; the rest of m_floating keeps what it
    // held.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            m_floating.SetPixel(x, y, ReducedToLeds(source.Pixel(x, y)));
    }
    m_bFloatMoved = true;
    ApplyFloating();
}

void Selection::Copy(EditorClipboard& clipboard) const
{
    if (!Exists())
        return;
    // The lifted content is the project's square picture, whose cell borders blend two colours: what
    // leaves is what a paste of it lays, the LED colours alone.
    Surface content(m_cells->Width(), m_cells->Height());
    // Only the cells' part of m_floating is copied, at one pixel a cell.
    BlockCopy(content, {0, 0}, m_floating, content.Bounds());
    for (COLORREF& colour : content.Pixels())
        colour = ReducedToLeds(colour);
    const QImage picture = SurfaceToImage(content);
    // Picture-scale content leaves without a selection block.
    if (m_bPictureScale) {
        clipboard.Put(picture, nullptr);
        return;
    }
    const std::vector<std::uint8_t> block = EncodeSelectionBlock(content);
    clipboard.Put(picture, &block);
}

bool Selection::PasteSelection(const EditorClipboard& clipboard)
{
    const auto block = clipboard.SelectionBlock();
    // Returns false only when the clipboard has no block; an unreadable block still returns true
    // with nothing pasted.
    if (!block)
        return false;
    const std::optional<Surface> content = DecodeSelectionBlock(*block);
    if (!content)
        return true;
    // Drop resets the scale to the zoom, so the block floats as grid cells.
    Drop();
    m_site.ChooseSelectTool();
    MakeFloating({0, 0}, *content);
    return true;
}

void Selection::PasteBitmap(const EditorClipboard& clipboard)
{
    if (const auto picture = clipboard.Picture())
        PastePicture(*picture);
}

void Selection::PastePicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    // Drop clears m_bPictureScale, so it is set only afterwards, before MakeFloating works out the
    // pixel rectangle at scale 1.
    Drop();
    m_bPictureScale = true;
    m_site.ChooseSelectTool();
    const Surface content = FloatingFromPicture(picture);
    const int canvas = m_site.Geometry().CanvasWidth();
    // Centred in canvas pixels: a 300-pixel-wide picture on a 700-pixel canvas starts at x 200.
    MakeFloating({(canvas - content.Width()) / 2, (canvas - content.Height()) / 2}, content);
}

void Selection::SelectAll()
{
    // Any current selection is dropped before the whole grid is lifted.
    Drop();
    m_site.PushUndo();
    m_cells = InclusiveRect{0, 0, kSelectionGrid - 1, kSelectionGrid - 1};
    m_rcDrag = PixelRect();
    Lift();
}

int Selection::Scale() const
{
    return m_bPictureScale ? 1 : m_site.Geometry().Zoom();
}

void Selection::ZoomChanged()
{
    if (!Exists())
        return;
    // The pixel rectangle is recomputed for the new zoom; picture-scale content keeps a scale of
    // 1.
    m_rcDrag = PixelRect();
    ApplyFloating();
}

void Selection::End()
{
    m_cells.reset();
    m_drag = Drag::None;
    m_bFloatMoved = false;
    m_bPictureScale = false;
    m_site.Repaint();
}

Surface& Selection::BasePicture()
{
    if (!m_bPictureScale)
        return m_square;
    const int canvas = m_site.Geometry().CanvasWidth();
    // The canvas-size base is reallocated only when the canvas width changes, and reused
    // otherwise.
    if (m_canvasBase.Width() != canvas)
        m_canvasBase = Surface(canvas, canvas);
    return m_canvasBase;
}
