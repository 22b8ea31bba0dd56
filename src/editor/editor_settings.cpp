/*
 * Setters of the shared editor settings. Each one stores a new value and then emits its signal; a
 * value equal to the one already held changes nothing and emits nothing.
 */
#include "editor/editor_settings.h"

namespace {

// Stores the value and tells the observers, unless it is the one held already.
template <typename Value, typename Signal>
void Change(EditorSettings& settings, Value& held, Value value, Signal signal)
{
    // Equal values return here, so setting the same tool twice sends only one signal.
    if (held == value)
        return;
    // The value is stored before the signal is emitted, so a slot that reads the getter sees the
    // new value.
    held = value;
    (settings.*signal)(value);
}

} // namespace

void EditorSettings::SetTool(int tool)
{
    Change(*this, m_tool, tool, &EditorSettings::ToolChanged);
}

void EditorSettings::SetDrawingColour(COLORREF colour)
{
    Change(*this, m_drawingColour, colour, &EditorSettings::DrawingColourChanged);
}

void EditorSettings::SetBackgroundColour(COLORREF colour)
{
    Change(*this, m_backgroundColour, colour, &EditorSettings::BackgroundColourChanged);
}

void EditorSettings::SetPasteMode(int mode)
{
    Change(*this, m_pasteMode, mode, &EditorSettings::PasteModeChanged);
}

void EditorSettings::SetZoom(int zoom)
{
    // A zoom outside kMinZoom…kMaxZoom is ignored and sends no signal.
    if (zoom >= kMinZoom && zoom <= kMaxZoom)
        Change(*this, m_zoom, zoom, &EditorSettings::ZoomChanged);
}

void EditorSettings::SetTextMode(int mode)
{
    Change(*this, m_textMode, mode, &EditorSettings::TextModeChanged);
}
