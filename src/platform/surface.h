#pragma once

#include "platform/colorref.h"
#include "platform/rect.h"

#include <algorithm>
#include <span>
#include <vector>

// What reading a pixel outside a surface gives: not a colour any picture holds.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

// An off-screen picture: width × height colours (0x00BBGGRR), row by row from the top. It stands
// in for a bitmap held by a memory drawing context. Every operation clips at the edges: whatever
// coordinates it is given, nothing is read or written outside the picture.
class Surface {
public:
    Surface() = default;
    // A picture of the given size (a negative size counts as 0) filled with one colour.
    Surface(int width, int height, COLORREF colour = RGB(0, 0, 0));

    // Makes the picture the given size (a negative size counts as 0) filled with one colour,
    // keeping the memory it has where that is enough.
    void Reset(int width, int height, COLORREF colour = RGB(0, 0, 0));
    // Makes the picture the given size, keeping the memory it has where that is enough, and
    // leaves its pixels as that memory holds them: for a picture about to be painted whole.
    void Resize(int width, int height);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    Rect Bounds() const { return {0, 0, m_nWidth, m_nHeight}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }

    // The colour at (x, y), or CLR_INVALID outside the picture.
    COLORREF Pixel(int x, int y) const { return Contains(x, y) ? m_pixels[Index(x, y)] : CLR_INVALID; }
    void SetPixel(int x, int y, COLORREF colour)
    {
        if (Contains(x, y))
            m_pixels[Index(x, y)] = colour;
    }
    // Combines the pixel with the colour by exclusive-or, so doing it twice restores the pixel.
    void XorPixel(int x, int y, COLORREF colour)
    {
        if (Contains(x, y))
            m_pixels[Index(x, y)] ^= colour & 0x00FFFFFFu;
    }

    void Fill(COLORREF colour);
    // Fills the part of the rectangle that lies on the picture (right and bottom excluded).
    void FillRect(const Rect& rect, COLORREF colour);
    // Fills the pixels x0 <= x < x1 of row y that lie on the picture.
    void FillSpan(int y, int x0, int x1, COLORREF colour);

    // Direct access to one row, for loops that have already clipped to the picture.
    COLORREF* Row(int y) { return m_pixels.data() + Index(0, y); }
    const COLORREF* Row(int y) const { return m_pixels.data() + Index(0, y); }
    std::span<COLORREF> Pixels() { return {m_pixels.data(), PixelCount()}; }
    std::span<const COLORREF> Pixels() const { return {m_pixels.data(), PixelCount()}; }

    friend bool operator==(const Surface& a, const Surface& b)
    {
        return a.m_nWidth == b.m_nWidth && a.m_nHeight == b.m_nHeight && std::ranges::equal(a.Pixels(), b.Pixels());
    }

private:
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) + static_cast<std::size_t>(x);
    }

    std::size_t PixelCount() const { return static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight); }

    int m_nWidth = 0;
    int m_nHeight = 0;
    // The pixels, row by row; beyond them, memory kept from a larger size the picture had.
    std::vector<COLORREF> m_pixels;
};
