#include "model/render_square.h"

#include "model/screen_format.h"

#include <algorithm>

namespace {

// Only the first four LED cells that cover a point between the ring points colour it.
constexpr int kGapPairs = 4;

// Seven tenths of a colour component, as an integer division would give it.
std::uint32_t SevenTenths(std::uint32_t component)
{
    return component * 7 * 0xCCCDu >> 19;
}

// The blend rule of BlendSquareColor, for the drawing loops.
inline COLORREF Blend(COLORREF colour, COLORREF present)
{
    // The mean of each component, the three at once: halves without the bit that would spill into
    // the next component, plus the carry of two odd halves.
    const COLORREF mean = ((colour >> 1) & 0x7F7F7Fu) + ((present >> 1) & 0x7F7F7Fu) + (colour & present & 0x010101u);
    const COLORREF dimmed = SevenTenths(GetRValue(colour)) | SevenTenths(GetGValue(colour)) << 8 |
                            SevenTenths(GetBValue(colour)) << 16;
    return present != 0 ? mean : dimmed;
}

struct Drawing {
    SquarePicture& picture;
    std::array<bool, kThumbSize * kThumbSize> drawn{};

    // Lays an LED colour onto a point: black never covers what is there, a colour blends with it.
    // Chosen without branches: whether a point was drawn and whether an LED is black change from
    // point to point in a way no branch predictor follows.
    void Lay(int at, COLORREF colour)
    {
        const COLORREF present = picture[at];
        const COLORREF blended = Blend(colour, present);
        const COLORREF over = colour == 0 ? present : blended;
        picture[at] = drawn[at] ? over : colour;
        drawn[at] = true;
    }
};

} // namespace

COLORREF BlendSquareColor(COLORREF colour, COLORREF present)
{
    return Blend(colour, present);
}

bool RenderSquare(const CCBmpData& screens, int index, SquareClip clip, SquarePicture& picture)
{
    const std::uint8_t* packed = screens.Screen(index < 0 ? screens.m_nCurIndex : index);
    if (!packed)
        return false;
    clip.left = std::clamp(clip.left, 0, kThumbSize - 1);
    clip.top = std::clamp(clip.top, 0, kThumbSize - 1);
    clip.right = std::clamp(clip.right, 0, kThumbSize - 1);
    clip.bottom = std::clamp(clip.bottom, 0, kThumbSize - 1);
    const auto inClip = [&](int x, int y) {
        return x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom;
    };

    std::array<COLORREF, kScreenPixels> colours;
    screens.UnpackPixels(packed, colours.data());

    Drawing drawing{picture};
    for (int y = clip.top; y <= clip.bottom; ++y)
        std::fill_n(picture.begin() + y * kThumbSize + clip.left, clip.right - clip.left + 1, kSquareBackground);

    // Each LED's own point, outer ring first.
    for (int ring = 0; ring < kScreenRows; ++ring) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const int x = screens.m_xRing[ring][column];
            const int y = screens.m_yRing[ring][column];
            if (inClip(x, y))
                drawing.Lay(y * kThumbSize + x, colours[PixelNumber(ring, column)]);
        }
    }

    // The points between them take the LEDs whose cells cover them.
    for (int x = clip.left; x <= clip.right; ++x) {
        for (int y = clip.top; y <= clip.bottom; ++y) {
            const int at = y * kThumbSize + x;
            if (drawing.drawn[at])
                continue;
            const ThumbCell& cell = screens.m_cellMap[x * kThumbSize + y];
            for (int k = 0; k < kGapPairs; ++k) {
                if (cell.ring[k] == -1 || cell.column[k] == -1)
                    continue;
                drawing.Lay(at, colours[PixelNumber(cell.ring[k], cell.column[k])]);
            }
        }
    }
    return true;
}
