/*
 * Keeps the screen's colours for the disc canvas and turns mouse, key and menu input into changes
 * to them, through the stroke tools or the selection, which reach the editor back through the
 * Environment adapter. Every change to m_Pixels reaches the picture through Refresh, which
 * compares it with m_shown, the colours the canvas last rendered, and repaints only the cells that
 * differ. m_shown must match the canvas at all times, so any full render (construction, a zoom
 * change) goes through RenderAll, which resets it. When a project's screens are attached, edits
 * are handed to them and undo and redo are theirs; without them the editor still draws, with
 * nothing kept.
 */
#include "editor/disc_editor.h"

#include "device/picture_import.h"
#include "editor/cell_lookup.h"
#include "editor/disc_canvas.h"
#include "editor/disc_mapping.h"
#include "editor/editor_clipboard.h"
#include "editor/editor_host.h"
#include "editor/editor_settings.h"
#include "editor/selection.h"
#include "editor/selection_site.h"
#include "editor/square_map.h"
#include "editor/stroke_tool.h"
#include "editor/tool_table.h"
#include "editor/zoom_layouts.h"
#include "model/led_palette.h"
#include "model/render_square.h"
#include "model/screen_link.h"
#include "model/text_mode.h"
#include "platform/drawing_space.h"
#include "platform/surface.h"
#include "platform/surface_copy.h"

#include <algorithm>
#include <cstring>
#include <utility>

// The editor as the tools and the selection see it.
class DiscEditor::Environment final : public ToolEnvironment, public SelectionSite {
public:
    explicit Environment(DiscEditor& editor)
        : m_editor(editor)
    {
    }

    const DiscGeometry& Geometry() const override { return m_editor.m_geometry; }
    ScreenColours Pixels() override { return m_editor.m_Pixels; }
    // A tool asking for no notice gets Never rather than IfChanged, so the project is not told
    // even when cells changed.
    void Render(bool notify) override { m_editor.Refresh(notify ? Notify::Always : Notify::Never); }
    void RenderSquare(const SquareClip& clip, Surface& picture) override
    {
        // Without attached screens there is nothing to render from, and `picture` is left as it
        // was.
        if (m_editor.m_pScreens)
            m_editor.m_pScreens->RenderCurrentSquare(clip, picture);
    }
    void KeepScreen(const COLORREF* colours) override
    {
        if (m_editor.m_pScreens)
            m_editor.m_pScreens->SetCurrentScreenPixels(colours);
    }
    void ChooseSelectTool() override { m_editor.m_host.ChooseSelectTool(); }
    void Repaint() override { m_editor.m_host.SelectionChanged(); }
    COLORREF StrokeColour() const override { return m_editor.m_crStroke; }
    void PushUndo() override { m_editor.PushUndo(); }
    void TakeSnapshot() override { m_editor.TakeSnapshot(); }
    // Only the colours are put back; the canvas shows them after the tool's next Refresh.
    void RestoreSnapshot() override { m_editor.m_Pixels = *m_editor.m_pSnapshot; }
    void Refresh() override { m_editor.Refresh(Notify::IfChanged); }
    const DiscLayout& Layout() const override { return m_editor.m_canvas->Layout(); }
    Surface& Scratch() override { return *m_editor.m_scratch; }
    const CanvasCellMap& CellMap() override { return m_editor.m_zoom->CellMap(); }

private:
    DiscEditor& m_editor;
};

// The members are built in order: the zoom, its geometry and the canvas each depend on the one
// before, and the selection takes the Environment, so m_env must exist first.
DiscEditor::DiscEditor(EditorHost& host, const EditorSettings& settings)
    : m_host(host),
      m_settings(settings),
      m_zoomLayouts(std::make_unique<ZoomLayouts>()),
      m_zoom(m_zoomLayouts->At(settings.Zoom())),
      m_geometry(m_zoom->Geometry()),
      m_canvas(std::make_unique<DiscCanvas>(m_zoom->Layout())),
      m_scratch(std::make_unique<Surface>()),
      m_pSnapshot(std::make_unique<std::array<COLORREF, kScreenPixels>>()),
      m_bmStrip(std::make_unique<Surface>(kScreenColumns, kScreenRows)),
      m_bmSquare(std::make_unique<Surface>(kSquareSize, kSquareSize)),
      m_env(std::make_unique<Environment>(*this)),
      m_selection(std::make_unique<Selection>(*m_env, settings)),
      m_zoomFollowed(QObject::connect(&settings, &EditorSettings::ZoomChanged, [this] { FollowZoom(); })),
      m_pasteModeFollowed(QObject::connect(&settings, &EditorSettings::PasteModeChanged, [this] { ApplyFloating(); }))
{
    // One stroke for each tool that draws, in the order of the table.
    for (const ToolRow& row : ToolTable())
        m_strokes.push_back(row.stroke ? row.stroke() : nullptr);
    // A full render so that m_shown matches the canvas before the first Refresh compares against
    // it.
    RenderAll();
}

DiscEditor::~DiscEditor()
{
    // The connections' lambdas capture `this`, so they must not outlive the editor.
    QObject::disconnect(m_zoomFollowed);
    QObject::disconnect(m_pasteModeFollowed);
}

const Surface& DiscEditor::Canvas() const
{
    return m_canvas->Canvas();
}

void DiscEditor::FollowZoom()
{
    m_zoom = m_zoomLayouts->At(m_settings.Zoom());
    m_geometry = m_zoom->Geometry();
    // ShowLayout leaves the pixels of the other zoom in place; the full render below repaints them
    // and resets m_shown.
    m_canvas->ShowLayout(m_zoom->Layout());
    m_zoom->PrepareCellMap();
    RenderAll();
    // The canvas is square, so its width is passed for both sides.
    m_host.CanvasResized(m_geometry.CanvasWidth(), m_geometry.CanvasWidth());
    m_selection->ZoomChanged();
    // With no selection, the current colours are handed to the project after the zoom change.
    if (m_pScreens && !m_selection->Exists())
        m_pScreens->SetCurrentScreenPixels(m_Pixels.data());
}

void DiscEditor::SetScreenPixels(const COLORREF* colours, std::size_t byteCount)
{
    // Any stroke in progress is dropped without its release, since the screen under it is being
    // replaced.
    m_pStrokeTool = nullptr;
    // Copies at most the size of the screen; with null `colours` nothing is copied. Example:
    // byteCount 100 copies the first 25 colours and leaves the rest 0 from the fill.
    const std::size_t bytes = colours ? std::min(byteCount, sizeof(m_Pixels)) : 0;
    if (bytes < sizeof(m_Pixels))
        m_Pixels.fill(0);
    if (bytes > 0)
        std::memcpy(m_Pixels.data(), colours, bytes);
    // The new colours came from the project, so the snapshot takes them and Refresh tells it
    // nothing back.
    TakeSnapshot();
    Refresh(Notify::Never);
}

void DiscEditor::LoadPicturePixels(const std::uint8_t* bytes, std::ptrdiff_t length)
{
    if (!bytes || length <= 0 || !HasScreen())
        return;
    PushUndo();
    m_Pixels.fill(0);
    // Four bytes per pixel, whole pixels only: a length of 10 gives 2 pixels, and every pixel
    // beyond stays 0.
    const std::size_t count = std::min(static_cast<std::size_t>(length), sizeof(m_Pixels)) / 4;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* pixel = bytes + 4 * i;
        // Byte 0 of each pixel is skipped; bytes 1 to 3 are red, green and blue.
        m_Pixels[i] = RGB(pixel[1], pixel[2], pixel[3]);
    }
    Refresh(Notify::Always);
}

void DiscEditor::TakeSnapshot()
{
    *m_pSnapshot = m_Pixels;
}

// The snapshot taken here is what each OnTextReady starts from, so every new text replaces the
// last instead of painting over it.
void DiscEditor::StartText()
{
    PushUndo();
    TakeSnapshot();
}

void DiscEditor::OnTextReady(const Surface& picture)
{
    if (!HasScreen())
        return;
    const bool square = m_settings.TextMode() == kTextSquare;
    Surface& laid = square ? *m_bmSquare : *m_bmStrip;
    // Only as much of the text picture as fits the strip or the square is copied.
    BlockCopy(laid, {0, 0}, picture, laid.Bounds());
    m_Pixels = *m_pSnapshot;
    const PasteRule rule{m_settings.PasteMode(), m_settings.BackgroundColour()};
    if (square)
        SquareToDisc(TheSquareMap(), laid, std::nullopt, rule, m_Pixels);
    else
        StripToDisc(laid, rule, m_Pixels);
    Refresh(Notify::Always);
}

void DiscEditor::Press(Point point, MouseButton button)
{
    // The stroke's own button cannot go down twice: its release went elsewhere.
    if (m_pStrokeTool && button == m_strokeButton)
        Release(m_ptLastHeld, m_strokeButton);
    // A press of the other button during a stroke is ignored.
    if (m_pStrokeTool || !HasScreen())
        return;
    point = ClampToDrawingSpace(point);
    const int tool = m_settings.Tool();
    if (tool == kToolSelect) {
        m_selection->Press(point, button, CanvasRect().Contains(point));
        m_ptLastHeld = point;
        return;
    }
    if (button == MouseButton::Right && !RightButtonDraws(tool))
        return;
    // The right button draws in the background colour, the left in the drawing colour.
    m_crStroke = button == MouseButton::Right ? m_settings.BackgroundColour() : m_settings.DrawingColour();
    StrokeTool* stroke = ToolFor(tool);
    // A stroke can only begin on the canvas; a press outside it starts nothing.
    if (!stroke || !CanvasRect().Contains(point))
        return;
    m_pStrokeTool = stroke;
    m_strokeButton = button;
    m_ptLastHeld = point;
    stroke->Press(*m_env, point);
}

void DiscEditor::Move(Point point, HeldButtons held)
{
    if (m_selection->Dragging()) {
        // A selection is dragged with the left button.
        if (!held.left)
            m_selection->Release(m_ptLastHeld);
        else
            m_selection->Move(m_ptLastHeld = ClampToDrawingSpace(point));
        return;
    }
    if (!m_pStrokeTool)
        return;
    // The button was let go where this editor did not see it, so the stroke ends at the last point
    // it held.
    if (!held.Holds(m_strokeButton)) {
        Release(m_ptLastHeld, m_strokeButton);
        return;
    }
    m_ptLastHeld = ClampToDrawingSpace(point);
    m_pStrokeTool->Move(*m_env, m_ptLastHeld);
}

void DiscEditor::Release(Point point, MouseButton button)
{
    if (m_selection->Dragging()) {
        if (button == MouseButton::Left)
            m_selection->Release(ClampToDrawingSpace(point));
        return;
    }
    if (!m_pStrokeTool || button != m_strokeButton)
        return;
    // m_pStrokeTool is already null while the tool's Release runs.
    StrokeTool* stroke = std::exchange(m_pStrokeTool, nullptr);
    stroke->Release(*m_env, ClampToDrawingSpace(point));
}

std::optional<CellIndex> DiscEditor::CellAt(Point point) const
{
    const CellHits hits = CellsAtPoint(m_geometry, point);
    if (hits.count == 0)
        return std::nullopt;
    // Where cells overlap at a point, the first one found answers.
    return hits.cells[0];
}

std::optional<COLORREF> DiscEditor::ColourAt(Point point) const
{
    const std::optional<CellIndex> cell = CellAt(point);
    if (!cell)
        return std::nullopt;
    // A picture file can hold any colour; the drawing colours are always LED colours.
    return ReducedToLeds(m_Pixels[static_cast<std::size_t>(PixelNumber(cell->row, cell->column))]);
}

CursorSlot DiscEditor::CursorAt(Point point) const
{
    if (m_settings.Tool() == kToolSelect) {
        // The selection's own cursor, over its handles or body, comes before the tool's.
        if (const auto cursor = m_selection->CursorAt(point))
            return *cursor;
    }
    return CanvasRect().Contains(point) ? ToolCursor(m_settings.Tool()) : kCursorArrow;
}

bool DiscEditor::OnCommand(int command)
{
    switch (command) {
    case kCmdEditUndo:
        Undo();
        return true;
    case kCmdEditRedo:
        Redo();
        return true;
    case kCmdEditClearAll:
        ClearAll();
        return true;
    case kCmdEditCopy:
        // Copy is passed to the selection even when none exists; Cut needs one, so it never
        // deletes without having copied.
        if (m_pClipboard)
            m_selection->Copy(*m_pClipboard);
        return true;
    case kCmdEditCut:
        if (m_pClipboard && m_selection->Exists()) {
            m_selection->Copy(*m_pClipboard);
            m_selection->Delete();
        }
        return true;
    case kCmdEditDelete:
        m_selection->Delete();
        return true;
    case kCmdEditPaste:
        Paste();
        return true;
    case kCmdEditSelectAll:
        if (HasScreen())
            m_selection->SelectAll();
        return true;
    // Every listed command counts as handled even when nothing was done for it.
    default:
        return false;
    }
}

bool DiscEditor::OnControlCharacter(int code)
{
    const bool select = m_settings.Tool() == kToolSelect;
    if (code == kCtrlZ)
        Undo();
    else if (code == kCtrlY)
        Redo();
    else if (code == kCtrlV)
        OnCommand(kCmdEditPaste);
    else if ((code == kCtrlC || code == kCtrlX) && select)
        OnCommand(code == kCtrlC ? kCmdEditCopy : kCmdEditCut);
    else
        return false;
    return true;
}

void DiscEditor::OnDeleteKey()
{
    if (m_settings.Tool() == kToolSelect)
        m_selection->Delete();
}

bool DiscEditor::InProgress() const
{
    return m_pStrokeTool || m_selection->Dragging() || m_selection->Exists();
}

void DiscEditor::EndOperation()
{
    // The stroke and the drag are finished before the selection is dropped.
    if (m_pStrokeTool)
        Release(m_ptLastHeld, m_strokeButton);
    if (m_selection->Dragging())
        m_selection->Release(m_ptLastHeld);
    m_selection->Drop();
}

void DiscEditor::DropSelection()
{
    m_selection->Drop();
}

void DiscEditor::ApplyFloating()
{
    m_selection->ApplyFloating();
}

bool DiscEditor::HasSelection() const
{
    return m_selection->Exists();
}

void DiscEditor::Paste()
{
    if (!m_pClipboard || !HasScreen())
        return;
    // The editor's own copy offers a picture beside its selection block; the block is what was
    // copied, the picture only for other programs.
    if (m_selection->PasteSelection(*m_pClipboard))
        return;
    if (const auto picture = m_pClipboard->Picture()) {
        const Rect canvas = CanvasRect();
        // A foreign picture is fitted to the canvas size before it floats.
        m_selection->PastePicture(PictureForCanvas(*picture, QSize(canvas.Width(), canvas.Height())));
    }
}

void DiscEditor::PasteBitmap()
{
    if (m_pClipboard && HasScreen())
        m_selection->PasteBitmap(*m_pClipboard);
}

void DiscEditor::Undo()
{
    // The selection is dropped before the project steps its history.
    DropSelection();
    if (m_pScreens)
        m_pScreens->Undo();
}

void DiscEditor::Redo()
{
    DropSelection();
    if (m_pScreens)
        m_pScreens->Redo();
}

void DiscEditor::ClearAll()
{
    if (!HasScreen())
        return;
    m_pStrokeTool = nullptr;
    // The undo step is pushed before the selection is dropped, so undo gives back the screen as it
    // was before both.
    PushUndo();
    DropSelection();
    m_Pixels.fill(m_settings.BackgroundColour());
    Refresh(Notify::Always);
}

std::optional<EditorContextMenu> DiscEditor::ContextMenuAt(std::optional<Point> canvasPoint, bool clipboardCanPaste) const
{
    if (!canvasPoint || m_pStrokeTool)
        return std::nullopt;
    const int tool = m_settings.Tool();
    // Inside the canvas a tool that draws with the right button uses that click, so no menu.
    if (RightButtonDraws(tool) && CanvasRect().Contains(*canvasPoint))
        return std::nullopt;
    EditorMenuState state;
    state.canUndo = m_pScreens && m_pScreens->CanUndo();
    state.canRedo = m_pScreens && m_pScreens->CanRedo();
    state.clipboardCanPaste = clipboardCanPaste;
    state.hasSelection = HasSelection();
    state.selectionAtCanvasScale = HasSelection() && m_selection->Scale() == 1;
    state.hasScreen = HasScreen();
    if (tool != kToolSelect)
        return BuildEditorMenu(kPopupDrawing, state);
    // With the select tool, a click inside the selection gets the selection's menu, anywhere else
    // the select menu.
    const bool inSelection = HasSelection() && m_selection->PixelRect().Contains(*canvasPoint);
    return BuildEditorMenu(inSelection ? kPopupSelection : kPopupSelect, state);
}

void DiscEditor::Refresh(Notify notify)
{
    // A stroke changes a few LEDs at a time, most often none: runs of LEDs that still match what
    // is shown are passed over a block at once.
    constexpr std::size_t kBlock = 64;
    // The block comparison below assumes whole blocks; with 32 rows of 256 the 8192 colours make
    // 128 blocks.
    static_assert(kScreenPixels % kBlock == 0);
    std::size_t count = 0;
    // Example: if only colour 130 differs, blocks 0 to 63 and 64 to 127 compare equal and are
    // skipped, block 128 to 191 is scanned, and count ends at 1 with m_changed[0] = 130.
    for (std::size_t start = 0; start < m_Pixels.size(); start += kBlock) {
        if (std::memcmp(&m_Pixels[start], &m_shown[start], kBlock * sizeof(COLORREF)) == 0)
            continue;
        for (std::size_t i = start; i < start + kBlock; ++i) {
            if (m_Pixels[i] != m_shown[i])
                m_changed[count++] = static_cast<std::uint16_t>(i);
        }
    }
    if (count > 0) {
        const Rect changed = m_canvas->RenderCells(m_Pixels, std::span(m_changed.data(), count));
        // m_shown takes only the repainted cells, keeping RenderCells' precondition that every
        // other cell still has its rendered colour.
        for (std::size_t k = 0; k < count; ++k)
            m_shown[m_changed[k]] = m_Pixels[m_changed[k]];
        if (!changed.IsEmpty())
            m_host.CanvasChanged(changed);
    }
    // IfChanged tells the project only when a cell differed; Always tells it even with no change.
    const bool tellProject = notify == Notify::Always || (notify == Notify::IfChanged && count > 0);
    if (tellProject && m_pScreens)
        m_pScreens->SetCurrentScreenPixels(m_Pixels.data());
}

void DiscEditor::RenderAll()
{
    m_canvas->Render(m_Pixels, true);
    m_shown = m_Pixels;
}

bool DiscEditor::HasScreen() const
{
    // Without attached screens there is always a screen to draw on.
    return !m_pScreens || m_pScreens->HasScreen();
}

void DiscEditor::PushUndo()
{
    if (m_pScreens)
        m_pScreens->PushUndo();
}

StrokeTool* DiscEditor::ToolFor(int tool) const
{
    const ToolRow* row = ToolRowOf(tool);
    // The row's place in the table is its index in m_strokes, as the constructor pushed one entry
    // per row in table order; a tool with no stroke gives null.
    return row ? m_strokes[static_cast<std::size_t>(row - ToolTable().data())].get() : nullptr;
}
