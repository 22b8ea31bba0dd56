#include "editor/disc_dither.h"

#include "editor/canvas_cell_map.h"
#include "editor/disc_geometry.h"
#include "editor/disc_layout.h"
#include "editor/disc_mapping.h"
#include "editor/floating_content.h"
#include "model/led_palette.h"
#include "platform/opaque_picture.h"

#include <algorithm>
#include <cstddef>

namespace {

struct Colour {
    float red = 0;
    float green = 0;
    float blue = 0;
};

// Where the picture lies on the canvas when pasted in its middle, clipped to what a floating
// selection holds.
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Contains(Point p) const { return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height; }
};

Placement PlacementOf(const QImage& picture, const DiscGeometry& geometry)
{
    const int width = std::min(picture.width(), kFloatingSide);
    const int height = std::min(picture.height(), kFloatingSide);
    const int canvas = geometry.CanvasWidth();
    return {(canvas - width) / 2, (canvas - height) / 2, width, height};
}

} // namespace

// The disc at the zoom the picture is dropped at, with the cells under every canvas pixel.
struct DiscDitherer::Disc {
    explicit Disc(int zoom) : geometry(zoom), map(geometry, DiscLayout(geometry)) {}
    DiscGeometry geometry;
    CanvasCellMap map;
};

namespace {

using Disc = DiscDitherer::Disc;

// Calls visit(y, x0, x1, cell) for every run x0 <= x < x1 of picture row y that lies in a cell,
// with the first cell the canvas map finds there.
template <class Visit>
void ForEachCellRun(const CanvasCellMap& map, const Placement& place, Visit&& visit)
{
    for (int y = 0; y < place.height; ++y) {
        map.ForEachRun(place.top + y, place.left, place.left + place.width, [&](int x0, int x1, const CellHits& hits) {
            if (hits.count > 0)
                visit(y, x0 - place.left, x1 - place.left, PixelNumber(hits.cells[0].row, hits.cells[0].column));
        });
    }
}

Colour ColourOf(QRgb pixel)
{
    return {static_cast<float>(qRed(pixel)), static_cast<float>(qGreen(pixel)), static_cast<float>(qBlue(pixel))};
}

float Nearest(float channel)
{
    return channel >= 127.5f ? 255.0f : 0.0f;
}

// What a picture pixel that dropping the picture does not read holds in Dithering::readPixels.
constexpr COLORREF kNotRead = 0xFFFFFFFFu;

// The LEDs chosen and the picture pixels that dropping the picture reads, with the colours they
// were given so that it reads the LEDs' colours.
struct Dithering {
    std::array<std::optional<COLORREF>, kScreenPixels> leds{};
    // By y × width + x of the placed picture; kNotRead where dropping reads nothing.
    std::vector<COLORREF> readPixels;
};

// The winner of a cell's vote as dropping counts it: most pixels, the higher palette index on a tie.
COLORREF Winner(const std::array<int, LedPalette.size()>& votes)
{
    std::size_t winner = 0;
    for (std::size_t index = 1; index < votes.size(); ++index) {
        if (votes[index] >= votes[winner])
            winner = index;
    }
    return LedPalette[winner];
}

Dithering Dither(const QImage& picture, const Disc& disc)
{
    Dithering result;
    const DiscGeometry& geometry = disc.geometry;
    const Placement place = PlacementOf(picture, geometry);
    result.readPixels.assign(static_cast<std::size_t>(place.width) * static_cast<std::size_t>(place.height), kNotRead);

    // What each covered LED wants: the average of its cell's pixels, or its sample pixel when the
    // map gives the cell no pixel of the picture.
    std::vector<Colour> sums(kScreenPixels);
    std::vector<int> counts(kScreenPixels, 0);
    ForEachCellRun(disc.map, place, [&](int y, int x0, int x1, int cell) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        Colour& sum = sums[static_cast<std::size_t>(cell)];
        for (int x = x0; x < x1; ++x) {
            const Colour c = ColourOf(row[x]);
            sum.red += c.red;
            sum.green += c.green;
            sum.blue += c.blue;
        }
        counts[static_cast<std::size_t>(cell)] += x1 - x0;
    });
    std::vector<Colour> wanted(kScreenPixels);
    std::vector<bool> covered(kScreenPixels, false);
    for (int cell = 0; cell < kScreenPixels; ++cell) {
        const Point sample = geometry.Corners(PixelRow(cell), PixelColumn(cell)).Sample();
        if (!place.Contains(sample))
            continue;
        const auto i = static_cast<std::size_t>(cell);
        covered[i] = true;
        if (counts[i] > 0) {
            const auto n = static_cast<float>(counts[i]);
            wanted[i] = {sums[i].red / n, sums[i].green / n, sums[i].blue / n};
        } else {
            wanted[i] = ColourOf(picture.pixel(sample.x - place.left, sample.y - place.top));
        }
    }

    const auto spread = [&](int row, int column, const Colour& error, float share) {
        if (row >= kScreenRows)
            return;
        const auto i = static_cast<std::size_t>(PixelNumber(row, (column + kScreenColumns) % kScreenColumns));
        if (!covered[i])
            return;
        wanted[i].red += error.red * share;
        wanted[i].green += error.green * share;
        wanted[i].blue += error.blue * share;
    };
    // Dropping gives a small cell the colour of its midpoint and a larger one the vote of the nine
    // pixels around it, and neighbouring cells may read the same pixels. Each LED in turn takes the
    // nearest colour to what it wants for the pixels it reads that no LED before it has taken, and
    // lights what dropping will make of them; beyond the picture dropping reads black.
    for (int row = 0; row < kScreenRows; ++row) {
        const int step = row % 2 == 0 ? 1 : -1;
        for (int k = 0; k < kScreenColumns; ++k) {
            const int column = step > 0 ? k : kScreenColumns - 1 - k;
            const auto i = static_cast<std::size_t>(PixelNumber(row, column));
            if (!covered[i])
                continue;
            const Colour want = wanted[i];
            const COLORREF nearest = RGB(static_cast<std::uint8_t>(Nearest(want.red)),
                                         static_cast<std::uint8_t>(Nearest(want.green)),
                                         static_cast<std::uint8_t>(Nearest(want.blue)));
            const CellCorners corners = geometry.Corners(row, column);
            const int reach = ReadsItsMiddleOnly(corners) ? 0 : 1;
            const Point middle{corners.Sample().x - place.left, corners.Sample().y - place.top};
            std::array<int, LedPalette.size()> votes{};
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int x = middle.x + dx;
                    const int y = middle.y + dy;
                    if (x < 0 || y < 0 || x >= place.width || y >= place.height) {
                        ++votes[kPaletteBlack];
                        continue;
                    }
                    COLORREF& taken = result.readPixels[static_cast<std::size_t>(y * place.width + x)];
                    if (taken == kNotRead)
                        taken = nearest;
                    ++votes[static_cast<std::size_t>(PaletteIndex(taken))];
                }
            }
            const COLORREF led = Winner(votes);
            result.leds[i] = led;
            const Colour error{want.red - GetRValue(led), want.green - GetGValue(led), want.blue - GetBValue(led)};
            // Along the ring only as far as its last LED in walking order: the first has been set.
            if (k + 1 < kScreenColumns)
                spread(row, column + step, error, 7.0f / 16);
            spread(row + 1, column - step, error, 3.0f / 16);
            spread(row + 1, column, error, 5.0f / 16);
            spread(row + 1, column + step, error, 1.0f / 16);
        }
    }
    return result;
}

} // namespace

DiscDitherer::DiscDitherer(int zoom)
    : m_disc(std::make_unique<Disc>(zoom))
{
}

DiscDitherer::~DiscDitherer() = default;

int DiscDitherer::Zoom() const
{
    return m_disc->geometry.Zoom();
}

std::array<std::optional<COLORREF>, kScreenPixels> DiscDitherer::Leds(const QImage& fitted) const
{
    if (fitted.isNull())
        return {};
    return Dither(OverBlack(fitted), *m_disc).leds;
}

namespace {

// The picture opaque, every pixel reduced to the LEDs by the threshold.
QImage ReducedPicture(const QImage& fitted)
{
    QImage picture = OverBlack(fitted).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const COLORREF reduced = ReducedToLeds(RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
            row[x] = qRgb(GetRValue(reduced), GetGValue(reduced), GetBValue(reduced));
        }
    }
    return picture;
}

// Paints pixels x0 <= x < x1 of row y.
void PaintRun(QImage& picture, int y, int x0, int x1, COLORREF colour)
{
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    std::fill(row + x0, row + x1, qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
}

} // namespace

QImage DiscDitherer::ForDisc(const QImage& fitted) const
{
    if (fitted.isNull())
        return {};
    QImage picture = OverBlack(fitted).convertToFormat(QImage::Format_RGB32);
    const Disc& disc = *m_disc;
    const Dithering dithering = Dither(picture, disc);
    picture = ReducedPicture(picture);
    const Placement place = PlacementOf(picture, disc.geometry);
    ForEachCellRun(disc.map, place, [&](int y, int x0, int x1, int cell) {
        if (const auto& led = dithering.leds[static_cast<std::size_t>(cell)])
            PaintRun(picture, y, x0, x1, *led);
    });
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            if (const COLORREF read = dithering.readPixels[static_cast<std::size_t>(y * place.width + x)]; read != kNotRead)
                PaintRun(picture, y, x, x + 1, read);
        }
    }
    return picture;
}

std::array<std::optional<COLORREF>, kScreenPixels> DitheredLeds(const QImage& fitted, int zoom)
{
    return DiscDitherer(zoom).Leds(fitted);
}

QImage DitheredForDisc(const QImage& fitted, int zoom)
{
    return DiscDitherer(zoom).ForDisc(fitted);
}

QImage DiscDitherer::Thresholded(const QImage& fitted) const
{
    if (fitted.isNull())
        return {};
    QImage picture = ReducedPicture(fitted);
    const Disc& disc = *m_disc;
    const Placement place = PlacementOf(picture, disc.geometry);
    // Dropping gives each LED whose sample point lies on the picture the vote of the pixels it
    // reads there. A pixel that only its own LED reads, or none, may take that LED's colour without
    // changing any vote; one that other LEDs read too keeps its colour.
    std::array<std::optional<COLORREF>, kScreenPixels> leds{};
    constexpr int kNoReader = -1;
    constexpr int kSeveralReaders = -2;
    std::vector<int> reader(static_cast<std::size_t>(place.width) * static_cast<std::size_t>(place.height), kNoReader);
    for (int cell = 0; cell < kScreenPixels; ++cell) {
        const CellCorners corners = disc.geometry.Corners(PixelRow(cell), PixelColumn(cell));
        const Point sample = corners.Sample();
        if (!place.Contains(sample))
            continue;
        const int reach = ReadsItsMiddleOnly(corners) ? 0 : 1;
        std::array<int, LedPalette.size()> votes{};
        bool onPicture = true;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const Point at{sample.x + dx, sample.y + dy};
                if (!place.Contains(at)) {
                    onPicture = false;
                    continue;
                }
                const int x = at.x - place.left;
                const int y = at.y - place.top;
                int& read = reader[static_cast<std::size_t>(y * place.width + x)];
                read = read == kNoReader ? cell : kSeveralReaders;
                const QRgb pixel = picture.pixel(x, y);
                ++votes[static_cast<std::size_t>(PaletteIndex(RGB(qRed(pixel), qGreen(pixel), qBlue(pixel))))];
            }
        }
        // Beyond the picture dropping reads the background colour, unknown here.
        if (onPicture)
            leds[static_cast<std::size_t>(cell)] = Winner(votes);
    }
    ForEachCellRun(disc.map, place, [&](int y, int x0, int x1, int cell) {
        const auto& led = leds[static_cast<std::size_t>(cell)];
        if (!led)
            return;
        for (int x = x0; x < x1; ++x) {
            const int read = reader[static_cast<std::size_t>(y * place.width + x)];
            if (read == kNoReader || read == cell)
                PaintRun(picture, y, x, x + 1, *led);
        }
    });
    return picture;
}

QImage ThresholdedForDisc(const QImage& fitted, int zoom)
{
    return DiscDitherer(zoom).Thresholded(fitted);
}
