#include "editor/imported_screen.h"

#include "editor/disc_editor.h"
#include "editor/editor_clipboard.h"
#include "editor/editor_host.h"

#include <algorithm>

// A host that holds the select tool and the paste rule, with nothing to repaint.
class ScreenImporter::Host final : public EditorHost {
public:
    Host(int pasteMode, COLORREF background) : m_pasteMode(pasteMode), m_background(background) {}
    int Tool() const override { return kToolSelect; }
    COLORREF DrawingColour() const override { return RGB(255, 255, 255); }
    COLORREF BackgroundColour() const override { return m_background; }
    int PasteMode() const override { return m_pasteMode; }
    void ChooseSelectTool() override {}
    void CanvasChanged(const Rect&) override {}
    void CanvasResized(int, int) override {}
    void SelectionChanged() override {}

private:
    int m_pasteMode;
    COLORREF m_background;
};

// A clipboard of this one picture, never the system's.
class ScreenImporter::Clipboard final : public EditorClipboard {
public:
    void Put(const QImage& picture, const std::vector<std::uint8_t>*) override { m_picture = picture; }
    std::optional<std::vector<std::uint8_t>> SelectionBlock() const override { return std::nullopt; }
    std::optional<QImage> Picture() const override { return m_picture; }

private:
    QImage m_picture;
};

QSize StandardCanvasSize()
{
    const int side = DiscGeometry(kDefaultZoom).CanvasWidth();
    return {side, side};
}

ScreenImporter::ScreenImporter(int pasteMode, COLORREF background, int zoom)
    : m_host(std::make_unique<Host>(pasteMode, background)),
      m_clipboard(std::make_unique<Clipboard>()),
      m_editor(std::make_unique<DiscEditor>(*m_host))
{
    m_editor->SetClipboard(m_clipboard.get());
    m_editor->SetZoom(zoom, false);
}

ScreenImporter::~ScreenImporter() = default;

ScreenLeds ScreenImporter::Imported(const QImage& fitted, const ScreenLeds& screen)
{
    m_editor->SetScreenPixels(screen.data(), sizeof(screen));
    m_clipboard->Put(fitted, nullptr);
    m_editor->PasteBitmap();
    m_editor->DropSelection();
    ScreenLeds result;
    std::ranges::copy(m_editor->Pixels(), result.begin());
    return result;
}

ScreenLeds ImportedScreen(const QImage& fitted, const ScreenLeds& screen, int pasteMode, COLORREF background, int zoom)
{
    return ScreenImporter(pasteMode, background, zoom).Imported(fitted, screen);
}
