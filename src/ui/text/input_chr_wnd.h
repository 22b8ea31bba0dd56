#pragma once

#include "text/input_line.h"
#include "text/input_line_host.h"
#include "ui/common/command_actions.h"

#include <QFont>
#include <QPoint>
#include <QWidget>

#include <memory>

class EditorSettings;
class QMenu;

constexpr int kInputChrWndId = 3001;

// The character input window of the text dialog: one line of characters, each typed as a picture
// in the editor's colours of that moment, with a caret, selection by keys and mouse, the clipboard, undo, a
// context menu and a colour menu (the Down key). It tells the dialog of every change of the text
// (Changed, the window's 0x300 notification) and of gaining the focus (FocusGained, message 1159).
class CInputChrWnd : public QWidget, private InputLineHost {
    Q_OBJECT

public:
    explicit CInputChrWnd(EditorSettings& settings, QWidget* parent = nullptr);
    ~CInputChrWnd() override;

    InputLine& Line() { return *m_line; }
    const InputLine& Line() const { return *m_line; }

    // The text font characters are typed in; null types in a default face until one is given.
    void SetTextFont(const QFont* font) { m_pFont = font; }

    // Empties the line and its undo steps.
    void Reset() { m_line->Reset(); }
    // Sizes the caret to the window and places it; shown while the window has the focus.
    void CreateEditCaret();
    // The text's width and the cell height.
    QSize GetTextExtent() const { return {m_line->TextWidth(), m_line->CellHeight()}; }
    // The character handler, as the dialog calls it with a symbol's code.
    void OnChar(char16_t code) { m_line->OnChar(code, false); }

    // Runs a command of the context menu or the colour menu; false for one it does not know.
    bool OnCommand(int command);
    // The context menu (menu 138) and the colour menu (menu 160), each made once of the window's
    // actions, set as they would open now: the texts in the language of the moment, the context
    // menu's entries greyed by the line and the clipboard, the drawing colour checked.
    QMenu* ContextMenu();
    QMenu* ColourMenu();
    // The actions of both menus: the context menu's commands, then the colours.
    const CommandActions& Actions() const { return m_actions; }

signals:
    void Changed();
    void FocusGained();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    COLORREF DrawingColour() const override;
    COLORREF BackgroundColour() const override;
    bool Rasterize(int row, char16_t code, CharGlyph& glyph) override;
    void Redraw() override { update(); }
    void CaretMoved() override { update(); }
    void TextChanged() override { emit Changed(); }
    void RefuseOutOfRange() override;
    void RefuseUndrawable() override;
    void PutOnClipboard(std::span<const std::uint8_t> records, std::u16string_view text) override;
    std::optional<std::vector<std::uint8_t>> ClipboardRecords() const override;
    std::optional<std::u16string> ClipboardText() const override;

    // Types the units of a text as characters; a surrogate pair is one refused character.
    void TypeText(const QString& text);
    void ShowColourMenu();

    EditorSettings& m_settings;
    std::unique_ptr<InputLine> m_line;
    const QFont* m_pFont = nullptr;
    QFont m_defaultFont;
    Surface m_client;
    bool m_bCaretShown = false;
    // A press that becomes a drag once the pointer leaves the drag distance around it.
    bool m_bPressPending = false;
    QPoint m_pressAt;
    // The menus' commands are also other windows' numbers: their actions carry no keys, the
    // window's own keys reach the line directly.
    CommandActions m_actions;
    QMenu* m_contextMenu;
    QMenu* m_colourMenu;
};
