#pragma once

#include "platform/surface.h"
#include "text/typed_line.h"

#include <numeric>
#include <vector>

// A typed line of solid blocks: each character is a block of its width, the line's height and its
// colour. It records where each character was drawn.
class FakeLine : public TypedLine {
public:
    struct Char {
        int width;
        COLORREF colour;
    };

    FakeLine(std::vector<Char> chars, int lineHeight)
        : m_chars(std::move(chars)), m_nLineHeight(lineHeight)
    {
    }

    int CharCount() const override { return static_cast<int>(m_chars.size()); }
    int TextWidth() const override
    {
        return std::accumulate(m_chars.begin(), m_chars.end(), 0, [](int sum, const Char& c) { return sum + c.width; });
    }
    int CharWidth(int i) const override { return m_chars[static_cast<std::size_t>(i)].width; }
    int LineHeight() const override { return m_nLineHeight; }
    void DrawChar(int i, Surface& surface, int x, int y, COLORREF background) const override
    {
        const Char& c = m_chars[static_cast<std::size_t>(i)];
        drawnAt.push_back({x, y});
        if (c.colour != background)
            surface.FillRect({x, y, x + c.width, y + m_nLineHeight}, c.colour);
    }

    mutable std::vector<Point> drawnAt;

private:
    std::vector<Char> m_chars;
    int m_nLineHeight;
};

// `count` characters of the same width and colour.
inline FakeLine SameChars(int count, int width, int lineHeight, COLORREF colour = RGB(255, 0, 0))
{
    return FakeLine(std::vector<FakeLine::Char>(static_cast<std::size_t>(count), {width, colour}), lineHeight);
}
