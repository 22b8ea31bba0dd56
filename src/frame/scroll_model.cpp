/*
 * Decides for a scrolling window what its bars and positions should be, without touching the
 * window. It keeps the content size with its page and line steps, works out which bars fit a
 * client area, and computes where scroll codes, signed moves and wheel turns lead. SetScrollSizes
 * must come before UpdateBars, which fills both axes; every later position is clamped against
 * those axes. Positions change only through UpdateBars and SetPosition.
 */
#include "frame/scroll_model.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The wheel delta of one notch of a standard wheel.
constexpr int kWheelNotch = 120;
// The wheel scrolls a fixed ten lines a notch, whatever the system's wheel setting says.
constexpr int kWheelLines = 10;

// Unclamped. kScrollBottom asks for INT_MAX so that clamping lands it on the axis limit;
// kScrollThumbPosition and kScrollNoRequest keep the position.
int MovedPosition(unsigned request, int position, int thumb, int line, int page)
{
    switch (request) {
    case kScrollLineUp:
        return position - line;
    case kScrollLineDown:
        return position + line;
    case kScrollPageUp:
        return position - page;
    case kScrollPageDown:
        return position + page;
    case kScrollThumbTrack:
        return thumb;
    case kScrollTop:
        return 0;
    case kScrollBottom:
        return INT_MAX;
    default:
        return position;
    }
}

int ClampToAxis(long long position, const ScrollAxis& axis)
{
    // Clamping in long long keeps a position plus a large delta from overflowing before it is
    // brought back into range.
    return static_cast<int>(std::clamp<long long>(position, 0, axis.Limit()));
}

// The wheel's move along an axis of the given steps.
int WheelDisplacement(int delta, int line, int page)
{
    // One notch away from the user (delta 120) gives n = −10, and one notch towards the user gives
    // 10. A delta of 6 to 17 rounds to −1.
    const long n = std::lround(static_cast<double>(delta) * -kWheelLines / kWheelNotch);
    if (n == -1)
        return -page;
    // Only a move towards the end is held to one page; a move back may be longer.
    return static_cast<int>(std::min<long long>(static_cast<long long>(n) * line, page));
}

} // namespace

bool ScrollModel::SetScrollSizes(ScrollExtent total, ScrollExtent line)
{
    // The page step is reset on every call, so the steps of an earlier call never carry over. Only
    // the vertical sizes are made positive. For example, a total of 800×600 with a zero line step
    // gives a page of 80×60 and a line of 8×6.
    const bool wasSet = m_bSizesSet;
    m_bSizesSet = true;
    m_totalSize = total;
    m_pageStep = {};
    m_lineStep = line;
    m_totalSize.cy = std::abs(m_totalSize.cy);
    m_lineStep.cy = std::abs(m_lineStep.cy);
    if (m_pageStep.cx == 0)
        m_pageStep.cx = m_totalSize.cx / 10;
    if (m_pageStep.cy == 0)
        m_pageStep.cy = m_totalSize.cy / 10;
    if (m_lineStep.cx == 0)
        m_lineStep.cx = m_pageStep.cx / 10;
    if (m_lineStep.cy == 0)
        m_lineStep.cy = m_pageStep.cy / 10;
    return wasSet;
}

void ScrollModel::UpdateBars(ScrollExtent trueClient, ScrollExtent bar)
{
    const int sbW = bar.cx;
    const int sbH = bar.cy;
    if (trueClient.cx <= sbW || trueClient.cy <= sbH) {
        // Too small for any bar: both go, unless there is no client area at all.
        if (trueClient.cx > 0 && trueClient.cy > 0) {
            // With a zero or negative client dimension, both axes keep their earlier state.
            m_horz = {false, 0, trueClient.cx, m_totalSize.cx};
            m_vert = {false, 0, trueClient.cy, m_totalSize.cy};
        }
        return;
    }

    // A shown horizontal bar eats height, so it adds its thickness to the vertical overflow, and a
    // vertical bar likewise adds to the horizontal one.
    ScrollExtent range{m_totalSize.cx - trueClient.cx, m_totalSize.cy - trueClient.cy};
    ScrollPoint target = Position();
    bool needH = range.cx > 0;
    if (!needH)
        target.x = 0;
    else
        range.cy += sbH;
    const bool needV = range.cy > 0;
    if (!needV)
        target.y = 0;
    else
        range.cx += sbW;
    // The vertical bar may take so much width that the content no longer fits across.
    if (needV && !needH && range.cx > 0) {
        needH = true;
        range.cy += sbH;
    }
    if (range.cx > 0 && target.x >= range.cx)
        target.x = range.cx;
    if (range.cy > 0 && target.y >= range.cy)
        target.y = range.cy;

    const ScrollExtent visible{trueClient.cx - (needV ? sbW : 0), trueClient.cy - (needH ? sbH : 0)};
    m_horz = {needH, target.x, visible.cx, m_totalSize.cx};
    m_vert = {needV, target.y, visible.cy, m_totalSize.cy};
}

ScrollPoint ScrollModel::RequestedPosition(unsigned code, int thumb) const
{
    // The low byte of the code drives the horizontal axis and the next byte the vertical one; an
    // axis with 0xFF keeps its position. Both axes share the one thumb value, and the result is
    // not clamped.
    return {MovedPosition(code & 0xFFu, m_horz.position, thumb, m_lineStep.cx, m_pageStep.cx),
            MovedPosition((code >> 8) & 0xFFu, m_vert.position, thumb, m_lineStep.cy, m_pageStep.cy)};
}

ScrollPoint ScrollModel::PositionAfter(ScrollExtent delta) const
{
    const long long dx = m_horz.shown ? delta.cx : 0;
    const long long dy = m_vert.shown ? delta.cy : 0;
    return {ClampToAxis(m_horz.position + dx, m_horz), ClampToAxis(m_vert.position + dy, m_vert)};
}

// The vertical bar takes the wheel whenever it is shown; the horizontal bar takes it only when the
// vertical bar is hidden.
std::optional<ScrollExtent> ScrollModel::WheelMove(int delta, bool shiftOrCtrl) const
{
    if (shiftOrCtrl)
        return std::nullopt;
    if (m_vert.shown)
        return ScrollExtent{0, WheelDisplacement(delta, m_lineStep.cy, m_pageStep.cy)};
    if (m_horz.shown)
        return ScrollExtent{WheelDisplacement(delta, m_lineStep.cx, m_pageStep.cx), 0};
    return std::nullopt;
}

ScrollPoint ScrollModel::ClampedPosition(ScrollPoint pt) const
{
    return {ClampToAxis(pt.x, m_horz), ClampToAxis(pt.y, m_vert)};
}

// Not clamped; callers clamp first, for example with ClampedPosition or PositionAfter.
void ScrollModel::SetPosition(ScrollPoint pt)
{
    m_horz.position = pt.x;
    m_vert.position = pt.y;
}
