/*
 * Shows the disc editor's canvas in a scrolling view and passes it the mouse, keys and wheel in
 * canvas pixels. The DiscEditor holds the canvas and the selection. The view paints the editor's
 * Surface as an image and composes a small overlay only where the floating selection and the
 * frames fall. m_lead is the canvas's offset in the scrolling content, and FirstShown, CanvasPoint
 * and ClientPoint all convert through the scroll position less that lead. One set of actions
 * serves the three popups and is relabelled and enabled each time a context menu opens; as a
 * project observer, the view reloads the screen pixels when the current screen changes.
 */
#include "ui/editor/edit_cbmp_view.h"

#include "app/vanecraft_app.h"
#include "editor/editor_settings.h"
#include "editor/selection.h"
#include "editor/selection_block.h"
#include "editor/selection_frame.h"
#include "editor/tool_table.h"
#include "editor/zoom_anchor.h"
#include "frame/palette.h"
#include "frame/text_dialog_link.h"
#include "lang/lang_table.h"
#include "model/project.h"
#include "platform/clipboard_format.h"
#include "platform/qt_text.h"
#include "platform/surface.h"
#include "platform/surface_copy.h"
#include "res/resources.h"
#include "ui/editor/make_cbmp_wnd.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <bit>
#include <vector>

namespace {

// Ties an editor command to its language-table entry and its menu-strip picture; kMenuTexts is the
// one list from which the actions, their icons and their labels are all made.
struct MenuText {
    int command;
    int textEntry;
    // The item's picture in the menu strip, or −1 for none.
    int picture;
};

// The order here is the order of EditorCommands, and so of the actions the constructor makes.
constexpr MenuText kMenuTexts[] = {
    {kCmdEditUndo, kTxtUndo, 0},   {kCmdEditRedo, kTxtRedo, 1},        {kCmdEditCut, kTxtCut, 2},
    {kCmdEditCopy, kTxtCopy, 3},   {kCmdEditPaste, kTxtPaste, 4},      {kCmdEditDelete, kTxtDelete, 5},
    {kCmdEditSelectAll, kTxtSelectAll, -1}, {kCmdEditClearAll, kTxtClearAll, -1},
};

// The editor's commands: every entry of its menu.
std::vector<int> EditorCommands()
{
    std::vector<int> commands;
    for (const MenuText& text : kMenuTexts)
        commands.push_back(text.command);
    return commands;
}

// The entries of a popup, a separator as 0.
std::vector<int> PopupEntries(EditorPopup popup)
{
    std::vector<int> entries;
    // The menu is built with a default second argument, only to learn which entries the popup
    // holds; ContextMenuAt sets what is enabled each time a menu opens.
    for (const EditorMenuItem& item : BuildEditorMenu(popup, {}).items)
        entries.push_back(item.command);
    return entries;
}

// The canvas as an image over the same pixels: a colour value 0x00BBGGRR lies in memory as red,
// green, blue and an unused byte, which is what the image format reads.
QImage CanvasImage(const Surface& canvas)
{
    // The image is built over the surface's memory rather than a copy of it, so it is only used
    // inside the paint that made it, before the surface can be resized. The stride is the width
    // times four bytes.
    static_assert(std::endian::native == std::endian::little, "colour values are read as bytes R, G, B, X");
    return QImage(reinterpret_cast<const uchar*>(canvas.Pixels().data()), canvas.Width(), canvas.Height(),
                  canvas.Width() * static_cast<qsizetype>(sizeof(COLORREF)), QImage::Format_RGBX8888);
}

// Only the left and right buttons reach the editor; for any other button the callers do nothing.
std::optional<MouseButton> ButtonOf(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        return MouseButton::Left;
    if (button == Qt::RightButton)
        return MouseButton::Right;
    return std::nullopt;
}

HeldButtons HeldOf(Qt::MouseButtons buttons)
{
    return {buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton)};
}

// Paste is offered for the editor's own block format or for any image.
bool ClipboardCanPaste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && (data->hasFormat(ClipboardFormatMime(kSelectionBlockFormat)) || data->hasImage());
}

} // namespace

CEditCBmpView::CEditCBmpView(CMakeCBmpWnd* frame, EditorSettings& settings, QWidget* parent)
    : CScrollWnd(parent)
    , m_pFrame(frame)
    , m_settings(settings)
    , m_editor(*this, settings)
    , m_actions(*this, EditorCommands(), [this](int command) { OnCommand(command); }, ActionKeys::None)
{
    // Icons are set once here; the labels are set again whenever a menu opens.
    for (const MenuText& text : kMenuTexts)
        if (text.picture >= 0)
            m_actions.Action(text.command)->setIcon(StripIcon(kToolBarEditMenu, text.picture));
    // Each popup is its own QMenu over the same shared actions, so enabling an action for one
    // popup also shows in the others.
    for (const EditorPopup popup : {kPopupDrawing, kPopupSelect, kPopupSelection}) {
        m_popups[popup] = new QMenu(this);
        AddToMenu(*m_popups[popup], m_actions, PopupEntries(popup));
    }
    // The editor reaches the system clipboard only through this member, which lives as long as the
    // view.
    m_editor.SetClipboard(&m_clipboard);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Tracking lets moves with no button held update the status line and the cursor.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::ArrowCursor);
}

CEditCBmpView::~CEditCBmpView()
{
    // Leaving the project's observers here keeps it from calling a destroyed view.
    if (m_pProject)
        m_pProject->RemoveObserver(this);
}

// The old project is unobserved before the switch; the editor is handed the new one even when it
// is null.
void CEditCBmpView::SetProject(Project* project)
{
    if (m_pProject)
        m_pProject->RemoveObserver(this);
    m_pProject = project;
    m_editor.SetScreens(project);
    if (m_pProject)
        m_pProject->AddObserver(this);
}

void CEditCBmpView::ProjectChanged(const ProjectChange& change)
{
    if (change.kind != ProjectChange::Kind::Current)
        return;
    // Without a current screen the editor shows black, not the screen it showed before.
    std::vector<COLORREF> colours(kScreenPixels);
    const CCBmpData& screens = m_pProject->Screens();
    // Screen gives null for an index with no packed data, and the zeroed colours then stand.
    if (const std::uint8_t* packed = screens.Screen(change.index))
        screens.UnpackPixels(packed, colours.data());
    // The size is passed in bytes: kScreenPixels values of sizeof(COLORREF) each.
    m_editor.SetScreenPixels(colours.data(), colours.size() * sizeof(COLORREF));
}

bool CEditCBmpView::OnCommand(int command)
{
    // The text dialog's command is the view's own; every other command goes to the editor, and
    // false leaves it to the frame.
    if (command == kCmdTextReady) {
        OnTextReady();
        return true;
    }
    if (!m_editor.OnCommand(command))
        return false;
    // What these leave on the disc is for the editing keys to act on next.
    const bool floats = (command == kCmdEditPaste || command == kCmdEditSelectAll) && m_editor.HasSelection();
    if (command == kCmdEditClearAll || floats)
        setFocus(Qt::OtherFocusReason);
    return true;
}

void CEditCBmpView::OnTextReady()
{
    // With no frame or no dialog, a text-ready command does nothing.
    const TextDialogLink* dialog = m_pFrame ? m_pFrame->TextDialog() : nullptr;
    if (dialog)
        m_editor.OnTextReady(dialog->TextPicture());
}

QMenu* CEditCBmpView::ContextMenuAt(std::optional<QPoint> clientPos)
{
    std::optional<Point> at;
    // A menu opened from the keyboard has no point, and the editor chooses the menu without one.
    if (clientPos)
        at = CanvasPoint(*clientPos);
    const std::optional<EditorContextMenu> choices = m_editor.ContextMenuAt(at, ClipboardCanPaste());
    if (!choices)
        return nullptr;
    // The labels are read from the language table on every opening, so a change of language shows
    // in the next menu.
    for (const MenuText& text : kMenuTexts)
        m_actions.Action(text.command)->setText(ToQString(CVanecraftApp::Instance().Text(text.textEntry)));
    // Separators have no action to enable.
    for (const EditorMenuItem& item : choices->items)
        if (!item.IsSeparator())
            m_actions.Action(item.command)->setEnabled(item.enabled);
    return m_popups[choices->popup];
}

void CEditCBmpView::OnInitialUpdate()
{
    const Rect canvas = m_editor.CanvasRect();
    // The scroll step is one canvas pixel across and down.
    SetScrollSizes({canvas.Width(), canvas.Height()}, {1, 1});
}

void CEditCBmpView::OnDraw(QPainter& painter)
{
    // After this translation the painter draws in canvas pixels. For example, with m_lead (40, 0)
    // and the scroll at 0, FirstShown is (-40, 0), so `visible` starts at x = -40 and the grey
    // fills the 40 columns to the left of the canvas.
    painter.translate(m_lead.x, m_lead.y);
    const ScrollPoint first = FirstShown();
    QRect visible(QPoint(first.x, first.y), viewport()->size());
    if (painter.hasClipping())
        visible &= painter.clipBoundingRect().toAlignedRect();
    const Surface& canvas = m_editor.Canvas();
    // The grey goes only where the canvas does not.
    const QColor grey(GetRValue(kViewBackground), GetGValue(kViewBackground), GetBValue(kViewBackground));
    for (const QRect& beside : QRegion(visible).subtracted(QRect(0, 0, canvas.Width(), canvas.Height())))
        painter.fillRect(beside, grey);
    const QImage image = CanvasImage(canvas);
    // Rect takes left, top, right and bottom, with right and bottom one past the last pixel.
    const Rect shown{visible.left(), visible.top(), visible.left() + visible.width(), visible.top() + visible.height()};
    const std::optional<Rect> overlay = ComposeOverlay(shown);
    if (!overlay) {
        painter.drawImage(0, 0, image);
        return;
    }
    // The canvas only round the overlay, which covers the rest.
    const QRect over(overlay->left, overlay->top, overlay->Width(), overlay->Height());
    // The four bands lie above, below, left and right of the overlay inside `visible`. QRect's
    // bottom() is its last row: with visible rows 0–99 and the overlay on rows 20–49, the band
    // above covers rows 0–19 and the band below covers rows 50–99.
    for (const QRect& band : {QRect(visible.left(), visible.top(), visible.width(), over.top() - visible.top()),
                              QRect(visible.left(), over.bottom() + 1, visible.width(), visible.bottom() - over.bottom()),
                              QRect(visible.left(), over.top(), over.left() - visible.left(), over.height()),
                              QRect(over.right() + 1, over.top(), visible.right() - over.right(), over.height())}) {
        // A band is empty when the overlay touches that edge of the visible part.
        if (!band.isEmpty())
            painter.drawImage(band.topLeft(), image, band);
    }
    // The overlay lies inside `visible` because ComposeOverlay cuts it to `shown`.
    painter.drawImage(over.topLeft(), CanvasImage(m_overlay));
}

bool CEditCBmpView::OnScrollBy(ScrollExtent sizeScroll, bool bDoScroll)
{
    if (!CScrollWnd::OnScrollBy(sizeScroll, bDoScroll))
        return false;
    // A call that only tests the scroll (bDoScroll false) leaves the layout alone.
    if (bDoScroll)
        ShowCanvasFrom(FirstShown(), false);
    return true;
}

void CEditCBmpView::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first; the comparison below then tells a real resize from
    // scroll bars appearing or disappearing.
    CScrollWnd::resizeEvent(event);
    // Bars shown or hidden resize the viewport but not the view.
    if (contentsRect().size() == m_restingSize)
        return;
    m_restingSize = contentsRect().size();
    ShowCanvasFrom(FirstShown(), true);
}

ScrollPoint CEditCBmpView::FirstShown() const
{
    const ScrollPoint scroll = GetScrollPosition();
    // When the lead is 40 and the scroll is 0, the result is -40, a column to the left of the
    // canvas.
    return {scroll.x - m_lead.x, scroll.y - m_lead.y};
}

void CEditCBmpView::ShowCanvasFrom(ScrollPoint first, bool resting)
{
    const Rect canvas = m_editor.CanvasRect();
    // Until the view is created, only the canvas's scroll sizes are set and no layout is made.
    if (!IsCreated()) {
        SetScrollSizes({canvas.Width(), canvas.Height()}, {1, 1});
        return;
    }
    ContentAxis across;
    ContentAxis down;
    // The bars one layout needs narrow the view for the next; the second round mostly settles it.
    for (int round = 0; round < 3; ++round) {
        const QSize visible = viewport()->size();
        const int x = resting ? RestingFirst(canvas.Width(), first.x, visible.width()) : first.x;
        const int y = resting ? RestingFirst(canvas.Height(), first.y, visible.height()) : first.y;
        const ContentAxis nextAcross = ContentShowing(canvas.Width(), x, visible.width());
        const ContentAxis nextDown = ContentShowing(canvas.Height(), y, visible.height());
        // Each round reads the viewport as the previous round's bars left it, and the loop stops
        // once a round repeats the last one.
        if (round > 0 && nextAcross == across && nextDown == down)
            break;
        across = nextAcross;
        down = nextDown;
        SetScrollSizes({across.total, down.total}, {1, 1});
    }
    // After three rounds the last layout is used even if it has not settled.
    m_lead = {across.lead, down.lead};
    ScrollToPosition({across.scroll, down.scroll});
    viewport()->update();
}

std::optional<Rect> CEditCBmpView::ComposeOverlay(const Rect& shown)
{
    const Selection& selection = m_editor.CurrentSelection();
    const std::optional<InclusiveRect> band = selection.RubberBand();
    const std::optional<InclusiveRect> resized = selection.ResizeFrame();
    // What the frames and the floating content cover: their rectangles and the frames' handles.
    Rect reach;
    // The inclusive rectangle becomes a half-open one (right and bottom + 1) widened by
    // kFrameReach on every side: pixels 10–19 across reach from 10 − kFrameReach to 20 +
    // kFrameReach.
    const auto cover = [&reach](const InclusiveRect& pixels) {
        reach = reach.United({pixels.left - kFrameReach, pixels.top - kFrameReach, pixels.right + 1 + kFrameReach,
                              pixels.bottom + 1 + kFrameReach});
    };
    if (selection.Exists())
        cover(selection.PixelRect());
    if (band)
        cover(PixelRectOf(*band, selection.Scale()));
    if (resized)
        cover(PixelRectOf(*resized, selection.Scale()));
    const Surface& canvas = m_editor.Canvas();
    // Cutting to `shown` and to the canvas bounds keeps the overlay within the paint and within
    // the canvas's pixels.
    const Rect area = reach.Intersect(shown).Intersect(canvas.Bounds());
    if (area.IsEmpty())
        return std::nullopt;

    // Composed in a picture of that part alone, at (area.left, area.top) of the canvas.
    Surface& picture = m_overlay;
    // m_overlay is resized to the area and then starts as a copy of the canvas there, so
    // everything is drawn in the picture's own coordinates.
    picture.Resize(area.Width(), area.Height());
    BlockCopy(picture, {0, 0}, canvas, area);
    // `local` moves canvas pixels to picture pixels by the area's top-left corner.
    const auto local = [&area](const InclusiveRect& pixels) { return pixels.Offset(-area.left, -area.top); };
    const auto onCanvas = [&](const InclusiveRect& pixels) { return local(FrameOnCanvas(pixels, canvas.Width())); };
    // Frames are one pixel thick with the select tool and two pixels thick with any other tool.
    const int thickness = m_settings.Tool() == kToolSelect ? 1 : 2;
    if (selection.Exists()) {
        const InclusiveRect pixels = local(selection.PixelRect());
        // `to` is the selection's pixels on the picture, and `from` is the floating content's
        // whole cell grid.
        const Rect to{pixels.left, pixels.top, pixels.right + 1, pixels.bottom + 1};
        const Rect from{0, 0, selection.Cells().Width(), selection.Cells().Height()};
        if (m_settings.PasteMode() == kPasteTransparent) {
            // The canvas shows faintly through the content; where the content leaves the
            // background colour out, the canvas blended over itself is the canvas.
            BlendOverTransparent(picture, to, selection.Floating(), from, m_settings.BackgroundColour(), 50);
        } else {
            BlendConstant(picture, to, selection.Floating(), from, 200);
        }
        // The selection frame is XORed after the content is blended, so it inverts the blended
        // pixels and stays visible over any colour.
        XorSelectionFrame(picture, onCanvas(selection.PixelRect()), thickness);
    }
    if (band)
        XorSelectionFrame(picture, onCanvas(PixelRectOf(*band, selection.Scale())), thickness);
    // The resize frame is drawn last, over everything else.
    if (resized)
        XorResizeFrame(picture, local(PixelRectOf(*resized, selection.Scale())));
    return area;
}

void CEditCBmpView::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken first, so even a click that picks a colour moves the keys to the editor.
    setFocus(Qt::MouseFocusReason);
    if (PickColour(*event))
        return;
    if (const auto button = ButtonOf(event->button()))
        m_editor.Press(CanvasPoint(event->position()), *button);
}

void CEditCBmpView::mouseMoveEvent(QMouseEvent* event)
{
    const Point at = CanvasPoint(event->position());
    m_editor.Move(at, HeldOf(event->buttons()));
    if (m_pFrame)
        m_pFrame->StatusLine().SetCell(m_editor.CellAt(at));
    // The cursor changes only while no button is held, so a drag keeps the cursor it started with.
    if (event->buttons() == Qt::NoButton)
        viewport()->setCursor(CVanecraftApp::Instance().m_hCursors[static_cast<std::size_t>(m_editor.CursorAt(at))]);
}

void CEditCBmpView::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = ButtonOf(event->button()))
        m_editor.Release(CanvasPoint(event->position()), *button);
}

void CEditCBmpView::contextMenuEvent(QContextMenuEvent* event)
{
    std::optional<QPoint> at;
    // A keyboard menu has no point; a mouse menu with the pick modifiers opens nothing, because
    // that right press already took the background colour.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        if (PicksColour(event->modifiers()))
            return;
        at = event->pos();
    }
    if (QMenu* menu = ContextMenuAt(at))
        menu->exec(event->globalPos());
}

void CEditCBmpView::keyPressEvent(QKeyEvent* event)
{
    // Every key stays with the editor: Enter and Escape do not reach the main window from here.
    event->accept();
    const int key = event->key();
    // Ctrl with a letter becomes its control character: Ctrl+A is 1 and Ctrl+C is 3.
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        m_editor.OnControlCharacter(key - Qt::Key_A + 1);
    else if (key == Qt::Key_Delete)
        m_editor.OnDeleteKey();
    else if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
        m_editor.EndOperation();
}

void CEditCBmpView::ZoomAt(int zoom, QPoint anchor)
{
    const int from = Zoom();
    // A zoom out of range or equal to the current one changes nothing.
    if (zoom < kMinZoom || zoom > kMaxZoom || zoom == from)
        return;
    const ScrollPoint first = FirstShown();
    const Point target = ScrollAfterZoom({first.x, first.y}, {anchor.x(), anchor.y()}, from, zoom);
    SetZoom(zoom);
    // The layout is not at rest, so the canvas point under the anchor stays put even if the
    // content must reach past the canvas.
    ShowCanvasFrom({target.x, target.y}, false);
    // The view is painted at once rather than on the next update.
    DoPaint();
}

QPoint CEditCBmpView::ClientCentre() const
{
    return viewport()->rect().center();
}

void CEditCBmpView::wheelEvent(QWheelEvent* event)
{
    // Only Ctrl without Shift zooms; any other wheel scrolls as the base class does.
    if (!(event->modifiers() & Qt::ControlModifier) || (event->modifiers() & Qt::ShiftModifier)) {
        CScrollWnd::wheelEvent(event);
        return;
    }
    event->accept();
    constexpr int kNotch = 120;
    m_nWheelZoomRest += event->angleDelta().y();
    // Integer division keeps the remainder, with its sign, for the next event. Three turns of 40
    // make 120, giving one step and leaving 0; a turn of -200 gives -1 step and leaves -80.
    const int steps = m_nWheelZoomRest / kNotch;
    if (steps == 0)
        return;
    m_nWheelZoomRest -= steps * kNotch;
    // Clamping lets a fast wheel stop at the zoom limits instead of being rejected by ZoomAt.
    const int zoom = std::clamp(Zoom() + steps, kMinZoom, kMaxZoom);
    ZoomAt(zoom, event->position().toPoint());
}

bool CEditCBmpView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave && m_pFrame)
        m_pFrame->StatusLine().SetCell(std::nullopt);
    return CScrollWnd::viewportEvent(event);
}

bool CEditCBmpView::focusNextPrevChild(bool)
{
    // Returning false keeps Tab and Backtab in the view.
    return false;
}

void CEditCBmpView::SetZoom(int zoom)
{
    m_settings.SetZoom(zoom);
}

void CEditCBmpView::ChooseSelectTool()
{
    // The command is sent only when the frame exists and the select tool is not already chosen.
    if (m_pFrame && m_settings.Tool() != kToolSelect)
        m_pFrame->OnCommand(kCmdToolSelect);
}

void CEditCBmpView::SelectionChanged()
{
    viewport()->update();
}

void CEditCBmpView::CanvasChanged(const Rect& region)
{
    // The canvas region is turned into client pixels and repainted at once, not queued.
    viewport()->repaint(QRect(ClientPoint({region.left, region.top}), QSize(region.Width(), region.Height())));
}

void CEditCBmpView::CanvasResized(int, int)
{
    // The new size is read again from the editor, so the arguments are not needed.
    ShowCanvasFrom(FirstShown(), true);
}

bool CEditCBmpView::PicksColour(Qt::KeyboardModifiers modifiers) const
{
    // Alt and a click is often the window manager's, for moving the window; Ctrl and a click
    // means nothing else with these tools.
    return (modifiers & (Qt::AltModifier | Qt::ControlModifier)) && DrawsColour(m_settings.Tool());
}

bool CEditCBmpView::PickColour(const QMouseEvent& event)
{
    const auto button = ButtonOf(event.button());
    if (!button || !PicksColour(event.modifiers()))
        return false;
    // A click that finds no colour is still taken: true is returned, and nothing is drawn or
    // shown.
    if (const std::optional<COLORREF> colour = m_editor.ColourAt(CanvasPoint(event.position()))) {
        if (*button == MouseButton::Left)
            m_settings.SetDrawingColour(*colour);
        else
            m_settings.SetBackgroundColour(*colour);
    }
    return true;
}

Point CEditCBmpView::CanvasPoint(QPointF clientPos) const
{
    const ScrollPoint first = FirstShown();
    // The pixel under the pointer, also between pixels on a screen of fractional scale.
    return {qFloor(clientPos.x()) + first.x, qFloor(clientPos.y()) + first.y};
}

QPoint CEditCBmpView::ClientPoint(Point canvas) const
{
    const ScrollPoint first = FirstShown();
    return {canvas.x - first.x, canvas.y - first.y};
}
