#include "platform/surface.h"

#include <algorithm>

Surface::Surface(int width, int height, COLORREF colour)
    : m_nWidth(std::max(width, 0)),
      m_nHeight(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight), colour)
{
}

void Surface::Reset(int width, int height, COLORREF colour)
{
    m_nWidth = std::max(width, 0);
    m_nHeight = std::max(height, 0);
    m_pixels.assign(static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight), colour);
}

void Surface::Fill(COLORREF colour)
{
    std::fill(m_pixels.begin(), m_pixels.end(), colour);
}

void Surface::FillRect(const Rect& rect, COLORREF colour)
{
    const Rect r = rect.Intersect(Bounds());
    if (r.IsEmpty())
        return;
    for (int y = r.top; y < r.bottom; ++y)
        std::fill_n(Row(y) + r.left, r.Width(), colour);
}

void Surface::FillSpan(int y, int x0, int x1, COLORREF colour)
{
    FillRect({x0, y, x1, y + 1}, colour);
}
