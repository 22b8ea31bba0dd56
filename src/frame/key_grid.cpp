/*
 * Lays the keys of the on-screen keyboard out in a grid beside a scroll bar. LoadKeys and Resize
 * work out the rectangles, row counts and scroll bar settings. The hit test and cell queries map
 * between points and key indices for the rows in view, and Scroll moves the first visible row.
 * Resize must run before the queries, since they rely on its rectangles and its visible row count.
 */
#include "frame/key_grid.h"

#include "frame/scroll_model.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::pair<char16_t, char16_t>, 3> kKeyRanges = {{
    {u'\u2600', u'\u260E'},
    {u'\u261D', u'\u2645'},
    {u'\u2647', u'\u266F'},
}};

// The three ranges hold 15, 41 and 41 characters, which fills the 97 slots exactly; a longer range
// would write past the array and fail the constant evaluation.
constexpr auto kSymbolKeys = [] {
    std::array<char16_t, 97> keys{};
    std::size_t n = 0;
    for (const auto& [first, last] : kKeyRanges)
        for (char16_t c = first; c <= last; ++c)
            keys[n++] = c;
    return keys;
}();

} // namespace

std::u16string_view SymbolKeys()
{
    return {kSymbolKeys.data(), kSymbolKeys.size()};
}

KeyGrid::KeyGrid(int keyWidth, int keyHeight)
    : m_nKeyWidth(keyWidth)
    , m_nKeyHeight(keyHeight)
{
}

KeyScrollBar KeyGrid::LoadKeys(int count, int clientWidth, int clientHeight)
{
    m_nKeys = std::max(0, count);
    return Resize(clientWidth, clientHeight);
}

KeyScrollBar KeyGrid::Resize(int clientWidth, int clientHeight)
{
    m_rectBack = {0, 0, clientWidth - kBarWidth, clientHeight};
    m_rectKeys = {kMargin, kMargin, clientWidth - kBarWidth - kMargin, clientHeight - kMargin};
    // Ceiling division, so a part-filled last row counts as a row.
    m_nKeyRows = (m_nKeys + kKeysPerRow - 1) / kKeysPerRow;
    // Every resize scrolls back to the first row.
    m_nFirstRow = 0;
    m_nVisRows = clientHeight / (m_nKeyHeight + kGap);
    // With no keys the maximum is −1, and the bar is enabled only when some rows do not fit.
    return {.maximum = m_nKeyRows - 1,
            .page = m_nVisRows,
            .enabled = m_nKeyRows > m_nVisRows,
            .bar = {clientWidth - kBarWidth, 0, clientWidth, clientHeight}};
}

int KeyGrid::HitTest(Point pt) const
{
    const int dx = pt.x - m_rectKeys.left;
    const int dy = pt.y - m_rectKeys.top;
    if (dx < 0 || dy < 0)
        return -1;
    const int pitchX = m_nKeyWidth + kGap;
    const int pitchY = m_nKeyHeight + kGap;
    // The remainders reject points in the gaps: with a key width of 20 and a pitch of 24, dx 45
    // leaves 21, which is past the key, so no key is hit.
    if (dx % pitchX >= m_nKeyWidth || dy % pitchY >= m_nKeyHeight)
        return -1;
    const int column = dx / pitchX;
    const int row = dy / pitchY;
    if (column >= kKeysPerRow || row >= m_nVisRows)
        return -1;
    const int key = (m_nFirstRow + row) * kKeysPerRow + column;
    // Cells in the last row beyond the key count answer −1.
    return key < m_nKeys ? key : -1;
}

Rect KeyGrid::CellRect(int visibleRow, int column) const
{
    const int left = m_rectKeys.left + column * (m_nKeyWidth + kGap);
    const int top = m_rectKeys.top + visibleRow * (m_nKeyHeight + kGap);
    return {left, top, left + m_nKeyWidth, top + m_nKeyHeight};
}

std::vector<KeyCell> KeyGrid::VisibleCells() const
{
    std::vector<KeyCell> cells;
    if (m_nKeys == 0)
        return cells;
    for (int row = 0; row < m_nVisRows && m_nFirstRow + row < m_nKeyRows; ++row) {
        for (int column = 0; column < kKeysPerRow; ++column) {
            const int key = (m_nFirstRow + row) * kKeysPerRow + column;
            // Empty cells at the end of the last row are listed with key −1 so they can still be
            // drawn.
            cells.push_back({CellRect(row, column), key < m_nKeys ? key : -1});
        }
    }
    return cells;
}

Rect KeyGrid::KeyRect(int key) const
{
    if (key < 0 || key >= m_nKeys)
        return {};
    // Keys scrolled out of view get an empty rectangle.
    const int row = key / kKeysPerRow - m_nFirstRow;
    if (row < 0 || row >= m_nVisRows)
        return {};
    return CellRect(row, key % kKeysPerRow);
}

bool KeyGrid::Scroll(unsigned request, int thumb)
{
    const int p = m_nFirstRow;
    const int v = m_nVisRows;
    const int n = m_nKeyRows;
    int row = p;
    switch (request) {
    case kScrollLineUp:
        if (p > 0)
            row = p - 1;
        break;
    case kScrollLineDown:
        // Moves down only while some rows remain below the view.
        if (p + v < n)
            row = p + 1;
        break;
    case kScrollPageUp:
        if (p > 0)
            row = std::max(0, p - v);
        break;
    case kScrollPageDown:
        // Capped at n − v so the last page fills the view; the max with 0 covers a grid with fewer
        // rows than fit.
        if (p + v < n)
            row = std::max(0, std::min(p + v, n - v));
        break;
    case kScrollThumbTrack:
        // The bar only reports positions of its range; anything else cannot name a row.
        row = std::clamp(thumb, 0, std::max(0, n - v));
        break;
    default:
        break;
    }
    m_nFirstRow = row;
    // True only when the first row changed.
    return row != p;
}
