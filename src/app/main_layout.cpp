/*
 * Places the main window's controls. A fixed template in dialog units, converted to pixels, gives
 * the top row. Fixed rectangles give where the list and editor frame start. LayoutControls derives
 * the controls that follow the window's size from the client size, the Open button, and the
 * heights and left edges of the current layout. The result of one call is meant to be passed back
 * as `current` to the next.
 */
#include "app/main_layout.h"

#include "model/thumbnail_geometry.h"

#include <algorithm>

namespace {

struct TemplatePlace {
    int id;
    int x, y, cx, cy;
};

// Each row holds an id, then x, y, width and height in dialog units. For example, Open's right
// edge is 4 + 51 = 55 units, which is (55 × 7 + 2) / 4 = 96 pixels.
constexpr TemplatePlace kTemplate[] = {
    {kIdOpen, 4, 3, 51, 28},           {kIdSave, 58, 3, 51, 28},
    {kIdLoadPic, 113, 3, 51, 28},      {kIdSavePic, 166, 3, 51, 28},
    {kIdImport, 220, 3, 51, 28},       {kIdSend, 276, 3, 56, 28},
    {kIdClockwise, 334, 1, 67, 16},    {kIdCounterClockwise, 334, 17, 67, 16},
    {kIdLanguageFrame, 401, 4, 60, 25}, {kIdLanguage, 405, 11, 50, 89},
    {kIdUsbFrame, 460, 4, 29, 25},     {kIdUsbIndicator, 464, 9, 13, 13},
    {kIdClear, 3, 331, 68, 26},        {kIdExit, 3, 357, 68, 26},
    {kIdProgress, 0, 385, 493, 13},
};

} // namespace

PixelRect TemplateRect(int controlId)
{
    for (const TemplatePlace& place : kTemplate) {
        if (place.id == controlId)
            return {DialogUnitsToPixels(place.x), DialogUnitsToPixels(place.y),
                    DialogUnitsToPixels(place.x + place.cx), DialogUnitsToPixels(place.y + place.cy)};
    }
    // Ids missing from the table, such as the editor frame and the spin preview, come back as an
    // all-zero rectangle.
    return {};
}

int BelowTopRow()
{
    // The language box by its frame: its own height is that of the open list.
    int below = 0;
    // The lowest of these is Counter-clockwise at 17 + 16 = 33 units, which makes 58 pixels. The
    // language box is measured by its frame, because the box's own height is that of its open
    // list.
    for (int id : {kIdOpen, kIdSave, kIdLoadPic, kIdSavePic, kIdImport, kIdSend, kIdClockwise, kIdCounterClockwise,
                   kIdLanguageFrame, kIdUsbFrame})
        below = std::max(below, TemplateRect(id).bottom);
    return below;
}

PixelRect InitialListRect()
{
    // The right edge depends on kThumbSize, so the list is 36 pixels wider than a thumbnail.
    return {8, 44, 44 + kThumbSize, 624};
}

PixelRect InitialEditorRect()
{
    const int left = InitialListRect().right + 6;
    return {left, 44, left + 630, 44 + 580};
}

MainLayout LayoutControls(int clientWidth, int clientHeight, const PixelRect& openButton, const MainLayout& current)
{
    MainLayout next;
    const int progressHeight = current.progress.Height();
    const int exitHeight = current.exit.Height();
    const int progressTop = clientHeight - progressHeight;
    next.cancelSend = {clientWidth - kCancelSendWidth, progressTop, clientWidth, clientHeight};
    // The progress bar stops 4 pixels short of the cancel button. For a client 800 wide, the
    // button spans 720 to 800 and the bar spans 0 to 716.
    next.progress = {0, progressTop, next.cancelSend.left - kCancelSendGap, clientHeight};
    // The list leaves room above the progress bar for Clear and Exit and their gaps. For a client
    // 600 high, a bar 23 high and buttons 45 high: progressTop is 577, the list ends at 467, Clear
    // spans 475 to 520 and Exit spans 528 to 573.
    next.list = {current.list.left, openButton.bottom + 8, current.list.right, progressTop - 2 * exitHeight - 20};
    next.exit = {next.list.left, progressTop - 4 - exitHeight, next.list.right, progressTop - 4};
    next.clear = {next.list.left, next.exit.top - 8 - exitHeight, next.list.right, next.exit.top - 8};
    next.editor = {current.editor.left, next.list.top, clientWidth - 8, progressTop - 4};
    return next;
}
