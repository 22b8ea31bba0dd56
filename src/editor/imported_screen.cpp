/*
 * Imports a picture onto a screen by driving a DiscEditor without a window. A host that repaints
 * nothing and a one-picture clipboard take the place of the window and the system clipboard. The
 * editor pastes the picture as a bitmap, drops it, and its pixels become the result.
 */
#include "editor/imported_screen.h"

#include "editor/disc_editor.h"
#include "editor/editor_clipboard.h"
#include "editor/editor_host.h"
#include "editor/editor_settings.h"

#include <algorithm>

// A host with nothing to repaint; the select tool is its tool from the start.
class ScreenImporter::Host final : public EditorHost {
public:
    void ChooseSelectTool() override {}
    void CanvasChanged(const Rect&) override {}
    void CanvasResized(int, int) override {}
    void SelectionChanged() override {}
};

// A clipboard of this one picture, never the system's.
class ScreenImporter::Clipboard final : public EditorClipboard {
public:
    // The selection block is ignored; only the picture is kept, replacing any earlier one.
    void Put(const QImage& picture, const std::vector<std::uint8_t>*) override { m_picture = picture; }
    // No block is ever offered, so only a bitmap paste finds anything on this clipboard.
    std::optional<std::vector<std::uint8_t>> SelectionBlock() const override { return std::nullopt; }
    std::optional<QImage> Picture() const override { return m_picture; }

private:
    QImage m_picture;
};

QSize StandardCanvasSize()
{
    // Both sides are the canvas width at the default zoom.
    const int side = DiscGeometry(kDefaultZoom).CanvasWidth();
    return {side, side};
}

namespace {

// The select tool with the paste rule, at the zoom the screens are made at.
std::unique_ptr<EditorSettings> ImportSettings(int pasteMode, COLORREF background, int zoom)
{
    auto settings = std::make_unique<EditorSettings>();
    settings->SetTool(kToolSelect);
    settings->SetBackgroundColour(background);
    settings->SetPasteMode(pasteMode);
    // SetZoom ignores an out-of-range zoom, which leaves kDefaultZoom in place.
    settings->SetZoom(zoom);
    return settings;
}

} // namespace

// Members are built in their declared order, so the settings, host and clipboard exist before the
// editor that is handed references to them.
ScreenImporter::ScreenImporter(int pasteMode, COLORREF background, int zoom)
    : m_settings(ImportSettings(pasteMode, background, zoom)),
      m_host(std::make_unique<Host>()),
      m_clipboard(std::make_unique<Clipboard>()),
      m_editor(std::make_unique<DiscEditor>(*m_host, *m_settings))
{
    m_editor->SetClipboard(m_clipboard.get());
}

// Defined here, where Host and Clipboard are complete types, as their unique_ptr members need in
// order to delete them.
ScreenImporter::~ScreenImporter() = default;

ScreenLeds ScreenImporter::Imported(const QImage& fitted, const ScreenLeds& screen)
{
    // Each import loads the given screen first, so the result builds on `screen` and not on the
    // previous import's result.
    m_editor->SetScreenPixels(screen.data(), sizeof(screen));
    m_clipboard->Put(fitted, nullptr);
    // PasteBitmap reads the picture just put and floats it centred; DropSelection then lays it
    // onto the screen.
    m_editor->PasteBitmap();
    m_editor->DropSelection();
    ScreenLeds result;
    std::ranges::copy(m_editor->Pixels(), result.begin());
    return result;
}

ScreenLeds ImportedScreen(const QImage& fitted, const ScreenLeds& screen, int pasteMode, COLORREF background, int zoom)
{
    // A one-time importer; for many pictures, a single ScreenImporter keeps its editor between
    // them.
    return ScreenImporter(pasteMode, background, zoom).Imported(fitted, screen);
}
