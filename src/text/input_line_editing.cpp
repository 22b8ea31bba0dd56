// The input line's editing: typed characters, keys, the mouse, the clipboard and undo.
#include "text/input_line.h"

#include "text/input_line_host.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace {

// Moves of this size take the caret to the end or the start.
constexpr int kMoveToEnd = 80;

// Ctrl with a letter, as the character it types.
constexpr char16_t kCtrlC = 3;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kCtrlX = 24;
constexpr char16_t kCtrlY = 25;
constexpr char16_t kCtrlZ = 26;
// Backspace and Tab arrive as their control codes; OnChar drops Tab and NUL before anything else.
constexpr char16_t kBackspace = 8;
constexpr char16_t kTab = 9;

// Whether a unit stands for something the reader sees: not an accent or other mark that rides on
// the character before it, not a format or control character (a zero-width space, a joiner). Half
// of a surrogate pair stands for a character outside the line's reach and counts as seen.
bool IsShownCharacter(char16_t code)
{
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Control:
        return false;
    default:
        return true;
    }
}

} // namespace

// The Ctrl codes act only when control is set; without it they take the ordinary insert path like
// any other character.
void InputLine::OnChar(char16_t code, bool control)
{
    if (code == 0 || code == kTab)
        return;
    if (control) {
        switch (code) {
        case kCtrlC:
            Copy();
            return;
        case kCtrlV:
            Paste(PasteKind::Graphics);
            return;
        case kCtrlX:
            Cut();
            return;
        case kCtrlY:
            Redo();
            return;
        case kCtrlZ:
            Undo();
            return;
        default:
            break;
        }
    }
    // Backspace deletes the selection or else the character before the caret; it returns before
    // PushUndo when there is nothing to delete, so no empty undo step is stored.
    if (code == kBackspace) {
        if (m_nCount == 0)
            return;
        const int p = CaretPosition();
        if (!HasSelection() && p <= 0)
            return;
        PushUndo();
        if (HasSelection()) {
            const auto [from, to] = OrderedSelection();
            DeleteRange(from, to, false);
        } else {
            DeleteRange(p - 1, p, false);
        }
        m_host.Redraw();
        UpdateCaretPos();
        m_host.TextChanged();
        return;
    }
    // A selection is deleted first and counts as a change even if the new character then fails;
    // with no selection, a test-only insert decides whether an undo step is worth pushing.
    bool changed = false;
    if (HasSelection()) {
        PushUndo();
        const auto [from, to] = OrderedSelection();
        DeleteRange(from, to, false);
        changed = true;
    } else if (TryInsertChar(code, true)) {
        PushUndo();
    }
    // On success the caret steps past the new character, so it stays after it.
    if (TryInsertChar(code, false)) {
        MoveCaret(1, false);
        ClearSelection();
        m_host.Redraw();
        m_host.TextChanged();
        UpdateCaretPos();
        return;
    }
    // A character the font can draw failed for lack of room; any other failed because the font
    // cannot draw it on its own.
    if (IsDrawable(code))
        m_host.RefuseOutOfRange();
    else
        m_host.RefuseUndrawable();
    // The deleted selection still needs a repaint and a change notice when the typed character was
    // refused.
    if (changed) {
        m_host.Redraw();
        m_host.TextChanged();
        UpdateCaretPos();
    }
}

void InputLine::OnKeyDown(LineKey key, bool shift)
{
    // Up moves like Left; End and Home move far enough to reach either end.
    int move = 0;
    switch (key) {
    case LineKey::End:
        move = kMoveToEnd;
        break;
    case LineKey::Home:
        move = -kMoveToEnd;
        break;
    case LineKey::Left:
    case LineKey::Up:
        move = -1;
        break;
    case LineKey::Right:
        move = 1;
        break;
    // Delete removes the selection, or the character after the caret; at the end of the line it
    // does nothing.
    case LineKey::Delete:
        if (HasSelection()) {
            DeleteSelection();
        } else if (CaretPosition() < m_nCount) {
            const int p = CaretPosition();
            PushUndo();
            DeleteRange(p, p + 1, true);
            m_host.TextChanged();
        }
        return;
    }
    if (!shift) {
        ClearSelection();
        m_host.Redraw();
        MoveCaret(move, true);
        return;
    }
    // The anchor is set only when no selection exists, so repeated Shift moves keep it: caret at
    // 3, Shift+Right twice gives anchor 3 and end 5.
    if (!HasSelection())
        m_nSelAnchor = CaretPosition();
    MoveCaret(move, false);
    m_nSelEnd = CaretPosition();
    m_host.Redraw();
}

// Returns false for an unknown command so the caller can handle it elsewhere.
bool InputLine::OnCommand(int command)
{
    switch (command) {
    case kCmdInputUndo:
        Undo();
        return true;
    case kCmdInputRedo:
        Redo();
        return true;
    case kCmdInputCut:
        Cut();
        return true;
    case kCmdInputCopy:
        Copy();
        return true;
    case kCmdInputPasteGraphics:
        Paste(PasteKind::Graphics);
        return true;
    case kCmdInputPasteText:
        Paste(PasteKind::Text);
        return true;
    case kCmdInputDelete:
        DeleteSelection();
        return true;
    case kCmdInputSelectAll:
        SelectAll();
        return true;
    default:
        return false;
    }
}

void InputLine::PressLeft(int x, bool shift)
{
    // Shift-click always takes the old caret as the new anchor, replacing any earlier one.
    if (shift) {
        m_nSelAnchor = CaretPosition();
        m_nCaret = HitTest(x);
        UpdateCaretPos();
        m_nSelEnd = CaretPosition();
        m_host.Redraw();
        return;
    }
    // A plain press only moves the caret; any selection stays until the drag starts or the button
    // comes up.
    m_nCaret = HitTest(x);
    UpdateCaretPos();
}

void InputLine::StartDrag()
{
    // An empty selection at the caret, which HasSelection reports as none, but which DragTo then
    // stretches.
    m_nSelAnchor = m_nSelEnd = CaretPosition();
    m_host.Redraw();
}

void InputLine::DragTo(int x)
{
    // Without StartDrag or a selection, the anchor is −1 and a drag does nothing.
    if (m_nSelAnchor == -1)
        return;
    m_nCaret = HitTest(x);
    UpdateCaretPos();
    const int end = CaretPosition();
    // Redraws only when the end has moved to another position.
    if (end != m_nSelEnd) {
        m_nSelEnd = end;
        m_host.Redraw();
    }
}

void InputLine::ClickWithoutDrag()
{
    const bool had = HasSelection();
    ClearSelection();
    if (had)
        m_host.Redraw();
}

void InputLine::OnDoubleClick()
{
    if (m_nCount == 0)
        return;
    m_nSelAnchor = 0;
    m_nSelEnd = m_nCount;
    m_host.Redraw();
    // Double-click selects everything and puts the caret at the end.
    MoveCaret(kMoveToEnd, true);
}

void InputLine::Copy()
{
    if (!HasSelection())
        return;
    const auto [from, to] = OrderedSelection();
    // The count comes from the bounds clamped to 0..count; an empty or out-of-range selection
    // copies nothing.
    const int n = std::clamp(to, 0, m_nCount) - std::clamp(from, 0, m_nCount);
    if (n <= 0)
        return;
    std::array<CharGraphic, kMaxLineChars> records;
    ReadGraphics(from, to, records);
    std::u16string text;
    for (int i = from; i < to; ++i)
        text.push_back(Char(i).code);
    // The records go as a byte span of n records, beside the same characters as text.
    m_host.PutOnClipboard({reinterpret_cast<const std::uint8_t*>(records.data()), n * kCharGraphicBytes}, text);
}

void InputLine::Cut()
{
    if (!HasSelection())
        return;
    // Copies before the undo step and the deletion, so the clipboard gets the text that is cut.
    Copy();
    PushUndo();
    const auto [from, to] = OrderedSelection();
    DeleteRange(from, to, true);
    m_host.TextChanged();
    UpdateCaretPos();
}

void InputLine::Paste(PasteKind kind)
{
    // The undo step is pushed first, even when nothing then arrives; a graphics paste with no
    // records on the clipboard falls back to text.
    PushUndo();
    if (kind == PasteKind::Graphics) {
        if (const auto block = m_host.ClipboardRecords()) {
            // Whole records only, each copied out of the block before it is looked at.
            const std::size_t count = std::min<std::size_t>(WholeRecords(block->size()), kMaxLineChars);
            std::array<CharGraphic, kMaxLineChars> records;
            if (count > 0)
                std::memcpy(records.data(), block->data(), count * kCharGraphicBytes);
            InsertGraphics(std::span(records).first(count));
            return;
        }
    }
    const auto text = m_host.ClipboardText();
    if (!text)
        return;
    // Accents written as combining marks join the letter before them where one character holds both.
    const std::u16string units = QString::fromStdU16String(*text).normalized(QString::NormalizationForm_C).toStdU16String();
    bool leftOutShown = false;
    ReplaceSelectionWith(std::ssize(units), [&](std::ptrdiff_t i) {
        const char16_t code = units[static_cast<std::size_t>(i)];
        if (code == 0)
            return Placed::Stop;
        if (TryInsertChar(code, false))
            return Placed::Inserted;
        // A character that does not fit ends the paste; one the font cannot draw on its own is left
        // out and the rest still arrives.
        if (IsDrawable(code))
            return Placed::Stop;
        // A warning is raised only for a visible unit left out, so dropped marks or joiners pass
        // silently, and it is raised once for the whole paste.
        leftOutShown = leftOutShown || IsShownCharacter(code);
        return Placed::Skipped;
    });
    if (leftOutShown)
        m_host.RefuseUndrawable();
}

void InputLine::DeleteSelection()
{
    if (!HasSelection())
        return;
    PushUndo();
    const auto [from, to] = OrderedSelection();
    DeleteRange(from, to, true);
    m_host.TextChanged();
    UpdateCaretPos();
}

void InputLine::SelectAll()
{
    // On an empty line both positions stay −1, leaving no selection.
    m_nSelAnchor = m_nCount > 0 ? 0 : -1;
    m_nSelEnd = m_nCount > 0 ? m_nCount : -1;
    MoveCaret(kMoveToEnd, false);
    m_host.Redraw();
}

void InputLine::FillSnapshot(CharUndoBlock& block) const
{
    // The records past the count are zeroed, so a block keeps nothing of an earlier snapshot.
    block.count = std::min(m_nCount, kMaxLineChars);
    ReadGraphics(0, m_nCount, block.records);
    std::fill(block.records.begin() + block.count, block.records.end(), CharGraphic{});
}

void InputLine::PushUndo()
{
    FillSnapshot(m_undo.Scratch());
    m_undo.PushScratch();
}

void InputLine::Restore(int block)
{
    // The current state goes into scratch and is stored back into the same block at the end, so
    // the block swaps with the line and Undo and Redo can trade it back and forth.
    FillSnapshot(m_undo.Scratch());
    // Selecting everything makes InsertGraphics replace the whole line with the saved records.
    m_nSelAnchor = 0;
    m_nSelEnd = m_nCount;
    m_host.Redraw();
    const CharUndoBlock& saved = m_undo.Block(block);
    // The stored count is clamped to the record array before the span is taken.
    const int count = std::clamp<int>(saved.count, 0, kMaxLineChars);
    InsertGraphics(std::span(saved.records).first(static_cast<std::size_t>(count)));
    m_undo.StoreScratchIn(block);
}

void InputLine::Undo()
{
    // A negative block means there is no step to take.
    const int block = m_undo.TakeUndo();
    if (block >= 0)
        Restore(block);
}

void InputLine::Redo()
{
    const int block = m_undo.TakeRedo();
    if (block >= 0)
        Restore(block);
}
