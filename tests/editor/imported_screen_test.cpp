#include "editor/disc_dither.h"
#include "editor/imported_screen.h"

#include "editor/cell_lookup.h"
#include "editor/disc_editor.h"
#include "editor/disc_geometry.h"
#include "editor/editor_clipboard.h"
#include "editor/editor_host.h"
#include "editor/editor_settings.h"

#include "model/led_palette.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

ScreenLeds ScreenOf(COLORREF colour)
{
    ScreenLeds screen;
    screen.fill(colour);
    return screen;
}

QImage Filled(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A grey that rises from black at the left to white at the right across the standard canvas.
QImage GreyRamp()
{
    QImage picture(StandardCanvasSize(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int grey = x * 255 / (picture.width() - 1);
            picture.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return picture;
}

// Coloured grain over soft gradients: every LED colour and every level between.
QImage Grainy(QSize size, unsigned seed)
{
    QImage picture(size, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> grain(-60, 60);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const auto level = [&](int base) { return std::clamp(base + grain(random), 0, 255); };
            picture.setPixel(x, y, qRgb(level(x * 255 / size.width()), level(y * 255 / size.height()),
                                        level(255 - (x + y) * 255 / (size.width() + size.height()))));
        }
    }
    return picture;
}

double Brightness(COLORREF colour)
{
    return (GetRValue(colour) + GetGValue(colour) + GetBValue(colour)) / 3.0;
}

// Nothing shown, and a clipboard of one picture.
class PastingHost final : public EditorHost, public EditorClipboard {
public:
    void ChooseSelectTool() override {}
    void CanvasChanged(const Rect&) override {}
    void CanvasResized(int, int) override {}
    void SelectionChanged() override {}
    void Put(const QImage& picture, const std::vector<std::uint8_t>*) override { m_picture = picture; }
    std::optional<std::vector<std::uint8_t>> SelectionBlock() const override { return std::nullopt; }
    std::optional<QImage> Picture() const override { return m_picture; }

private:
    QImage m_picture;
};

// What the editor at `zoom` leaves on the screen when the picture is pasted and dropped where it
// lands.
ScreenLeds PastedAndDropped(const QImage& picture, const ScreenLeds& screen, int pasteMode, COLORREF background, int zoom)
{
    EditorSettings settings;
    settings.SetTool(kToolSelect);
    settings.SetDrawingColour(RGB(255, 255, 255));
    settings.SetBackgroundColour(background);
    settings.SetPasteMode(pasteMode);
    settings.SetZoom(zoom);
    PastingHost host;
    DiscEditor editor(host, settings);
    editor.SetClipboard(&host);
    editor.SetScreenPixels(screen.data(), sizeof(screen));
    host.Put(picture, nullptr);
    editor.PasteBitmap();
    editor.DropSelection();
    ScreenLeds result;
    std::ranges::copy(editor.Pixels(), result.begin());
    return result;
}

// Importing makes the screen without an editor; it must leave what the editor's own paste and
// drop leave, whatever the zoom, the picture's size and transparency, the paste rule and the
// screen it lands on. One importer makes all the screens of a zoom, as a build does.
TEST(ImportedScreen, LeavesWhatTheEditorsPasteAndDropLeave)
{
    QImage halfSeen = Grainy({300, 200}, 7).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < halfSeen.height(); ++y)
        for (int x = 0; x < halfSeen.width(); ++x)
            halfSeen.setPixel(x, y, (halfSeen.pixel(x, y) & 0x00FFFFFFu) | (static_cast<QRgb>(x * 255 / 299) << 24));
    ScreenLeds mixed;
    std::mt19937 random(5);
    for (COLORREF& led : mixed)
        led = random() % 5 == 0 ? RGB(7, 200, 90) : LedPalette[random() % LedPalette.size()];

    struct Case {
        const char* what;
        QImage picture;
        int pasteMode;
        COLORREF background;
    };
    const std::vector<Case> cases{
        {"small", Grainy({90, 60}, 1), kPasteOpaque, RGB(0, 0, 0)},
        {"wide", Grainy({800, 240}, 2), kPasteOpaque, RGB(0, 0, 0)},
        {"beyond the floating side", Grainy({1000, 900}, 3), kPasteOpaque, RGB(0, 0, 255)},
        {"one pixel", Grainy({1, 1}, 4), kPasteOpaque, RGB(0, 0, 0)},
        {"transparent paste", Grainy({400, 500}, 5), kPasteTransparent, kRed},
        {"transparent paste of black", Filled({200, 200}, Qt::black), kPasteTransparent, RGB(0, 0, 0)},
        {"half seen", halfSeen, kPasteOpaque, RGB(255, 255, 0)},
        {"none", QImage(), kPasteOpaque, RGB(0, 0, 0)},
    };
    for (const int zoom : {4, 8, 13, 20}) {
        ScreenImporter kept(kPasteOpaque, RGB(0, 0, 0), zoom);
        for (const Case& c : cases) {
            ScreenImporter own(c.pasteMode, c.background, zoom);
            ScreenImporter& importer = c.pasteMode == kPasteOpaque && c.background == RGB(0, 0, 0) ? kept : own;
            for (const ScreenLeds& screen : {ScreenOf(kGreen), mixed})
                ASSERT_TRUE(importer.Imported(c.picture, screen)
                            == PastedAndDropped(c.picture, screen, c.pasteMode, c.background, zoom))
                    << c.what << " at zoom " << zoom;
        }
    }
}

// A picture covers the LEDs whose sample points it holds, in its own colours reduced to the LEDs;
// the rest of the screen stays as it was, or a transparent paste leaves out its background colour.
TEST(ImportedScreen, LightsTheLedsUnderThePictureAndKeepsTheRest)
{
    const ScreenLeds small = ImportedScreen(Filled({100, 100}, QColor(200, 20, 30)), ScreenOf(kGreen));
    EXPECT_EQ(small[PixelNumber(31, 0)], kRed) << "the innermost ring lies under the picture";
    EXPECT_EQ(small[PixelNumber(0, 77)], kGreen) << "the outermost ring lies outside it";
    EXPECT_EQ(std::count(small.begin(), small.end(), kRed) + std::count(small.begin(), small.end(), kGreen),
              kScreenPixels);

    const ScreenLeds whole = ImportedScreen(Filled(StandardCanvasSize(), Qt::blue), ScreenOf(kGreen));
    EXPECT_EQ(std::count(whole.begin(), whole.end(), RGB(0, 0, 255)), kScreenPixels);

    const ScreenLeds leftOut =
        ImportedScreen(Filled(StandardCanvasSize(), Qt::red), ScreenOf(kGreen), kPasteTransparent, kRed);
    EXPECT_EQ(leftOut, ScreenOf(kGreen));
}

// Dithering paints the picture so that dropping it lights exactly the LEDs the error diffusion
// chose, at every zoom, and covers no LED the picture does not hold.
TEST(DiscDither, DroppingTheDitheredPictureLightsTheDiffusedLeds)
{
    for (const int zoom : {4, 8, 13, 20}) {
        const int side = 70 * zoom;
        const QImage fitted = Grainy({side * 3 / 4, side / 2}, static_cast<unsigned>(zoom));
        const auto leds = DitheredLeds(fitted, zoom);
        const QImage dithered = DitheredForDisc(fitted, zoom);
        ASSERT_EQ(dithered.size(), fitted.size());
        const ScreenLeds dropped = ImportedScreen(dithered, ScreenOf(RGB(1, 2, 3)), kPasteOpaque, 0, zoom);
        int covered = 0;
        for (int cell = 0; cell < kScreenPixels; ++cell) {
            const auto& led = leds[static_cast<std::size_t>(cell)];
            ASSERT_EQ(dropped[static_cast<std::size_t>(cell)], led.value_or(RGB(1, 2, 3)))
                << "zoom " << zoom << ", ring " << PixelRow(cell) << ", column " << PixelColumn(cell);
            covered += led.has_value();
        }
        EXPECT_GT(covered, kScreenPixels / 4) << "zoom " << zoom;
        EXPECT_LT(covered, kScreenPixels) << "zoom " << zoom;
    }
}

// The threshold's picture lights exactly what the picture itself lights, and shows it: the canvas
// pixels over the LEDs it covers are those LEDs' colours, but for the few that neighbouring LEDs
// read too; the picture as it came shows its own grain instead.
TEST(DiscThreshold, TheFloatingPictureShowsTheLedsDroppingItLights)
{
    constexpr COLORREF kUntouched = RGB(1, 2, 3);
    for (const int zoom : {4, 8, 20}) {
        const int side = 70 * zoom;
        // No larger than an import makes it.
        const QImage fitted = Grainy({std::min(side * 3 / 4, 800), side / 2}, static_cast<unsigned>(zoom));
        const QImage shown = ThresholdedForDisc(fitted, zoom);
        ASSERT_EQ(shown.size(), fitted.size());
        const ScreenLeds dropped = ImportedScreen(shown, ScreenOf(kUntouched), kPasteOpaque, 0, zoom);
        ASSERT_EQ(dropped, ImportedScreen(fitted, ScreenOf(kUntouched), kPasteOpaque, 0, zoom)) << "zoom " << zoom;

        const DiscGeometry geometry(zoom);
        const QPoint corner((side - fitted.width()) / 2, (side - fitted.height()) / 2);
        const auto unlike = [&](const QImage& picture) {
            int count = 0;
            int total = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const CellHits hits = CellsAtPoint(geometry, {corner.x() + x, corner.y() + y});
                    if (hits.count == 0)
                        continue;
                    const COLORREF led = dropped[static_cast<std::size_t>(PixelNumber(hits.cells[0].row, hits.cells[0].column))];
                    if (led == kUntouched)
                        continue;
                    const QRgb pixel = picture.pixel(x, y);
                    ++total;
                    count += ReducedToLeds(RGB(qRed(pixel), qGreen(pixel), qBlue(pixel))) != led;
                }
            }
            return static_cast<double>(count) / total;
        };
        EXPECT_LT(unlike(shown), 0.05) << "zoom " << zoom;
        EXPECT_GT(unlike(fitted), 0.3) << "zoom " << zoom;
    }
}

// A picture of one LED colour has no error to hand on: dithering lights what the threshold lights.
TEST(DiscDither, OneLedColourStaysAsTheThresholdMakesIt)
{
    const auto black = ScreenOf(0);
    for (const COLORREF led : LedPalette) {
        const QImage picture = Filled({300, 500}, QColor(GetRValue(led), GetGValue(led), GetBValue(led)));
        EXPECT_EQ(ImportedScreen(DitheredForDisc(picture, kDefaultZoom), black), ImportedScreen(picture, black))
            << "colour " << std::hex << led;
    }
}

// Over a grey ramp the LEDs of each stretch of the ramp keep its mean brightness when dithered,
// where the threshold turns the dark half black and the bright half white.
TEST(DiscDither, KeepsTheMeanOfAGreyRampWhereTheThresholdLosesIt)
{
    const QImage ramp = GreyRamp();
    const auto black = ScreenOf(0);
    const ScreenLeds thresholded = ImportedScreen(ramp, black);
    const ScreenLeds dithered = ImportedScreen(DitheredForDisc(ramp, kDefaultZoom), black);

    // LEDs grouped by the stretch of the ramp (an eighth of its width) their sample point lies in.
    constexpr int kStretches = 8;
    const DiscGeometry geometry(kDefaultZoom);
    std::array<double, kStretches> wanted{}, threshold{}, diffused{};
    std::array<int, kStretches> count{};
    for (int cell = 0; cell < kScreenPixels; ++cell) {
        const Point sample = geometry.Corners(PixelRow(cell), PixelColumn(cell)).Sample();
        const auto s = static_cast<std::size_t>(sample.x * kStretches / ramp.width());
        wanted[s] += qGray(ramp.pixel(sample.x, sample.y));
        threshold[s] += Brightness(thresholded[static_cast<std::size_t>(cell)]);
        diffused[s] += Brightness(dithered[static_cast<std::size_t>(cell)]);
        ++count[s];
    }
    double thresholdError = 0;
    double ditherError = 0;
    for (std::size_t s = 0; s < kStretches; ++s) {
        thresholdError += std::abs(threshold[s] - wanted[s]) / count[s] / kStretches;
        ditherError += std::abs(diffused[s] - wanted[s]) / count[s] / kStretches;
    }
    ::testing::Test::RecordProperty("threshold_mean_error", std::to_string(thresholdError));
    ::testing::Test::RecordProperty("dither_mean_error", std::to_string(ditherError));
    std::printf("mean brightness error of an eighth of the ramp: threshold %.2f, dithered %.2f\n", thresholdError,
                ditherError);
    EXPECT_GT(thresholdError, 50.0);
    EXPECT_LT(ditherError, 8.0);
}

} // namespace
