#pragma once

#include "platform/rect.h"

#include <string_view>
#include <vector>

// The symbols of the on-screen keyboard: weather, pointing hands, religious and astrological
// signs, zodiac, chess pieces, card suits and musical notes, one UTF-16 unit a key.
std::u16string_view SymbolKeys();

// What the keyboard's vertical bar shows: the range of first rows, the rows of a page and whether
// it is enabled; its position is always the first row. `bar` is its place in the client area.
struct KeyScrollBar {
    int maximum = 0;
    int page = 0;
    bool enabled = false;
    Rect bar;
};

// One cell of a shown row: its rectangle and its key, or −1 for a cell past the last key.
struct KeyCell {
    Rect rect;
    int key = -1;
};

// The geometry of the on-screen keyboard: square keys 16 to a row separated by 2-pixel gaps, in
// the client area left of a 20-pixel bar strip shrunk by 2 pixels on every side, and the rows shown
// from the first row on. A size change or a new key set scrolls back to the first row.
class KeyGrid {
public:
    static constexpr int kKeysPerRow = 16;
    static constexpr int kGap = 2;
    static constexpr int kBarWidth = 20;
    static constexpr int kMargin = 2;

    // Keys of the given size in pixels; the pitch is the size and a gap.
    KeyGrid(int keyWidth, int keyHeight);

    // Takes a key set of `count` keys and lays it out for the client area again.
    KeyScrollBar LoadKeys(int count, int clientWidth, int clientHeight);
    KeyScrollBar Resize(int clientWidth, int clientHeight);

    // The key at a client point, or −1 over a gap, past the last key or outside the shown rows.
    int HitTest(Point pt) const;
    // The cells of the shown rows, up to the row that holds the last key.
    std::vector<KeyCell> VisibleCells() const;
    // The rectangle of a key where it is shown; empty for a key that is not.
    Rect KeyRect(int key) const;
    // The client area without the bar strip, where the background is white.
    Rect BackgroundRect() const { return m_rectBack; }

    // Moves the first row as a request of the bar asks, within the key rows; true when it moved.
    bool Scroll(unsigned request, int thumb);

    int KeyRows() const { return m_nKeyRows; }
    int VisibleRows() const { return m_nVisRows; }
    int FirstRow() const { return m_nFirstRow; }

private:
    Rect CellRect(int visibleRow, int column) const;

    int m_nKeyWidth;
    int m_nKeyHeight;
    Rect m_rectKeys;
    Rect m_rectBack;
    int m_nKeys = 0;
    int m_nKeyRows = 0;
    int m_nVisRows = 4;
    int m_nFirstRow = 0;
};
