/*
 * Implements the character input window as a QWidget that turns keys, typed text, mouse and focus
 * events into calls on an InputLine, and serves as that line's host for colours, rasterizing,
 * warnings, the clipboard and redraws. The line paints itself into an off-screen Surface, which
 * paintEvent copies to the widget before drawing the caret on top by XOR. Both menus are built
 * once in the constructor from a single CommandActions set. ContextMenu and ColourMenu refresh
 * texts, enabled and checked states each time before either menu opens. Colour commands are
 * handled here by setting the editor's drawing colour; every other command goes to the line.
 */
#include "ui/text/input_chr_wnd.h"

#include "app/vanecraft_app.h"
#include "editor/editor_settings.h"
#include "frame/palette.h"
#include "lang/added_texts.h"
#include "lang/lang_table.h"
#include "lang/messages.h"
#include "model/led_palette.h"
#include "platform/clipboard_format.h"
#include "platform/qt_text.h"
#include "platform/surface_image.h"
#include "text/char_raster.h"
#include "text/input_line_menu.h"
#include "text/input_line_paint.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The context menu's texts, in the language of the moment.
struct CommandText {
    int command;
    AddedText text;
};

// MenuCommands builds the action set from this table and kColourItems, so a context-menu command
// has an action only if it is listed here.
constexpr CommandText kMenuTexts[] = {
    {kCmdInputUndo, AddedText::InputUndo},
    {kCmdInputRedo, AddedText::InputRedo},
    {kCmdInputCut, AddedText::InputCut},
    {kCmdInputCopy, AddedText::InputCopy},
    {kCmdInputPasteGraphics, AddedText::InputPasteGraphics},
    {kCmdInputPasteText, AddedText::InputPasteText},
    {kCmdInputDelete, AddedText::InputDelete},
    {kCmdInputSelectAll, AddedText::InputSelectAll},
};

// The colour menu in its order, with the language entry of each item's text and the colour's
// palette index.
struct ColourItem {
    int command;
    int textEntry;
    int colour;
};

// The array's order is the colour menu's order, not palette order; each colour field indexes
// LedPalette.
constexpr ColourItem kColourItems[] = {
    {kCmdColourRed, kTxtColourRed, 1},         {kCmdColourBlue, kTxtColourBlue, 4},
    {kCmdColourGreen, kTxtColourGreen, 2},     {kCmdColourMagenta, kTxtColourFuchsia, 5},
    {kCmdColourCyan, kTxtColourCyan, 6},       {kCmdColourYellow, kTxtColourYellow, 3},
    {kCmdColourWhite, kTxtColourWhite, 7},     {kCmdColourBlack, kTxtColourBlack, 0},
};

// The item's colour must be a valid index into LedPalette.
COLORREF PaletteColour(const ColourItem& item) { return LedPalette[static_cast<std::size_t>(item.colour)]; }

// Every command of the two menus: the context menu's, then the colours.
std::vector<int> MenuCommands()
{
    std::vector<int> commands;
    for (const CommandText& text : kMenuTexts)
        commands.push_back(text.command);
    for (const ColourItem& item : kColourItems)
        commands.push_back(item.command);
    return commands;
}

// The context menu's entries in order, a 0 for each separator, as the line's logic lays them out.
std::vector<int> ContextMenuEntries(const InputLine& line)
{
    // Both clipboard flags are passed as false, since only the order of commands and separators is
    // used here; ContextMenu sets the enabled states each time the menu opens.
    std::vector<int> entries;
    for (const InputMenuItem& item : InputLineMenu(line, false, false))
        entries.push_back(item.command);
    return entries;
}

constexpr int kCaretWidth = 2;

QColor QColorOf(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// Alpha is dropped; each channel of a QColor is already in 0–255, so the casts lose nothing.
COLORREF ColourOf(const QColor& colour)
{
    return RGB(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
               static_cast<std::uint8_t>(colour.blue()));
}

// A colour item's picture: the colour, 16 × 15, in a thin dark frame.
QIcon ColourIcon(COLORREF colour)
{
    // The frame is drawn as drawRect(0, 0, 15, 14) because a one-pixel pen outlines pixels 0 to 15
    // across and 0 to 14 down, which is exactly the edge of the 16 × 15 pixmap.
    QPixmap picture(16, 15);
    picture.fill(QColorOf(colour));
    QPainter painter(&picture);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(0, 0, 15, 14);
    return QIcon(picture);
}

// The warning, after which the focus goes back to where it was.
void WarnKeepingFocus(std::u16string_view text)
{
    // The warning box takes the focus; the widget that had it before is focused again afterwards,
    // so typing continues where it was. If no widget had the focus, none is restored.
    QWidget* hadFocus = QApplication::focusWidget();
    ShowWarning(text);
    if (hadFocus)
        hadFocus->setFocus(Qt::OtherFocusReason);
}

const QString& RecordsMime()
{
    // Made on first use and kept for the program's life; every clipboard read and write here uses
    // this one format name.
    static const QString mime = ClipboardFormatMime(kCharRecordsFormat);
    return mime;
}

} // namespace

CInputChrWnd::CInputChrWnd(EditorSettings& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_line(std::make_unique<InputLine>(static_cast<InputLineHost&>(*this)))
    , m_defaultFont(CreateTextFont(QString(), 9, 0))
    , m_actions(*this, MenuCommands(), [this](int command) { OnCommand(command); }, ActionKeys::None)
    , m_contextMenu(new QMenu(this))
    , m_colourMenu(new QMenu(this))
{
    // The context menu's order and separators come from the line's own layout.
    AddToMenu(*m_contextMenu, m_actions, ContextMenuEntries(*m_line));
    for (const ColourItem& item : kColourItems) {
        QAction* action = m_actions.Action(item.command);
        action->setIcon(ColourIcon(PaletteColour(item)));
        // Checkable so that ColourMenu can tick the current drawing colour.
        action->setCheckable(true);
        m_colourMenu->addAction(action);
    }
    // StrongFocus takes the focus both by Tab and by click; input-method commits reach
    // inputMethodEvent; the opaque attribute holds because paintEvent covers the whole widget with
    // the surface.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    // The line learns the size at once; every later size comes through resizeEvent.
    m_line->SetClientSize(width(), height());
}

CInputChrWnd::~CInputChrWnd() = default;

void CInputChrWnd::CreateEditCaret()
{
    // The caret is only this flag plus the line's position; paintEvent draws it while the window
    // has the focus.
    m_bCaretShown = true;
    m_line->UpdateCaretPos();
}

bool CInputChrWnd::OnCommand(int command)
{
    // Colour commands stop here and never reach the line; for any other command the line's answer
    // is returned.
    for (const ColourItem& item : kColourItems)
        if (item.command == command) {
            m_settings.SetDrawingColour(PaletteColour(item));
            return true;
        }
    return m_line->OnCommand(command);
}

QMenu* CInputChrWnd::ContextMenu()
{
    // The clipboard is looked at on each opening, so the paste entries follow what is offered at
    // that moment.
    const QMimeData* offered = QApplication::clipboard()->mimeData();
    const bool hasRecords = offered && offered->hasFormat(RecordsMime());
    const bool hasText = offered && offered->hasText();
    for (const CommandText& text : kMenuTexts)
        m_actions.Action(text.command)->setText(ToQString(CVanecraftApp::Instance().Text(text.text)));
    // Separators carry no action and are skipped.
    for (const InputMenuItem& item : InputLineMenu(*m_line, hasRecords, hasText))
        if (!item.IsSeparator())
            m_actions.Action(item.command)->setEnabled(item.enabled);
    return m_contextMenu;
}

QMenu* CInputChrWnd::ColourMenu()
{
    for (const ColourItem& item : kColourItems) {
        QAction* action = m_actions.Action(item.command);
        action->setText(ToQString(CVanecraftApp::Instance().Text(item.textEntry)));
        // Only a palette colour exactly equal to the drawing colour is ticked; a drawing colour
        // outside the palette ticks none.
        action->setChecked(PaletteColour(item) == m_settings.DrawingColour());
    }
    return m_colourMenu;
}

void CInputChrWnd::ShowColourMenu()
{
    const Point caret = m_line->CaretPoint();
    // A caret x below 0, which paintEvent also treats as no caret to draw, opens the menu at the
    // text rectangle's top left; otherwise it opens 5 pixels right of the caret.
    const QPoint at = caret.x < 0 ? QPoint(m_line->TextRect().left, m_line->TextRect().top) : QPoint(caret.x + 5, caret.y);
    ColourMenu()->exec(mapToGlobal(at));
}

void CInputChrWnd::paintEvent(QPaintEvent*)
{
    // The surface follows the widget's size on every paint, before the line draws into it.
    m_client.Resize(width(), height());
    const QPalette& colours = palette();
    PaintInputLine(*m_line, m_client, isEnabled(), ColourOf(colours.color(QPalette::Button)),
                  ColourOf(colours.color(QPalette::Disabled, QPalette::WindowText)));
    QPainter painter(this);
    painter.drawImage(0, 0, SurfaceToImage(m_client));
    const Point caret = m_line->CaretPoint();
    if (m_bCaretShown && hasFocus() && caret.x >= 0) {
        // The caret inverts what lies under it, as a system caret does.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // Filling with white under XOR inverts each channel: black becomes white, and a pixel of
        // (200, 100, 0) becomes (55, 155, 255).
        painter.fillRect(caret.x, caret.y, kCaretWidth, m_line->CaretHeight(), Qt::white);
    }
}

void CInputChrWnd::resizeEvent(QResizeEvent*)
{
    m_line->SetClientSize(width(), height());
}

void CInputChrWnd::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    CreateEditCaret();
    emit FocusGained();
}

void CInputChrWnd::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Hides the caret; the repaint draws the line without it.
    m_bCaretShown = false;
    update();
}

void CInputChrWnd::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // PaintInputLine takes isEnabled, so an enabled change needs a repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
}

void CInputChrWnd::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    // Control with a letter becomes its control code, Ctrl+A giving 1: Ctrl+C is 3, Ctrl+V 22,
    // Ctrl+X 24, Ctrl+Y 25 and Ctrl+Z 26. Only these reach the line, flagged as control input;
    // every other Control letter is swallowed here and types nothing.
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
        const auto code = static_cast<char16_t>(key - Qt::Key_A + 1);
        if (code == 3 || code == 22 || code == 24 || code == 25 || code == 26)
            m_line->OnChar(code, true);
        return;
    }
    // Movement and deletion keys go to the line's OnKeyDown, each with the Shift state.
    switch (key) {
    case Qt::Key_End:
        m_line->OnKeyDown(LineKey::End, shift);
        return;
    case Qt::Key_Home:
        m_line->OnKeyDown(LineKey::Home, shift);
        return;
    case Qt::Key_Left:
        m_line->OnKeyDown(LineKey::Left, shift);
        return;
    case Qt::Key_Up:
        m_line->OnKeyDown(LineKey::Up, shift);
        return;
    case Qt::Key_Right:
        m_line->OnKeyDown(LineKey::Right, shift);
        return;
    case Qt::Key_Delete:
        m_line->OnKeyDown(LineKey::Delete, shift);
        return;
    case Qt::Key_Down:
        // Down never moves the caret: it opens the colour menu beside the caret.
        ShowColourMenu();
        return;
    case Qt::Key_Backspace:
        // Backspace reaches the line as character code 8, not as a key.
        m_line->OnChar(8, false);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab and Backtab go on to QWidget, so the focus moves between the dialog's controls.
        QWidget::keyPressEvent(event);
        return;
    default:
        // Enter, Escape and other keys whose text is a control character type nothing, because
        // TypeText drops those units.
        TypeText(event->text());
        return;
    }
}

void CInputChrWnd::inputMethodEvent(QInputMethodEvent* event)
{
    // Only the committed string is typed; text still being composed is never shown in the line.
    TypeText(event->commitString());
    event->accept();
}

void CInputChrWnd::TypeText(const QString& typed)
{
    // An accent typed as a combining mark joins the letter before it where one character holds both.
    const QString text = typed.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // Enter, Escape and the other control characters are keys here, not text.
        if (unit.unicode() < 0x20 || unit.unicode() == 0x7F)
            continue;
        m_line->OnChar(unit.unicode(), false);
        // Only the high half of a surrogate pair reaches the line; the low half that follows it is
        // skipped, so the pair counts once.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
}

void CInputChrWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const int x = qFloor(event->position().x());
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    m_line->PressLeft(x, shift);
    // A Shift press is never pending, so it can turn neither into a drag nor into a plain click
    // later.
    m_bPressPending = !shift;
    // Kept to measure the drag distance in mouseMoveEvent.
    m_pressAt = event->position().toPoint();
}

void CInputChrWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_bPressPending) {
        // Moves stay ignored until the pointer is at least startDragDistance from the press, by
        // Manhattan length: with a distance of 10, a move 4 right and 5 down (9) is still ignored.
        if ((event->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        m_bPressPending = false;
        // StartDrag runs once for the press; each move after it goes to DragTo.
        m_line->StartDrag();
    }
    m_line->DragTo(qFloor(event->position().x()));
}

void CInputChrWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press released before it became a drag counts as a plain click.
    if (m_bPressPending)
        m_line->ClickWithoutDrag();
    m_bPressPending = false;
}

void CInputChrWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Clears the pending press so the release after the double click is not taken as a click.
        m_bPressPending = false;
        m_line->OnDoubleClick();
    }
}

void CInputChrWnd::contextMenuEvent(QContextMenuEvent* event)
{
    // From the keyboard the menu opens 5 pixels inside the window's top left corner; from the
    // mouse it opens at the pointer.
    const QPoint at =
        event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(QPoint(5, 5)) : event->globalPos();
    ContextMenu()->exec(at);
}

COLORREF CInputChrWnd::DrawingColour() const
{
    return m_settings.DrawingColour();
}

COLORREF CInputChrWnd::BackgroundColour() const
{
    return m_settings.BackgroundColour();
}

bool CInputChrWnd::Rasterize(int row, char16_t code, CharGlyph& glyph)
{
    // Falls back to the 9-point default face while no text font is set; a font given to
    // SetTextFont is only pointed to and must outlive its use here.
    return RasterizeChar(m_pFont ? *m_pFont : m_defaultFont, row, code, glyph);
}

void CInputChrWnd::RefuseOutOfRange()
{
    WarnKeepingFocus(CVanecraftApp::Instance().Text(kMsgOutOfRange));
}

void CInputChrWnd::RefuseUndrawable()
{
    WarnKeepingFocus(CVanecraftApp::Instance().Text(AddedText::CharacterCannotBeShown));
}

void CInputChrWnd::PutOnClipboard(std::span<const std::uint8_t> records, std::u16string_view text)
{
    // The clipboard takes ownership of the QMimeData. The records go under the private format and
    // the plain text alongside, so that other programs can paste the text.
    auto* data = new QMimeData;
    data->setData(RecordsMime(),
                  QByteArray(reinterpret_cast<const char*>(records.data()), static_cast<qsizetype>(records.size())));
    data->setText(ToQString(text));
    QApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<std::uint8_t>> CInputChrWnd::ClipboardRecords() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Nothing is returned when the format is absent; an offered but empty block gives an empty
    // vector.
    if (!data || !data->hasFormat(RecordsMime()))
        return std::nullopt;
    const QByteArray bytes = data->data(RecordsMime());
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::optional<std::u16string> CInputChrWnd::ClipboardText() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Nothing is returned when no text is offered.
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text().toStdU16String();
}
