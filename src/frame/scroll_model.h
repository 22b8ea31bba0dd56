#pragma once

#include <optional>

// A width and height, or a signed distance per axis, in pixels.
struct ScrollExtent {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const ScrollExtent&, const ScrollExtent&) = default;
};

struct ScrollPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScrollPoint&, const ScrollPoint&) = default;
};

// The requests a scroll bar makes, with the numbers of the standard scroll codes. A scroll code
// carries the horizontal request in its low byte and the vertical one in the next; 0xFF is none.
enum ScrollRequest : unsigned {
    kScrollLineUp = 0,
    kScrollLineDown = 1,
    kScrollPageUp = 2,
    kScrollPageDown = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
    kScrollNoRequest = 0xFF,
};

constexpr unsigned HorizontalScrollCode(unsigned request) { return request | 0xFF00u; }
constexpr unsigned VerticalScrollCode(unsigned request) { return (request << 8) | 0xFFu; }

// One axis of a scrolling window: whether its bar is shown, the position (0 while hidden) and the
// extent of the content that is visible, which is the page of the bar.
struct ScrollAxis {
    bool shown = false;
    int position = 0;
    int visible = 0;
    int total = 0;

    // The largest position the axis can reach.
    int Limit() const { return shown && total > visible ? total - visible : 0; }
};

// The decisions of a scrolling window without the window: the content size with its page and line
// steps, which bars are needed for a client area, and where each scroll request leads. The window
// shows the bars and moves its pixels as this model says.
class ScrollModel {
public:
    // Sets the content size and the line step; the page step is a tenth of the content size and a
    // zero line step a tenth of the page. Returns whether sizes had been set before.
    bool SetScrollSizes(ScrollExtent total, ScrollExtent line);
    bool SizesSet() const { return m_bSizesSet; }

    // Decides the bars for a client area of `trueClient` pixels with no bar shown, given the
    // thickness of a vertical bar (cx) and of a horizontal bar (cy), and moves the position back
    // into range.
    void UpdateBars(ScrollExtent trueClient, ScrollExtent barThickness);

    // The new position that a scroll code with its thumb position asks for, per axis.
    ScrollPoint RequestedPosition(unsigned code, int thumb) const;
    // The position a signed move leads to, clamped to what the shown bars can reach; an axis
    // without a bar stays where it is.
    ScrollPoint PositionAfter(ScrollExtent delta) const;
    // The move that one wheel message asks for, or nothing when the wheel is not for this window
    // (Shift or Ctrl held, or no bar shown). `delta` is 120 a notch, positive away from the user.
    std::optional<ScrollExtent> WheelMove(int delta, bool shiftOrCtrl) const;
    // The position that puts content point `pt` at the top-left corner, clamped.
    ScrollPoint ClampedPosition(ScrollPoint pt) const;

    void SetPosition(ScrollPoint pt);
    ScrollPoint Position() const { return {m_horz.position, m_vert.position}; }

    const ScrollAxis& Horizontal() const { return m_horz; }
    const ScrollAxis& Vertical() const { return m_vert; }
    ScrollExtent TotalSize() const { return m_totalSize; }
    ScrollExtent PageStep() const { return m_pageStep; }
    ScrollExtent LineStep() const { return m_lineStep; }

private:
    ScrollExtent m_totalSize;
    ScrollExtent m_pageStep;
    ScrollExtent m_lineStep;
    bool m_bSizesSet = false;
    ScrollAxis m_horz;
    ScrollAxis m_vert;
};
