/*
 * Paints the input window straight onto the client surface in one pass. The whole client is filled
 * and framed by a one-pixel border; then, for a non-empty line, come marker bars above and below
 * each visible character, the text area, the part of the line's picture that is in view, and the
 * inverted selection. Every x of the picture is shifted by the left edge of the first visible
 * character, so that character lands on the text area's left edge.
 */
#include "text/input_line_paint.h"

#include "platform/surface_copy.h"
#include "text/input_line.h"

#include <algorithm>

void PaintInputLine(const InputLine& line, Surface& client, bool enabled, COLORREF disabledFill, COLORREF disabledFrame)
{
    const Rect text = line.TextRect();
    const COLORREF fill = enabled ? kLineFill : disabledFill;
    const COLORREF frame = enabled ? kLineFrame : disabledFrame;
    Rect c = client.Bounds();
    client.Fill(fill);
    client.FillRect({c.left, c.top, c.right, c.top + 1}, frame);
    client.FillRect({c.left, c.bottom - 1, c.right, c.bottom}, frame);
    client.FillRect({c.left, c.top, c.left + 1, c.bottom}, frame);
    client.FillRect({c.right - 1, c.top, c.right, c.bottom}, frame);
    c = {c.left + 1, c.top + 1, c.right - 1, c.bottom - 1};
    if (line.CharCount() == 0)
        return;

    const int origin = line.LeftOf(line.First());
    if (enabled) {
        for (const int top : {c.top, c.bottom - line.Margin()}) {
            const int bottom = top + line.Margin();
            int x = text.left;
            bool cut = false;
            // Bars alternate colour by character index; the bar that crosses the text area's right
            // edge is cut there and ends the row, otherwise the rest of the row up to that edge
            // gets the empty colour.
            for (int i = line.First(); i < line.CharCount() && !cut; ++i) {
                const int left = text.left + line.Char(i).x - origin;
                int right = left + line.Char(i).width;
                if (right > text.right) {
                    right = text.right;
                    cut = true;
                }
                client.FillRect({left, top, right, bottom}, i % 2 == 0 ? kLineBarEven : kLineBarOdd);
                x = right;
            }
            if (!cut)
                client.FillRect({x, top, text.right, bottom}, kLineBarEmpty);
        }
        client.FillRect({c.left, c.top, text.left, c.bottom}, kLineBarEmpty);
        client.FillRect({text.right, c.top, c.right, c.bottom}, kLineBarEmpty);
    }
    client.FillRect(text, fill);

    // Example: with origin 30 and a text area 120 wide, a picture 200 wide gives 120 copied
    // columns and one 100 wide gives 70.
    const int width = std::min(text.Width(), line.TextWidth() - origin);
    const int height = std::min(text.Height(), line.CellHeight());
    BlockCopy(client, {text.left, text.top}, line.Picture(), {origin, 0, origin + width, height});
    if (!line.HasSelection())
        return;
    const auto [from, to] = line.OrderedSelection();
    // The selection is clamped on the left to the first visible character and on the right to the
    // copied width; XOR with white inverts each pixel's colour.
    const int selLeft = text.left + line.LeftOf(std::max(from, line.First())) - origin;
    const int selRight = std::min(text.left + width, text.left + line.LeftOf(to) - origin);
    for (int y = text.top; y < text.top + height; ++y)
        for (int x = selLeft; x < selRight; ++x)
            client.XorPixel(x, y, 0x00FFFFFF);
}
