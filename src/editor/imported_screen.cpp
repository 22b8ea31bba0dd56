#include "editor/imported_screen.h"

#include "editor/disc_editor.h"
#include "editor/editor_clipboard.h"
#include "editor/editor_host.h"

#include <algorithm>

namespace {

// A host that holds the select tool and the paste rule, with nothing to repaint.
class ImportHost final : public EditorHost {
public:
    ImportHost(int pasteMode, COLORREF background) : m_pasteMode(pasteMode), m_background(background) {}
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
class OnePicture final : public EditorClipboard {
public:
    explicit OnePicture(const QImage& picture) : m_picture(picture) {}
    void Put(const QImage& picture, const std::vector<std::uint8_t>*) override { m_picture = picture; }
    std::optional<std::vector<std::uint8_t>> SelectionBlock() const override { return std::nullopt; }
    std::optional<QImage> Picture() const override { return m_picture; }

private:
    QImage m_picture;
};

} // namespace

QSize StandardCanvasSize()
{
    const int side = DiscGeometry(kDefaultZoom).CanvasWidth();
    return {side, side};
}

ScreenLeds ImportedScreen(const QImage& fitted, const ScreenLeds& screen, int pasteMode, COLORREF background, int zoom)
{
    ImportHost host(pasteMode, background);
    OnePicture clipboard(fitted);
    DiscEditor editor(host);
    editor.SetClipboard(&clipboard);
    editor.SetZoom(zoom, false);
    editor.SetScreenPixels(screen.data(), sizeof(screen));
    editor.PasteBitmap();
    editor.DropSelection();
    ScreenLeds result;
    std::ranges::copy(editor.Pixels(), result.begin());
    return result;
}
