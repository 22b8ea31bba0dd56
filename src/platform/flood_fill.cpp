#include "platform/flood_fill.h"

#include "platform/surface.h"

#include <algorithm>
#include <vector>

bool FloodFillSurface(Surface& surface, Point start, COLORREF regionColour, COLORREF fill)
{
    if (surface.Pixel(start.x, start.y) != regionColour)
        return false;
    if (fill == regionColour)
        return true;
    // Scanline fill: each seed fills its whole run of the row, then seeds the runs above and
    // below it, one seed per run rather than one per pixel.
    std::vector<Point> seeds{start};
    while (!seeds.empty()) {
        const Point seed = seeds.back();
        seeds.pop_back();
        COLORREF* row = surface.Row(seed.y);
        if (row[seed.x] != regionColour)
            continue;
        int left = seed.x;
        while (left > 0 && row[left - 1] == regionColour)
            --left;
        int right = seed.x + 1;
        while (right < surface.Width() && row[right] == regionColour)
            ++right;
        std::fill(row + left, row + right, fill);
        for (const int y : {seed.y - 1, seed.y + 1}) {
            if (y < 0 || y >= surface.Height())
                continue;
            const COLORREF* next = surface.Row(y);
            for (int x = left; x < right; ++x) {
                if (next[x] == regionColour && (x == left || next[x - 1] != regionColour))
                    seeds.push_back({x, y});
            }
        }
    }
    return true;
}
