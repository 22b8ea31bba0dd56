#pragma once

#include "editor/disc_geometry.h"
#include "editor/edit_tool.h"
#include "model/screen_format.h"
#include "platform/colorref.h"

#include <QImage>
#include <QSize>

#include <array>
#include <memory>

using ScreenLeds = std::array<COLORREF, kScreenPixels>;

// The canvas at the standard zoom, which pictures are fitted to when they become whole screens
// (the frames of an animation, the command-line build).
QSize StandardCanvasSize();

class DiscEditor;
class EditorSettings;

// Makes screens of pictures one after another with one editor kept between them, as the frames of
// an animation or a build of many pictures need: the same paste and drop as ImportedScreen.
class ScreenImporter {
public:
    explicit ScreenImporter(int pasteMode = kPasteOpaque, COLORREF background = RGB(0, 0, 0), int zoom = kDefaultZoom);
    ~ScreenImporter();
    ScreenImporter(const ScreenImporter&) = delete;
    ScreenImporter& operator=(const ScreenImporter&) = delete;

    ScreenLeds Imported(const QImage& fitted, const ScreenLeds& screen);

private:
    class Host;
    class Clipboard;
    std::unique_ptr<EditorSettings> m_settings;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<Clipboard> m_clipboard;
    std::unique_ptr<DiscEditor> m_editor;
};

// The screen `screen` becomes when a picture made ready for the canvas is imported onto it and
// dropped where Import puts it, in the middle: the same paste and drop as in the editor at `zoom`
// (whole screens are made at the standard zoom), laid by `pasteMode` with `background` as the
// colour a transparent paste leaves out.
ScreenLeds ImportedScreen(const QImage& fitted, const ScreenLeds& screen, int pasteMode = kPasteOpaque,
                          COLORREF background = RGB(0, 0, 0), int zoom = kDefaultZoom);
