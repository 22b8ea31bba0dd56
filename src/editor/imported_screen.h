#pragma once

#include "editor/disc_geometry.h"
#include "editor/edit_tool.h"
#include "model/screen_format.h"
#include "platform/colorref.h"
#include "platform/surface.h"

#include <QImage>
#include <QSize>

#include <array>

using ScreenLeds = std::array<COLORREF, kScreenPixels>;

// The canvas at the standard zoom, which pictures are fitted to when they become whole screens
// (the frames of an animation, the command-line build).
QSize StandardCanvasSize();

// Makes screens of pictures one after another, as the frames of an animation or a build of many
// pictures need: each the screen that the editor's paste of the picture, dropped where it lands in
// the middle of the canvas, leaves. Only the screen is made; nothing is drawn for the eye, and the
// canvas picture the LEDs are read from is kept between pictures.
class ScreenImporter {
public:
    explicit ScreenImporter(int pasteMode = kPasteOpaque, COLORREF background = RGB(0, 0, 0), int zoom = kDefaultZoom);

    ScreenLeds Imported(const QImage& fitted, const ScreenLeds& screen);

private:
    DiscGeometry m_geometry;
    int m_pasteMode;
    COLORREF m_background;
    // The picture reduced to the LEDs, and laid over the background on a canvas of the canvas's size.
    Surface m_content;
    Surface m_canvas;
};

// The screen `screen` becomes when a picture made ready for the canvas is imported onto it and
// dropped where Import puts it, in the middle: the same paste and drop as in the editor at `zoom`
// (whole screens are made at the standard zoom), laid by `pasteMode` with `background` as the
// colour a transparent paste leaves out.
ScreenLeds ImportedScreen(const QImage& fitted, const ScreenLeds& screen, int pasteMode = kPasteOpaque,
                          COLORREF background = RGB(0, 0, 0), int zoom = kDefaultZoom);
