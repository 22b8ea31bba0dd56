/*
 * Turns three kinds of source picture into LED colours held in a ScreenColours span: a square
 * picture read through a prepared SquareMap, a canvas-size picture sampled around each cell's
 * midpoint, and a strip read one pixel per LED. Each path writes only those LEDs whose chosen
 * colour passes its checks, so every other entry of target keeps the colour it had before.
 */
#include "editor/disc_mapping.h"

#include "model/led_palette.h"
#include "platform/surface.h"

#include <array>
#include <cstdlib>

namespace {

constexpr int kSquareCentre = kSquareSize / 2;

bool IsLedColour(COLORREF colour)
{
    return PaletteIndex(colour) >= 0;
}

// The square pixel whose colour the cell takes, or none when no pixel has a large enough share.
std::optional<Point> ChooseSquarePixel(const SquareMapEntry& entry)
{
    const int total = entry.count[0] + entry.count[1] + entry.count[2] + entry.count[3];
    if (total == 0)
        return std::nullopt;
    std::optional<Point> chosen;
    int chosenDistance = -1;
    int kept = 0;
    // At most the first three counts are examined, and the loop stops at the first zero, so
    // count[3] only adds to the total. With counts 50, 30 and 20, every share is 20 or more and
    // none is over 60, so the pixel farthest from the centre among the three wins.
    for (int k = 0; k < 3 && entry.count[k] != 0; ++k) {
        // Integer division truncates, so a share of 19.9 % becomes 19 and that pixel is skipped.
        const int share = entry.count[k] * 100 / total;
        if (share < 20)
            continue;
        const Point pixel{entry.x[k], entry.y[k]};
        // Only the first pixel that clears 20 % can be returned at once; with counts 70, 20 and
        // 10, it is taken without any distance being compared.
        if (kept++ == 0 && share > 60)
            return pixel;
        // Where no pixel dominates, the one farthest out keeps the outline of what is pasted.
        const int distance = (pixel.x - kSquareCentre) * (pixel.x - kSquareCentre) + (pixel.y - kSquareCentre) * (pixel.y - kSquareCentre);
        if (distance > chosenDistance) {
            chosen = pixel;
            chosenDistance = distance;
        }
    }
    return chosen;
}

// The LED colour most of the nine pixels around the point show; the higher palette index wins a
// tie. None when none of them is an LED colour.
std::optional<COLORREF> VoteAround(const Surface& picture, Point centre)
{
    std::array<int, LedPalette.size()> votes{};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int index = PaletteIndex(picture.Pixel(centre.x + dx, centre.y + dy));
            if (index >= 0)
                ++votes[static_cast<std::size_t>(index)];
        }
    }
    int winner = -1;
    for (int index = 0; index < static_cast<int>(votes.size()); ++index) {
        // The >= comparison lets a later, higher palette index take a tie.
        if (votes[static_cast<std::size_t>(index)] > 0 && (winner < 0 || votes[static_cast<std::size_t>(index)] >= votes[static_cast<std::size_t>(winner)]))
            winner = index;
    }
    if (winner < 0)
        return std::nullopt;
    return LedPalette[static_cast<std::size_t>(winner)];
}

} // namespace

void SquareToDisc(const SquareMap& map, const Surface& square, const std::optional<Rect>& clip, const PasteRule& rule,
                  ScreenColours target)
{
    // A clip with zero width or height counts as no clip at all, so every chosen pixel passes.
    const bool clipped = clip && clip->Width() > 0 && clip->Height() > 0;
    for (std::size_t i = 0; i < target.size(); ++i) {
        const std::optional<Point> pixel = ChooseSquarePixel(map[i]);
        if (!pixel || (clipped && !clip->Contains(*pixel)))
            continue;
        const COLORREF colour = square.Pixel(pixel->x, pixel->y);
        if (rule.LeavesOut(colour) || !IsLedColour(colour))
            continue;
        target[i] = colour;
    }
}

bool ReadsItsMiddleOnly(const CellCorners& corners)
{
    const auto& q = corners.q;
    // The gap between corners 0 and 2 is tested on each axis on its own, so a cell 10 pixels wide
    // but only 3 tall still reads its middle only.
    return std::abs(q[0].x - q[2].x) < 4 || std::abs(q[0].y - q[2].y) < 4;
}

void BitmapToDisc(const DiscGeometry& geometry, const Surface& picture, const Rect& clip, const PasteRule& rule,
                  ScreenColours target)
{
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const CellCorners& corners = geometry.Corners(row, column);
            const Point middle = corners.Sample();
            if (!clip.Contains(middle))
                continue;
            std::optional<COLORREF> colour;
            if (ReadsItsMiddleOnly(corners)) {
                const COLORREF sample = picture.Pixel(middle.x, middle.y);
                if (IsLedColour(sample))
                    colour = sample;
            } else {
                colour = VoteAround(picture, middle);
            }
            if (colour && !rule.LeavesOut(*colour))
                target[static_cast<std::size_t>(PixelNumber(row, column))] = *colour;
        }
    }
}

void StripToDisc(const Surface& strip, const PasteRule& rule, ScreenColours target)
{
    for (int row = 0; row < kScreenRows; ++row) {
        for (int column = 0; column < kScreenColumns; ++column) {
            const COLORREF colour = strip.Pixel(column, row);
            // Unlike the other two paths, there is no LED palette check here, so any colour inside
            // the picture is written.
            if (strip.Contains(column, row) && !rule.LeavesOut(colour))
                target[static_cast<std::size_t>(PixelNumber(row, column))] = colour;
        }
    }
}
