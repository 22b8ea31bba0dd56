#pragma once

#include "text/char_graphic.h"

#include <QFont>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// The pixel size of the text font for a size in points.
struct FontPixels {
    int width = 0;
    int height = 0;

    friend bool operator==(const FontPixels&, const FontPixels&) = default;
};

// Height = points × pixels per inch / 72 rounded to nearest, then down to an even number, at
// least 2; width = height / 2.
FontPixels PointsToPixels(int points, int pixelsPerInch);
// The same at the screen's resolution.
FontPixels PointsToPixels(int points);

// The screen's resolution as the text font takes it: read the first time it is needed and kept
// for the rest of the run, so that text typed later matches what was typed before whatever the
// screen does meanwhile.
class ScreenResolution {
public:
    explicit ScreenResolution(std::function<int()> read)
        : m_read(std::move(read))
    {
    }

    int PixelsPerInch();

private:
    std::function<int()> m_read;
    std::optional<int> m_pixelsPerInch;
};

// The run's resolution: the primary screen's logical pixels per inch; 96 without a screen.
int ScreenPixelsPerInch();

// Style bits of the text font.
enum TextFontStyle : int {
    kTextFontBold = 1,
    kTextFontItalic = 2,
};

// The text font: the face (an empty name gives the default face), bold and italic by the style
// bits, drawn without antialiasing so its ink is black on white with no grey, and fully hinted so
// every size gives the same crisp pixels on every run. The size in points gives the cell height
// (PointsToPixels), the whole letter from the top of the ascent to the bottom of the descent: the
// font is the largest whose ascent and descent fill at most that height and whose descenders,
// capitals and Chinese characters keep all their ink inside it.
QFont CreateTextFont(const QString& face, int points, int style);

// The glyph of one UTF-16 unit in the font, for the cell format of `row`: drawn black on white at
// the origin of a picture four cells wide and high, measured by its advance and the font's height,
// and cropped to the cell. Fails, writing nothing, for half of a surrogate pair and for a unit
// without an advance in the font.
bool RasterizeChar(const QFont& font, int row, char16_t code, CharGlyph& glyph);
