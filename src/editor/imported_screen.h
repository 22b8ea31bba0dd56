#pragma once

#include "editor/disc_geometry.h"
#include "editor/edit_tool.h"
#include "model/screen_format.h"
#include "platform/colorref.h"

#include <QImage>
#include <QSize>

#include <array>

using ScreenLeds = std::array<COLORREF, kScreenPixels>;

// The canvas at the standard zoom, which pictures are fitted to when they become whole screens
// (the frames of an animation, the command-line build).
QSize StandardCanvasSize();

// The screen `screen` becomes when a picture made ready for the canvas is imported onto it and
// dropped where Import puts it, in the middle: the same paste and drop as in the editor at `zoom`
// (whole screens are made at the standard zoom), laid by `pasteMode` with `background` as the
// colour a transparent paste leaves out.
ScreenLeds ImportedScreen(const QImage& fitted, const ScreenLeds& screen, int pasteMode = kPasteOpaque,
                          COLORREF background = RGB(0, 0, 0), int zoom = kDefaultZoom);
