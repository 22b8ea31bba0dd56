/*
 * Draws a project's screens as a scrolled list of thumbnails, each with a frame and a numbered
 * label, and passes input to the list logic held in m_list. m_list is built on this view and
 * decides the current item, the selection, the order and which commands apply. Members such as
 * ClientHeight, SetContentSize, ScrollToY, Repaint, RedrawItem, WarnSetFull and ConfirmDeleteAll
 * are the view's side of that pairing: they report the viewport height, set the scroll range,
 * scroll, repaint and ask the user. Copy and paste of a screen go through the clipboard here, and
 * the rest of the commands go to m_list.
 */
#include "ui/list/list_cbmp_view.h"

#include "app/vanecraft_app.h"
#include "lang/lang_table.h"
#include "lang/messages.h"
#include "platform/clipboard_format.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include <vector>

namespace {

// The list's menu in its order; 0 is a separator.
struct MenuItem {
    // A command id; 0 marks a separator.
    int command;
    // The entry in the language table that gives the item's text.
    int textEntry;
};

// The array order is the menu order; MenuEntries keeps the separators and ListCommands drops them.
constexpr MenuItem kListMenu[] = {
    {kCmdInsertNew, kTxtInsertNew},     {kCmdAddNew, kTxtAddNew},     {kCmdInsertToCurrent, kTxtInsertToCurrent},
    {0, 0},
    {kCmdDeleteItem, kTxtDeleteItem},   {kCmdDeleteAll, kTxtDeleteAll},
    {0, 0},
    {kCmdMoveUp, kTxtMoveUp},           {kCmdMoveDown, kTxtMoveDown}, {kCmdMoveToCurrent, kTxtMoveToCurrent},
    {0, 0},
    {kCmdCopyScreen, kTxtCopy},         {kCmdPasteScreen, kTxtPaste},
};

// The entries of the list's menu, a separator as 0.
std::vector<int> MenuEntries()
{
    std::vector<int> entries;
    for (const MenuItem& item : kListMenu)
        entries.push_back(item.command);
    return entries;
}

// The list's commands: every entry of its menu.
std::vector<int> ListCommands()
{
    std::vector<int> commands = MenuEntries();
    // Removes every separator, so no action is made for command 0.
    std::erase(commands, 0);
    return commands;
}

// How an item's frame and label look: white on white for the others; the current one light grey,
// or blue when selected, or a dotted frame while the list has the focus.
struct ItemLook {
    COLORREF frame;
    COLORREF text;
    bool dotted;
    bool band;
};

// The tests run in priority order: a non-current item is plain whatever the flags, then selection
// wins over focus. For example, current, not selected and focused gives a dotted frame with black
// text.
ItemLook LookOf(bool isCurrent, bool selected, bool focused)
{
    if (!isCurrent)
        return {RGB(255, 255, 255), RGB(0, 0, 0), false, false};
    if (selected)
        return {RGB(0, 0, 255), RGB(255, 255, 255), false, true};
    if (focused)
        return {RGB(0x78, 0x78, 0xF0), RGB(0, 0, 0), true, false};
    return {RGB(0xDC, 0xDC, 0xDC), RGB(0, 0, 0), false, false};
}

QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// A one-pixel outline whose right and bottom lines lie on `right` and `bottom`, solid or dotted (one
// pixel drawn, two left out, on around the rectangle). It is filled pixel by pixel rather than drawn
// with a pen, so that on a screen of several device pixels a pixel it covers exactly its own: a pen's
// line there straddles the pixel edge and spills half a pixel onto the thumbnail.
void Outline(QPainter& painter, const QColor& colour, bool dotted, int left, int top, int right, int bottom)
{
    // A QRect built from two points includes both corners, so each side covers right - left + 1
    // pixels.
    if (!dotted) {
        painter.fillRect(QRect(QPoint(left, top), QPoint(right, top)), colour);
        painter.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), colour);
        painter.fillRect(QRect(QPoint(left, top), QPoint(left, bottom)), colour);
        painter.fillRect(QRect(QPoint(right, top), QPoint(right, bottom)), colour);
        return;
    }
    // The step count runs on across all four sides, so the one-in-three pattern continues around
    // the corners. Each loop stops one pixel short, where the next side starts, so each corner is
    // visited once. With left 0, right 5, top 0, bottom 2, the top side dots x 0 and 3, then the
    // right side dots (5, 1) at step 6.
    int step = 0;
    const auto dot = [&](int x, int y) {
        if (step++ % 3 == 0)
            painter.fillRect(QRect(x, y, 1, 1), colour);
    };
    for (int x = left; x < right; ++x)
        dot(x, top);
    for (int y = top; y < bottom; ++y)
        dot(right, y);
    for (int x = right; x > left; --x)
        dot(x, bottom);
    for (int y = bottom; y > top; --y)
        dot(left, y);
}

// Tab and Backtab both go to the next item, as Down does. Other keys give nullopt and fall through
// to the Ctrl shortcuts.
std::optional<ListKey> NavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Down:
        return ListKey::Next;
    case Qt::Key_Up:
        return ListKey::Previous;
    case Qt::Key_PageUp:
        return ListKey::PageUp;
    case Qt::Key_PageDown:
        return ListKey::PageDown;
    case Qt::Key_Home:
        return ListKey::First;
    case Qt::Key_End:
        return ListKey::Last;
    default:
        return std::nullopt;
    }
}

} // namespace

CListCBmpView::CListCBmpView(Project& project, QWidget* parent)
    : CScrollWnd(parent)
    , m_list(*this, project)
    , m_actions(*this, ListCommands(), [this](int command) { OnCommand(command); }, ActionKeys::None)
    , m_menu(new QMenu(this))
{
    // The menu is built once from the actions, and ContextMenuAt renews their texts and enabled
    // states each time the menu opens.
    AddToMenu(*m_menu, m_actions, MenuEntries());
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::ArrowCursor);
}

void CListCBmpView::OnInitialUpdate()
{
    m_list.OnInitialUpdate();
}

void CListCBmpView::OnCommand(int command)
{
    // Only the clipboard commands are handled here; every other command goes to m_list.
    if (command == kCmdCopyScreen)
        CopyScreen();
    else if (command == kCmdPasteScreen)
        PasteScreen();
    else
        m_list.OnCommand(command);
}

void CListCBmpView::RenderSquare(int index, std::optional<QPoint> position, SquareClip clip, QPainter& painter)
{
    // The square is rendered into m_bmpMem first; on failure nothing is drawn. A negative index
    // stands for the current screen.
    if (!::RenderSquare(Screens(), index, clip, m_bmpMem))
        return;
    if (!position) {
        // Without a position, the thumbnail is drawn at its own place in the list.
        const ItemRect place = ThumbnailRect(index < 0 ? Screens().m_nCurIndex : index);
        position = QPoint(place.left, place.top);
    }
    // m_bmpMem holds kThumbSize × kThumbSize COLORREFs row by row, and each one is turned into a
    // QRgb of the same channels.
    QImage picture(kThumbSize, kThumbSize, QImage::Format_RGB32);
    for (int y = 0; y < kThumbSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kThumbSize; ++x) {
            const COLORREF c = m_bmpMem[static_cast<std::size_t>(y * kThumbSize + x)];
            line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    // The clip corners are clamped into the picture and taken as inclusive, so a clip.left of -3
    // starts at column 0. Only that part is drawn, offset from the thumbnail's origin.
    const QRect source(QPoint(std::clamp(clip.left, 0, kThumbSize - 1), std::clamp(clip.top, 0, kThumbSize - 1)),
                       QPoint(std::clamp(clip.right, 0, kThumbSize - 1), std::clamp(clip.bottom, 0, kThumbSize - 1)));
    painter.drawImage(*position + source.topLeft(), picture, source);
}

void CListCBmpView::OnDraw(QPainter& painter)
{
    // The visible area is in content coordinates. Thumbnails outside it skip rendering, but every
    // item's frame and label are still drawn.
    const ScrollPoint pos = GetScrollPosition();
    const QRect visible(pos.x, pos.y, viewport()->width(), viewport()->height());
    for (int i = 0; i < m_list.Count(); ++i) {
        const ItemRect thumb = ThumbnailRect(i);
        if (visible.intersects(QRect(QPoint(thumb.left, thumb.top), QPoint(thumb.right, thumb.bottom))))
            RenderSquare(i, std::nullopt, SquareClip{}, painter);
        DrawItemFrame(painter, i);
    }
    // The preview mark is drawn last, so it lies over the frames.
    DrawPreviewMark(painter, m_list.PreviewedItem());
}

void CListCBmpView::DrawPreviewMark(QPainter& painter, int i)
{
    // An invalid index, such as when nothing is previewed, draws no mark.
    if (!Screens().IsValidIndex(i))
        return;
    const ItemRect mark = PreviewMarkRect(i);
    // A triangle pointing right, whose tip sits at the vertical middle of the mark.
    const QPoint corners[] = {{mark.left, mark.top}, {mark.left, mark.bottom},
                              {mark.right, (mark.top + mark.bottom) / 2}};
    painter.save();
    // Antialiasing is off so the triangle's edges stay on whole pixels, like the filled outlines.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kPreviewMarkColour);
    painter.setBrush(kPreviewMarkColour);
    painter.drawPolygon(corners, 3);
    painter.restore();
}

void CListCBmpView::DrawItemFrame(QPainter& painter, int i)
{
    const ItemLook look = LookOf(i == m_list.m_nCur, m_list.m_bSelected, hasFocus());
    const ItemRect t = ThumbnailRect(i);
    const QColor frame = ToQColor(look.frame);
    // The first ring lies one pixel outside the thumbnail. A solid look adds a second ring two
    // pixels out, for a 2-pixel frame, while the dotted look keeps one ring.
    Outline(painter, frame, look.dotted, t.left - 1, t.top - 1, t.right + 1, t.bottom + 1);
    if (!look.dotted)
        Outline(painter, frame, false, t.left - 2, t.top - 2, t.right + 2, t.bottom + 2);

    // The label: the frame's width, the 18 lines under it.
    const QRect label(QPoint(t.left - 2, t.bottom + 3), QPoint(t.right + 2, t.bottom + 20));
    // The label is 18 rows high. Nine rows from each edge shade from blue 0xFF down by 5 per row,
    // to 0xD7 at k = 8, so the two halves meet in the middle.
    if (look.band) {
        for (int k = 0; k <= 8; ++k) {
            const QColor shade(0, 0, 0xFF - 5 * k);
            painter.fillRect(QRect(label.left(), label.top() + k, label.width(), 1), shade);
            painter.fillRect(QRect(label.left(), label.bottom() - k, label.width(), 1), shade);
        }
    } else if (look.dotted) {
        Outline(painter, frame, true, label.left(), label.top(), label.right(), label.bottom());
    } else {
        painter.fillRect(label, frame);
    }
    painter.setPen(ToQColor(look.text));
    // Numbers are 1-based: index 0 shows "<1>".
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("<%1>").arg(i + 1));
}

QMenu* CListCBmpView::ContextMenuAt(QPoint clientPos)
{
    // m_list decides whether the point gets a menu at all; null means no menu is shown.
    if (!m_list.PrepareContextMenu(clientPos.x(), clientPos.y()))
        return nullptr;
    for (const MenuItem& item : kListMenu) {
        if (item.command == 0)
            continue;
        QAction* action = m_actions.Action(item.command);
        // The texts are fetched on every opening, so a change of language shows in the next menu.
        action->setText(ToQString(CVanecraftApp::Instance().Text(item.textEntry)));
        action->setEnabled(m_list.IsMenuCommandEnabled(item.command));
    }
    return m_menu;
}

void CListCBmpView::focusInEvent(QFocusEvent*)
{
    // The whole list is repainted so the current item takes its focused look.
    Repaint();
}

void CListCBmpView::focusOutEvent(QFocusEvent* event)
{
    // The list's own menu takes the keyboard while it is open; the list keeps its selection.
    if (event->reason() != Qt::PopupFocusReason)
        m_list.FocusLost();
}

void CListCBmpView::mousePressEvent(QMouseEvent* event)
{
    // Any button takes the focus before the press is handled, but only the left button reaches
    // m_list.
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        m_list.LeftButtonDown(at.x(), at.y());
    }
}

void CListCBmpView::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    // While the menu runs, the view loses focus with PopupFocusReason, which focusOutEvent
    // ignores.
    if (QMenu* menu = ContextMenuAt(event->pos()))
        menu->exec(event->globalPos());
}

void CListCBmpView::keyPressEvent(QKeyEvent* event)
{
    // Every key stays with the list: Enter and Escape do not reach the main window from here.
    event->accept();
    if (const auto key = NavigationKey(event->key())) {
        m_list.OnKey(*key);
        return;
    }
    // Without Ctrl, keys other than the navigation keys do nothing.
    if (!(event->modifiers() & Qt::ControlModifier))
        return;
    // Triggering the actions runs OnCommand through their callback, the same path the menu takes.
    if (event->key() == Qt::Key_C)
        m_actions.Action(kCmdCopyScreen)->trigger();
    else if (event->key() == Qt::Key_V)
        m_actions.Action(kCmdPasteScreen)->trigger();
}

bool CListCBmpView::focusNextPrevChild(bool)
{
    // Returning false keeps Tab and Backtab from moving the focus, so keyPressEvent receives them
    // as navigation keys.
    return false;
}

int CListCBmpView::ClientHeight() const
{
    return viewport()->height();
}

void CListCBmpView::SetContentSize(int cx, int cy)
{
    // Each scroll step moves one list cell in either direction.
    SetScrollSizes({cx, cy}, {kListCellWidth, kListCellHeight});
}

void CListCBmpView::ScrollToY(int y)
{
    ScrollToPosition({GetScrollPosition().x, y});
}

void CListCBmpView::Repaint()
{
    viewport()->update();
}

void CListCBmpView::RedrawItem(int i)
{
    const ItemRect thumb = ThumbnailRect(i);
    const ScrollPoint pos = GetScrollPosition();
    // Content coordinates are shifted by the scroll position into the viewport. This repaints the
    // thumbnail at once, while RepaintItem queues an update of the whole cell, frame and label
    // included.
    viewport()->repaint(QRect(QPoint(thumb.left, thumb.top), QPoint(thumb.right, thumb.bottom)).translated(-pos.x, -pos.y));
}

void CListCBmpView::RepaintItem(int i)
{
    const ItemRect cell = ItemCellRect(i);
    const ScrollPoint pos = GetScrollPosition();
    viewport()->update(QRect(QPoint(cell.left, cell.top), QPoint(cell.right, cell.bottom)).translated(-pos.x, -pos.y));
}

void CListCBmpView::WarnSetFull(int maxScreens)
{
    // The limit passed in fills the %d of the message.
    ShowWarning(u"最多%d个图!", {maxScreens});
}

bool CListCBmpView::ConfirmDeleteAll()
{
    // True only when the user answers Yes.
    return ShowQuestion(CVanecraftApp::Instance().Text(kMsgClearAll), MessageButtons::YesNo) == IDYES;
}

void CListCBmpView::CopyScreen()
{
    // Null means there is no screen to copy; otherwise ScreenBytes bytes are copied from it.
    const std::uint8_t* packed = m_list.ScreenToCopy();
    if (!packed)
        return;
    // setMimeData hands ownership of the data to the clipboard.
    auto* data = new QMimeData;
    data->setData(ClipboardFormatMime(kScreenClipboardFormat),
                  QByteArray(reinterpret_cast<const char*>(packed), static_cast<qsizetype>(Screens().ScreenBytes())));
    QApplication::clipboard()->setMimeData(data);
}

void CListCBmpView::PasteScreen()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QString format = ClipboardFormatMime(kScreenClipboardFormat);
    // Nothing happens when the clipboard is empty or holds no screen in this format. The block is
    // passed on with its own size, whatever that size is.
    if (!data || !data->hasFormat(format))
        return;
    const QByteArray block = data->data(format);
    m_list.PasteScreen({reinterpret_cast<const std::uint8_t*>(block.constData()), static_cast<std::size_t>(block.size())});
}
