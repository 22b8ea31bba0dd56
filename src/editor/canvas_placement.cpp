/*
 * Computes where the canvas lies along one scrolling axis of the editor view, and where that view
 * rests.
 */
#include "editor/canvas_placement.h"

#include <algorithm>

ContentAxis ContentShowing(int canvas, int first, int visible)
{
    const int start = std::min(0, first);
    const int end = std::max(canvas, first + visible);
    return {-start, end - start, first - start};
}

int RestingFirst(int canvas, int first, int visible)
{
    // Example: canvas 100, visible 160 gives -30.
    if (canvas <= visible)
        return -((visible - canvas) / 2);
    return std::clamp(first, 0, canvas - visible);
}
