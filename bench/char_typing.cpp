// Typing one character into the text tool's input line, end to end in the line (two rasterisations,
// the undo snapshot read back from the line's picture, the insertion and the caret), beside the
// rasterisation of one character alone; and making the text font, which looks for the size that
// keeps whole letters in the cell, beside a font made at the cell height as its em size.
#include "qt_bench_main.h"

#include "text/char_raster.h"
#include "text/input_line.h"
#include "text/input_line_host.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

namespace {

QFont BenchFont(int points)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return CreateTextFont(families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first(), points, 0);
}

class FontHost : public InputLineHost {
public:
    explicit FontHost(QFont font)
        : m_font(std::move(font))
    {
    }
    COLORREF DrawingColour() const override { return RGB(255, 0, 0); }
    COLORREF BackgroundColour() const override { return RGB(0, 0, 0); }
    bool Rasterize(int row, char16_t code, CharGlyph& glyph) override { return RasterizeChar(m_font, row, code, glyph); }
    void Redraw() override {}
    void CaretMoved() override {}
    void TextChanged() override {}
    void RefuseOutOfRange() override {}
    void RefuseUndrawable() override {}
    void PutOnClipboard(std::span<const std::uint8_t>, std::u16string_view) override {}
    std::optional<std::vector<std::uint8_t>> ClipboardRecords() const override { return std::nullopt; }
    std::optional<std::u16string> ClipboardText() const override { return std::nullopt; }

private:
    QFont m_font;
};

// One character rasterised at 12 points (16 pixels) and at the largest size, 48 points (64 pixels).
void BM_RasterizeChar(benchmark::State& state)
{
    const QFont font = BenchFont(static_cast<int>(state.range(0)));
    CharGlyph glyph;
    for (auto _ : state) {
        RasterizeChar(font, kInputCellFormat, u'W', glyph);
        benchmark::DoNotOptimize(glyph);
    }
}
BENCHMARK(BM_RasterizeChar)->Arg(12)->Arg(48)->Unit(benchmark::kMicrosecond);

// The text font made for a size in points, as a change of face, size or style in the dialog makes it.
void BM_CreateTextFont(benchmark::State& state)
{
    const QString face = BenchFont(12).family();
    for (auto _ : state) {
        const QFont font = CreateTextFont(face, static_cast<int>(state.range(0)), 0);
        benchmark::DoNotOptimize(font);
    }
}
BENCHMARK(BM_CreateTextFont)->Arg(12)->Arg(24)->Arg(48)->Unit(benchmark::kMicrosecond);

// The reference: a font made with the cell height as its em size and measured once.
void BM_FontAtCellHeight(benchmark::State& state)
{
    const QString face = BenchFont(12).family();
    for (auto _ : state) {
        QFont font(face);
        font.setStyleStrategy(QFont::NoAntialias);
        font.setPixelSize(PointsToPixels(static_cast<int>(state.range(0))).height);
        benchmark::DoNotOptimize(QFontMetrics(font).height());
    }
}
BENCHMARK(BM_FontAtCellHeight)->Arg(12)->Arg(24)->Arg(48)->Unit(benchmark::kMicrosecond);

// 'W' typed at 12 points at the end of a line that already holds the given number of characters;
// the typed character is taken away again outside the timing.
void BM_TypeCharIntoLine(benchmark::State& state)
{
    FontHost host(BenchFont(12));
    InputLine line(host);
    line.SetClientSize(600, 28);
    line.SetGlyphVAlign(0);
    const int before = static_cast<int>(state.range(0));
    for (int i = 0; i < before; ++i)
        line.OnChar(u'a', false);
    for (auto _ : state) {
        line.OnChar(u'W', false);
        state.PauseTiming();
        if (line.CharCount() != before + 1)
            state.SkipWithError("the character was not typed");
        line.DeleteRange(before, before + 1, false);
        line.MoveCaret(80, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypeCharIntoLine)->Arg(0)->Arg(20)->Arg(39)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
