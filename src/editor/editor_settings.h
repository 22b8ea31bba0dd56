#pragma once

#include "editor/disc_geometry.h"
#include "editor/edit_tool.h"
#include "model/led_palette.h"
#include "model/text_mode.h"
#include "platform/colorref.h"

#include <QObject>

// What the editor is set to draw with: the tool, the drawing and background colours, the paste
// mode, the zoom and the text mode. One object holds them for the whole editor; the palette, the
// status line, the editor and the text tool are handed it, read it when they need a value and hear
// of every change through its signals. A signal comes only when a value really changes.
class EditorSettings : public QObject {
    Q_OBJECT

public:
    EditorSettings() = default;

    int Tool() const { return m_tool; }
    void SetTool(int tool);
    // Always one of the eight LED colours where the palette and the settings file set them.
    COLORREF DrawingColour() const { return m_drawingColour; }
    void SetDrawingColour(COLORREF colour);
    COLORREF BackgroundColour() const { return m_backgroundColour; }
    void SetBackgroundColour(COLORREF colour);
    // How a floating selection and the text are laid over the LEDs (kPasteTransparent or
    // kPasteOpaque).
    int PasteMode() const { return m_pasteMode; }
    void SetPasteMode(int mode);
    int Zoom() const { return m_zoom; }
    // Zoom 4 … 20; other values and the current one change nothing.
    void SetZoom(int zoom);
    // What the text is laid on (kTextStrip or kTextSquare).
    int TextMode() const { return m_textMode; }
    void SetTextMode(int mode);

signals:
    void ToolChanged(int tool);
    void DrawingColourChanged(COLORREF colour);
    void BackgroundColourChanged(COLORREF colour);
    void PasteModeChanged(int mode);
    void ZoomChanged(int zoom);
    void TextModeChanged(int mode);

private:
    int m_tool = kToolPencil;
    COLORREF m_drawingColour = LedPalette[kPaletteRed];
    COLORREF m_backgroundColour = LedPalette[kPaletteBlack];
    int m_pasteMode = kPasteOpaque;
    int m_zoom = kDefaultZoom;
    int m_textMode = kTextStrip;
};
