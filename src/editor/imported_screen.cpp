#include "editor/imported_screen.h"

#include "editor/disc_mapping.h"
#include "editor/floating_content.h"
#include "platform/surface_copy.h"

QSize StandardCanvasSize()
{
    const int side = DiscGeometry(kDefaultZoom).CanvasWidth();
    return {side, side};
}

ScreenImporter::ScreenImporter(int pasteMode, COLORREF background, int zoom)
    : m_geometry(zoom),
      m_pasteMode(pasteMode),
      m_background(background)
{
}

// The editor's paste floats the picture, reduced to the LEDs, in the middle of the canvas over the
// background colour; dropping it lays that canvas onto the LEDs inside the picture's rectangle.
ScreenLeds ScreenImporter::Imported(const QImage& fitted, const ScreenLeds& screen)
{
    ScreenLeds result = screen;
    if (fitted.isNull())
        return result;
    FloatingFromPicture(fitted, m_content);
    const int side = m_geometry.CanvasWidth();
    const Point corner{(side - m_content.Width()) / 2, (side - m_content.Height()) / 2};
    m_canvas.Reset(side, side, m_background);
    BlockCopy(m_canvas, corner, m_content, m_content.Bounds());
    const Rect pasted{corner.x, corner.y, corner.x + m_content.Width(), corner.y + m_content.Height()};
    BitmapToDisc(m_geometry, m_canvas, pasted, PasteRule{m_pasteMode, m_background}, result);
    return result;
}

ScreenLeds ImportedScreen(const QImage& fitted, const ScreenLeds& screen, int pasteMode, COLORREF background, int zoom)
{
    return ScreenImporter(pasteMode, background, zoom).Imported(fitted, screen);
}
