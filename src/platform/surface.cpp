/*
 * Sizes and fills the pixels of a Surface. Shrinking keeps the vector's memory, and Reset is
 * Resize followed by Fill. Every fill clips to Bounds before it writes any rows.
 */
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
    Resize(width, height);
    Fill(colour);
}

void Surface::Resize(int width, int height)
{
    m_nWidth = std::max(width, 0);
    m_nHeight = std::max(height, 0);
    // The vector only grows: after going from 10×10 to 4×4 it keeps 100 pixels, and going back up
    // to 8×8 reuses 64 of them unchanged.
    if (m_pixels.size() < PixelCount())
        m_pixels.resize(PixelCount());
}

void Surface::Fill(COLORREF colour)
{
    std::fill_n(m_pixels.begin(), PixelCount(), colour);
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
