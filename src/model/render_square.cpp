#include "model/render_square.h"

#include "model/screen_format.h"

#include <algorithm>

namespace {

// Only the first four LED cells that cover a point between the ring points colour it.
constexpr int kGapPairs = 4;

struct Drawing {
    SquarePicture& picture;
    std::array<bool, kThumbSize * kThumbSize> drawn{};

    // Lays an LED colour onto a point: black never covers what is there, a colour blends with it.
    void Lay(int at, COLORREF colour)
    {
        if (colour == 0 && drawn[at])
            return;
        picture[at] = drawn[at] ? BlendSquareColor(colour, picture[at]) : colour;
        drawn[at] = true;
    }
};

int Half(int a, int b) { return (a + b) / 2; }
int SevenTenths(int a) { return a * 7 / 10; }

} // namespace

COLORREF BlendSquareColor(COLORREF colour, COLORREF present)
{
    if (present != 0)
        return RGB(static_cast<std::uint8_t>(Half(GetRValue(colour), GetRValue(present))),
                   static_cast<std::uint8_t>(Half(GetGValue(colour), GetGValue(present))),
                   static_cast<std::uint8_t>(Half(GetBValue(colour), GetBValue(present))));
    return RGB(static_cast<std::uint8_t>(SevenTenths(GetRValue(colour))),
               static_cast<std::uint8_t>(SevenTenths(GetGValue(colour))),
               static_cast<std::uint8_t>(SevenTenths(GetBValue(colour))));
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
                drawing.Lay(y * kThumbSize + x, colours[ring * kScreenColumns + column]);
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
                drawing.Lay(at, colours[cell.ring[k] * kScreenColumns + cell.column[k]]);
            }
        }
    }
    return true;
}
