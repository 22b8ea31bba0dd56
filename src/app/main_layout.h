#pragma once

// The main window's controls, their places in dialog units, and how they follow the window's size.

enum MainControlId : int {
    kIdExit = 1,
    kIdLoadPic = 1000,
    kIdSavePic = 1009,
    kIdSend = 1012,
    kIdUsbIndicator = 1026,
    kIdOpen = 1028,
    kIdSave = 1029,
    kIdClear = 1032,
    kIdLanguage = 1033,
    kIdLanguageFrame = 1036,
    kIdImport = 1038,
    kIdUsbFrame = 1041,
    kIdProgress = 1044,
    kIdClockwise = 1048,
    kIdCounterClockwise = 1049,
    kIdEditorFrame = 105,
    // The spin preview's button, an addition at the right end of the direction group.
    kIdSpinPreview = 1050,
    // The button that stops a send, an addition at the right end of the progress bar.
    kIdCancelSend = 1051,
};

// A rectangle in client pixels with its right and bottom edges just outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Dialog units to pixels: 7 pixels for 4 units in both directions, rounded to the nearest pixel.
constexpr int DialogUnitsToPixels(int units)
{
    return (units * 7 + 2) / 4;
}

constexpr int kDialogWidthUnits = 493;
constexpr int kDialogHeightUnits = 399;
constexpr int kMinWindowWidth = 820;
constexpr int kMinWindowHeight = 600;
// The width of the button that stops a send, and its distance from the progress bar.
constexpr int kCancelSendWidth = 80;
constexpr int kCancelSendGap = 4;

// The place of a control of the main window's template, in client pixels; an empty rectangle for
// an id that has no place there.
PixelRect TemplateRect(int controlId);

// The first line of client pixels under the row of controls across the top of the window.
int BelowTopRow();

// Where the list view and the editor frame start, in client pixels: the list 70 + 36 pixels wide
// from 44 to 624, the frame beside it, 630 × 580.
PixelRect InitialListRect();
PixelRect InitialEditorRect();

// The controls that follow the window's size.
struct MainLayout {
    PixelRect progress;
    PixelRect cancelSend;
    PixelRect list;
    PixelRect exit;
    PixelRect clear;
    PixelRect editor;
    friend bool operator==(const MainLayout&, const MainLayout&) = default;
};

// The layout for a client area of the given size: the progress bar along the bottom edge with the
// button that stops a send at its right end, as high as the bar, the list
// from under the Open button down to Clear and Exit, stacked at its left under it, and the editor
// frame filling the rest. Controls keep their heights, and the list and frame their left edges.
MainLayout LayoutControls(int clientWidth, int clientHeight, const PixelRect& openButton, const MainLayout& current);
