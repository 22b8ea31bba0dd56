/*
 * Keeps the typed line as a picture strip, m_dcText, alongside a table of entries holding code, x
 * and width. The entries lie side by side from x = 0, each one cell high in the strip. m_nFirst is
 * the first visible character and m_nCaret the caret's offset from it, so MoveCaret treats
 * m_nFirst + m_nCaret as the caret's index. Insertions and deletions move pixels in the strip
 * through m_dcScratch and renumber x. The host supplies rasterizing, colours, redraws and change
 * notices. Text-area coordinates are unzoomed pixels, and zoomX and zoomY scale them for the
 * window.
 */
#include "text/input_line.h"

#include "platform/surface_copy.h"
#include "text/input_line_host.h"

#include <algorithm>

InputLine::InputLine(InputLineHost& host)
    : m_host(host)
    , m_dcText(kMaxLineWidth, kMaxCellHeight, RGB(0, 0, 0))
    , m_dcScratch(kMaxLineWidth, kMaxCellHeight, RGB(0, 0, 0))
    , m_format(CellFormatRow(kInputCellFormat))
    , m_nMaxWidth(m_format.maxLineWidth)
    , m_nCellHeight(m_format.cellHeight)
{
    // Reset clears the strip and asks the host to redraw, so the host must already answer calls
    // during construction.
    Reset();
}

void InputLine::Reset()
{
    m_undo.Clear();
    m_format = CellFormatRow(kInputCellFormat);
    m_nCount = 0;
    m_nFirst = 0;
    m_nCaret = 0;
    ClearSelection();
    // The margin rule depends on zoomX, and CaretHeight repeats it, so the two must change
    // together.
    m_nMargin = m_format.zoomX > 1 ? 1 : 3;
    m_nMaxWidth = m_format.maxLineWidth;
    m_nCellHeight = m_format.cellHeight;
    m_nExtraV = 2;
    m_dcText.Fill(RGB(255, 255, 255));
    UpdateTextRect();
    m_host.Redraw();
}

void InputLine::SetClientSize(int width, int height)
{
    m_nClientWidth = width;
    m_nClientHeight = height;
    UpdateTextRect();
}

void InputLine::UpdateTextRect()
{
    // The client size is unzoomed, then inset by one frame pixel and the margin, and vertically by
    // m_nExtraV too. For example, client 200 × 40 at zoom 1 with margin 3 gives {4, 6, 196, 34}.
    Rect r{0, 0, m_nClientWidth / m_format.zoomX, m_nClientHeight / m_format.zoomY};
    r = {r.left + 1 + m_nMargin, r.top + 1 + m_nMargin + m_nExtraV, r.right - 1 - m_nMargin,
         r.bottom - 1 - m_nMargin - m_nExtraV};
    m_rcText = r;
}

int InputLine::TextWidth() const
{
    if (m_nCount == 0)
        return 0;
    const CharEntry& last = Char(m_nCount - 1);
    // The entries lie side by side from 0, so the last one's right edge is the line's width.
    return last.x + last.width;
}

int InputLine::LeftOf(int i) const
{
    return i < m_nCount ? Char(i).x : TextWidth();
}

int InputLine::CharWidth(int i) const
{
    return i >= 0 && i < m_nCount ? Char(i).width : 0;
}

void InputLine::DrawChar(int i, Surface& surface, int x, int y, COLORREF background) const
{
    if (i < 0 || i >= m_nCount)
        return;
    CharGraphic graphic;
    ReadGraphics(i, i + 1, {&graphic, 1});
    DrawGraphic(graphic, surface, x, y, background);
}

int InputLine::CaretHeight() const
{
    const int zoom = m_format.zoomX;
    const int margin = zoom <= 1 ? 3 : 1;
    // At zoom 1 (margin 3), a client height of 40 gives 40 − 2 × 6 = 28. At zoom 2 (margin 1) it
    // gives 40 − 16 = 24. The result is never below 2.
    return std::max(2, m_nClientHeight - 2 * zoom * (2 + margin + 1));
}

void InputLine::UpdateCaretPos()
{
    const int p = CaretPosition();
    int x = m_rcText.left;
    if (p > 0)
        x += Char(p - 1).x + Char(p - 1).width - LeftOf(m_nFirst);
    m_ptCaret = {x * m_format.zoomX, m_rcText.top * m_format.zoomY};
    m_host.CaretMoved();
}

void InputLine::MoveCaret(int delta, bool redraw)
{
    if (m_nCount == 0) {
        m_nFirst = m_nCaret = 0;
        if (redraw)
            m_host.Redraw();
        UpdateCaretPos();
        return;
    }
    const int old = m_nFirst + m_nCaret;
    m_nCaret += delta;
    if (delta > 0) {
        m_nCaret = std::min(m_nCaret, m_nCount - m_nFirst);
        const int p = m_nFirst + m_nCaret;
        // The view scrolls right until the span from the first visible character to the caret's
        // character fits the text area. For example, with an area 100 wide and characters 30 wide,
        // moving to after the fourth character gives a span of 120. m_nFirst then becomes 1 (span
        // 90), leaving the caret offset at 3.
        while (m_nFirst < m_nCount) {
            const int span = Char(p - 1).x + Char(p - 1).width - LeftOf(m_nFirst);
            if (span < 0 || span <= m_rcText.Width())
                break;
            ++m_nFirst;
        }
        // Also when scrolling ran to the end (a character wider than the text area), the caret stays
        // at the position it moved to.
        m_nCaret = std::max(0, p - m_nFirst);
    } else if (m_nCaret < 0) {
        // Moving left past the view's start scrolls so the caret's character becomes the first
        // visible one.
        m_nFirst = std::max(0, old + delta);
        m_nCaret = 0;
    }
    if (m_nFirst + m_nCaret != old && redraw)
        m_host.Redraw();
    UpdateCaretPos();
}

int InputLine::HitTest(int x) const
{
    if (m_nCount == 0)
        return 0;
    // The answer is an offset from m_nFirst, like m_nCaret. A character crossing the text area's
    // right edge yields the one before it, and a point past every character yields m_nCount −
    // m_nFirst.
    x /= m_format.zoomX;
    if (x < m_rcText.left)
        return 0;
    int i = m_nFirst;
    for (; i < m_nCount; ++i) {
        const int left = Char(i).x + m_rcText.left - LeftOf(m_nFirst);
        if (left + Char(i).width >= m_rcText.right) {
            --i;
            break;
        }
        if (x >= left && x < left + Char(i).width)
            break;
    }
    return std::max(i - m_nFirst, 0);
}

std::pair<int, int> InputLine::OrderedSelection() const
{
    return {std::min(m_nSelAnchor, m_nSelEnd), std::max(m_nSelAnchor, m_nSelEnd)};
}

int InputLine::SelectionWidth() const
{
    if (!HasSelection())
        return 0;
    const auto [from, to] = OrderedSelection();
    int width = 0;
    // The selection's ends are held to existing characters.
    for (int i = std::max(from, 0); i < std::min(to, m_nCount); ++i)
        width += Char(i).width;
    return width;
}

bool InputLine::CanFit(int width) const
{
    const int selected = SelectionWidth();
    // A selection of nonzero width is counted as freeing one character's place for the
    // replacement.
    if (m_nCount - (selected > 0 ? 1 : 0) >= kMaxLineChars)
        return false;
    const int rest = TextWidth() - selected;
    return rest < m_nMaxWidth && rest + width <= m_nMaxWidth;
}

bool InputLine::TryInsertChar(char16_t code, bool testOnly)
{
    if (code == 0)
        return false;
    // A full line with no selection fails before the host is asked to rasterize.
    if (!HasSelection() && (m_nCount >= kMaxLineChars || TextWidth() >= m_nMaxWidth))
        return false;
    CharGlyph glyph;
    if (!m_host.Rasterize(m_format.row, code, glyph))
        return false;
    glyph.code = code;
    if (!CanFit(glyph.width))
        return false;
    // testOnly returns after every check, leaving the line unchanged.
    if (testOnly)
        return true;
    return InsertGraphic(GlyphToGraphic(glyph, m_host.DrawingColour(), m_host.BackgroundColour()));
}

bool InputLine::IsDrawable(char16_t code)
{
    CharGlyph glyph;
    // Only rasterizing is tested; room on the line is not.
    return code != 0 && m_host.Rasterize(m_format.row, code, glyph);
}

bool InputLine::InsertGraphic(const CharGraphic& graphic)
{
    const int width = graphic.width;
    const int p = CaretPosition();
    if (width <= 0 || m_nCount >= kMaxLineChars || p < 0 || p > m_nCount)
        return false;
    const int oldWidth = TextWidth();
    // A full line refuses a character at its end, but in the middle the trim below makes room.
    if (p == m_nCount && oldWidth == m_nMaxWidth)
        return false;

    const int x = p == 0 ? 0 : Char(p - 1).x + Char(p - 1).width;
    // Entries from the caret on move up one place, and their x grows by the new width.
    std::copy_backward(m_chars.begin() + p, m_chars.begin() + m_nCount, m_chars.begin() + m_nCount + 1);
    m_chars[static_cast<std::size_t>(p)] = {graphic.code, x, width};
    for (int i = p + 1; i <= m_nCount; ++i)
        m_chars[static_cast<std::size_t>(i)].x += width;
    if (p < m_nCount) {
        // The pictures after the caret move right by the new one's width.
        const Rect after{x, 0, oldWidth, m_nCellHeight};
        // The pixels from x to the old end go to m_dcScratch and come back at x + width, so the
        // copy never reads and writes one surface.
        BlockCopy(m_dcScratch, {0, 0}, m_dcText, after);
        BlockCopy(m_dcText, {x + width, 0}, m_dcScratch, {0, 0, after.Width(), m_nCellHeight});
    }
    DrawCellGraphic(x, graphic);
    ++m_nCount;

    // What passes the line's width is cut from the end.
    int excess = TextWidth() - m_nMaxWidth;
    // For example, with a maximum of 100 and a width of 110 after the insertion, a last character
    // 8 wide is dropped (excess 2). The new last character, 20 wide, is then cut to 18.
    while (excess > 0 && m_nCount > 0) {
        CharEntry& last = m_chars[static_cast<std::size_t>(m_nCount - 1)];
        if (last.width > excess) {
            last.width -= excess;
            excess = 0;
        } else {
            excess -= last.width;
            last.width = 0;
            --m_nCount;
        }
    }
    return true;
}

void InputLine::DrawCellGraphic(int x, const CharGraphic& graphic)
{
    const int width = graphic.width;
    const int height = graphic.height;
    int top = 0;
    // An m_nGlyphVAlign of 2 aligns to the bottom and 1 centres; any other value leaves the
    // picture at the top. For example, cell 20 and height 14 centred give 10 − 7 = 3. A picture
    // taller than the cell starts at 0.
    if (m_nGlyphVAlign == 2)
        top = m_nCellHeight - height;
    else if (m_nGlyphVAlign == 1)
        top = m_nCellHeight / 2 - height / 2;
    top = std::max(top, 0);
    // The background fill stops at the line's maximum width.
    const int filled = std::min(width, m_nMaxWidth - x);
    if (filled > 0)
        m_dcText.FillRect({x, 0, x + filled, m_nCellHeight}, m_host.BackgroundColour());
    // Nothing of a picture is drawn below its cell.
    const std::size_t length = std::min<std::size_t>(graphic.dataLength, kGraphicDataBytes);
    DrawGraphicBits(width, m_dcText, {x, top, width, std::min(height, m_nCellHeight - top)}, height,
                    std::span(graphic.data).first(length), m_host.BackgroundColour());
}

void InputLine::DeleteRange(int a, int b, bool invalidate)
{
    // The range deleted is [b, a) with a as the larger end. a is held to the count and b to 0, and
    // an empty range returns at once.
    if (a < b)
        std::swap(a, b);
    a = std::clamp(a, 0, m_nCount);
    b = std::max(b, 0);
    const int d = a - b;
    if (d <= 0)
        return;
    ClearSelection();
    const int oldWidth = TextWidth();
    const int from = Char(b).x;
    if (m_nCount - a > 0) {
        const int moved = oldWidth - Char(a).x;
        // The tail goes to m_dcScratch, the strip from `from` is cleared to the background, and
        // the tail is pasted back at `from`, closing the gap.
        BlockCopy(m_dcScratch, {0, 0}, m_dcText, {Char(a).x, 0, oldWidth, m_nCellHeight});
        m_dcText.FillRect({from, 0, oldWidth, m_nCellHeight}, m_host.BackgroundColour());
        BlockCopy(m_dcText, {from, 0}, m_dcScratch, {0, 0, moved, m_nCellHeight});
    }
    int x = from;
    for (int i = a; i < m_nCount; ++i) {
        CharEntry entry = Char(i);
        entry.x = x;
        x += entry.width;
        m_chars[static_cast<std::size_t>(i - d)] = entry;
    }
    m_nCount -= d;
    // The caret goes to b. If b lies left of the view, the view scrolls there; for example,
    // m_nFirst 5 with [2, 4) deleted gives m_nFirst 2 and caret 0.
    m_nCaret = b - m_nFirst;
    if (m_nCaret < 0) {
        m_nCaret = 0;
        m_nFirst = b;
    }
    if (invalidate)
        m_host.Redraw();
}

void InputLine::ReadGraphics(int first, int last, std::span<CharGraphic> out) const
{
    first = std::max(first, 0);
    last = std::min(last, m_nCount);
    // Reading also stops when out is full.
    for (int i = first; i < last && static_cast<std::size_t>(i - first) < out.size(); ++i) {
        CharGraphic& graphic = out[static_cast<std::size_t>(i - first)];
        const CharEntry& entry = Char(i);
        graphic = CharGraphic{};
        graphic.code = entry.code;
        graphic.width = entry.width;
        graphic.height = m_nCellHeight;
        graphic.dataLength =
            static_cast<std::uint16_t>(std::min(3 * RowBytes(m_nCellHeight) * entry.width, kGraphicDataBytes));
        ReadCellColours(m_dcText, {entry.x, 0, entry.x + entry.width, m_nCellHeight},
                        std::span(graphic.data).first(graphic.dataLength));
    }
}

void InputLine::InsertGraphics(std::span<const CharGraphic> records)
{
    ReplaceSelectionWith(std::ssize(records), [&](std::ptrdiff_t i) {
        const CharGraphic& record = records[static_cast<std::size_t>(i)];
        const int width = record.width;
        // The checks short-circuit in order, so InsertGraphic runs only for a record with room and
        // a drawable picture. The first record that fails stops all the ones after it.
        const bool inserted = m_nCount < kMaxLineChars && TextWidth() < m_nMaxWidth &&
                              IsDrawableRecord(record, m_nMaxWidth, kMaxCellHeight) &&
                              TextWidth() + width <= m_nMaxWidth && InsertGraphic(record);
        return inserted ? Placed::Inserted : Placed::Stop;
    });
}

void InputLine::ReplaceSelectionWith(std::ptrdiff_t count, const std::function<Placed(std::ptrdiff_t)>& insert)
{
    bool changed = false;
    if (HasSelection()) {
        const auto [from, to] = OrderedSelection();
        // The selection is deleted without a redraw; the single redraw comes after the insertions.
        DeleteRange(from, to, false);
        changed = true;
    }
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const Placed placed = insert(i);
        if (placed == Placed::Stop)
            break;
        if (placed == Placed::Skipped)
            continue;
        // Each placed character moves the caret past it. A skipped record leaves the caret where
        // it is.
        MoveCaret(1, false);
        changed = true;
    }
    ClearSelection();
    // The redraw and change notice happen only when something was deleted or inserted, but the
    // caret position is always updated.
    if (changed) {
        m_host.Redraw();
        m_host.TextChanged();
    }
    UpdateCaretPos();
}
