#pragma once

#include "platform/rect.h"
#include "platform/surface.h"
#include "text/cell_format.h"
#include "text/char_graphic.h"
#include "text/char_undo_store.h"
#include "text/typed_line.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

class InputLineHost;

// The commands of the input line's context menu (menu 138) and keys.
enum InputLineCommand : int {
    kCmdInputPasteText = 8007,
    kCmdInputCopy = 8024,
    kCmdInputCut = 8026,
    kCmdInputDelete = 8027,
    kCmdInputUndo = 8028,
    kCmdInputRedo = 8029,
    kCmdInputSelectAll = 8040,
    kCmdInputPasteGraphics = 57637,
};

// The keys the line moves its caret and deletes with.
enum class LineKey { End, Home, Left, Up, Right, Delete };

// The two kinds of paste: the line's own records first, or only text typed again in the font.
enum class PasteKind { Graphics = 1, Text = 2 };

// One character of the line: its code and its columns in the line's picture.
struct CharEntry {
    char16_t code = 0;
    int x = 0;
    int width = 0;
};

// The line of the character input window: up to 40 characters, each typed as a picture in the
// colours of that moment and kept side by side in one picture at most 512 pixels wide, with a caret,
// a selection, five levels of undo with redo, and the clipboard. Positions are character indices
// 0..count; position p lies before character p. All storage is fixed when the line is made.
class InputLine : public TypedLine {
public:
    explicit InputLine(InputLineHost& host);

    // Empties the line and forgets its undo steps.
    void Reset();
    // The window's client size, in device pixels; the text area follows it.
    void SetClientSize(int width, int height);
    // Where a character picture lies in its cell: 0 top, 1 centre, 2 bottom.
    void SetGlyphVAlign(int placement) { m_nGlyphVAlign = placement; }

    // TypedLine: what the text picture reads.
    int CharCount() const override { return m_nCount; }
    int TextWidth() const override;
    int CharWidth(int i) const override;
    int LineHeight() const override { return m_rcText.Height(); }
    void DrawChar(int i, Surface& surface, int x, int y, COLORREF background) const override;

    const CharEntry& Char(int i) const { return m_chars[static_cast<std::size_t>(i)]; }
    int CellHeight() const { return m_nCellHeight; }
    int MaxWidth() const { return m_nMaxWidth; }
    const Surface& Picture() const { return m_dcText; }
    Rect TextRect() const { return m_rcText; }
    // The height of the marker bars above and below the text area.
    int Margin() const { return m_nMargin; }
    // The left edge of character i in the picture; the text's end for the position after the last.
    int LeftOf(int i) const;
    int First() const { return m_nFirst; }
    // The caret's position counted from the first visible character.
    int Caret() const { return m_nCaret; }
    int CaretPosition() const { return m_nFirst + m_nCaret; }
    int SelectionAnchor() const { return m_nSelAnchor; }
    int SelectionEnd() const { return m_nSelEnd; }
    bool HasSelection() const { return m_nSelAnchor != -1 && m_nSelAnchor != m_nSelEnd; }
    // The selection's two positions, the smaller first.
    std::pair<int, int> OrderedSelection() const;
    const CharUndoStore& UndoStore() const { return m_undo; }

    // The caret's height for the client height; its place in device pixels, (−1, −1) until placed.
    int CaretHeight() const;
    Point CaretPoint() const { return m_ptCaret; }
    void UpdateCaretPos();

    void MoveCaret(int delta, bool redraw);
    // The caret position (from the first visible character) for a click at x.
    int HitTest(int x) const;
    int SelectionWidth() const;
    bool CanFit(int width) const;
    bool TryInsertChar(char16_t code, bool testOnly);
    bool InsertGraphic(const CharGraphic& graphic);
    void DeleteRange(int a, int b, bool invalidate);
    // The records of characters first .. last − 1, written to `out` one after another.
    void ReadGraphics(int first, int last, std::span<CharGraphic> out) const;
    // Inserts whole records at the caret in place of the selection, stopping at the first that does
    // not fit or cannot be drawn.
    void InsertGraphics(std::span<const CharGraphic> records);

    // A character typed (with Ctrl held, the clipboard and undo codes act).
    void OnChar(char16_t code, bool control);
    void OnKeyDown(LineKey key, bool shift);
    // Runs a command of the menu; false for one the line does not know.
    bool OnCommand(int command);

    // The left button pressed at x; with Shift the selection runs from the caret to there.
    void PressLeft(int x, bool shift);
    // The pointer left the drag rectangle with the button held: the selection starts where pressed.
    void StartDrag();
    // The pointer moved to x with the left button held.
    void DragTo(int x);
    // The left button came up without a drag: any selection goes.
    void ClickWithoutDrag();
    void OnDoubleClick();

    void Copy();
    void Cut();
    void Paste(PasteKind kind);
    void DeleteSelection();
    void SelectAll();
    void PushUndo();
    void Undo();
    void Redo();

private:
    // What became of one character of a run that replaces the selection.
    enum class Placed { Inserted, Skipped, Stop };
    // Replaces the selection, if any, by up to `count` characters: insert(i) puts the i-th at the
    // caret, passes over it, or ends the run.
    void ReplaceSelectionWith(std::ptrdiff_t count, const std::function<Placed(std::ptrdiff_t)>& insert);
    // Whether the font draws the unit on its own (with an advance), wherever it would go.
    bool IsDrawable(char16_t code);
    void UpdateTextRect();
    void DrawCellGraphic(int x, const CharGraphic& graphic);
    void ClearSelection() { m_nSelAnchor = m_nSelEnd = -1; }
    void FillSnapshot(CharUndoBlock& block) const;
    void Restore(int block);

    InputLineHost& m_host;
    Surface m_dcText;
    Surface m_dcScratch;
    CellFormat m_format;
    int m_nMaxWidth = 0;
    int m_nCellHeight = 0;
    std::array<CharEntry, kMaxLineChars> m_chars{};
    int m_nCount = 0;
    int m_nFirst = 0;
    int m_nCaret = 0;
    int m_nSelAnchor = -1;
    int m_nSelEnd = -1;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    Rect m_rcText;
    int m_nMargin = 3;
    int m_nExtraV = 2;
    Point m_ptCaret{-1, -1};
    int m_nGlyphVAlign = 2;
    CharUndoStore m_undo;
};
