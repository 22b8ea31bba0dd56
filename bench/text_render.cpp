// The text tool's picture. RenderText of a full line (40 characters, 512 pixels, hollow and
// inverse), and one character typed end to end: rasterised in the text font, inserted into the
// line, the text picture composed, laid over the editor's screen with the canvas at zoom 8
// re-rendered where it changed, and the screen handed to the list, whose thumbnail is drawn again.
// The same letter is also typed into the text dialog of an editor frame, through the character
// input window's character handler: the path a key takes once Qt has delivered it. Beside them,
// the editor's full canvas render at zoom 8.

#include "app/vanecraft_app.h"
#include "frame/palette.h"
#include "text/char_raster.h"
#include "text/input_fit.h"
#include "text/input_line.h"
#include "text/input_line_host.h"
#include "text/text_picture.h"
#include "ui/editor/make_cbmp_wnd.h"
#include "ui/text/input_text_dlg.h"

#include "editor_bench.h"
#include "qt_bench_main.h"

#include <QApplication>
#include <QFontDatabase>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr COLORREF kDrawing = LedPalette[1];
constexpr COLORREF kBackground = LedPalette[0];

// A window for the line: glyphs from a function, every change of the text passed on.
class BenchLineHost : public InputLineHost {
public:
    std::function<bool(char16_t, CharGlyph&)> rasterize;
    std::function<void()> textChanged;

    COLORREF DrawingColour() const override { return kDrawing; }
    COLORREF BackgroundColour() const override { return kBackground; }
    bool Rasterize(int, char16_t code, CharGlyph& glyph) override { return rasterize(code, glyph); }
    void Redraw() override {}
    void CaretMoved() override {}
    void TextChanged() override
    {
        if (textChanged)
            textChanged();
    }
    void RefuseOutOfRange() override {}
    void RefuseUndrawable() override {}
    void PutOnClipboard(std::span<const std::uint8_t>, std::u16string_view) override {}
    std::optional<std::vector<std::uint8_t>> ClipboardRecords() const override { return std::nullopt; }
    std::optional<std::u16string> ClipboardText() const override { return std::nullopt; }
};

// A line sized as the dialog sizes it for a font `pixelHeight` pixels high, characters at the top
// of their cells.
void SizeForFont(InputLine& line, int pixelHeight)
{
    line.SetClientSize(600, InputHeightForFont(pixelHeight));
    line.SetGlyphVAlign(0);
}

// 40 made-up glyphs 32 rows high, 13 and 12 pixels wide so that the line is 512 pixels, about
// two fifths of each ink as letters are.
void BM_RenderTextFullLine(benchmark::State& state)
{
    BenchLineHost host;
    host.rasterize = [](char16_t code, CharGlyph& glyph) {
        const int width = code % 5 == 0 ? 12 : 13;
        Surface ink(width, 32, RGB(255, 255, 255));
        for (int y = 2; y < 30; ++y)
            for (int x = 1; x < width - 1; ++x)
                if ((x * 7 + y * 3 + code) % 5 < 2)
                    ink.SetPixel(x, y, RGB(0, 0, 0));
        glyph = CharGlyph{};
        GlyphFromInk(ink, ink.Bounds(), glyph);
        return true;
    };
    InputLine line(host);
    SizeForFont(line, 32);
    for (int i = 0; i < 40; ++i)
        line.OnChar(static_cast<char16_t>(u'A' + i), false);
    if (line.CharCount() != 40 || line.TextWidth() != 512) {
        state.SkipWithError("the line is not 40 characters of 512 pixels");
        return;
    }
    TextComposer composer;
    TextSettings settings;
    settings.hollow = true;
    settings.inverse = true;
    for (auto _ : state) {
        composer.RenderText(line, settings, kDrawing, kBackground);
        benchmark::DoNotOptimize(composer.Output().Pixels().data());
        benchmark::ClobberMemory();
    }
}

QString BenchFontFamily()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
}

// Letters typed into a line in DejaVu Sans at 24 points (the dialog's default size); every 20
// characters the line is emptied, untimed, so that the text keeps its length.
void BM_TypeCharEndToEnd(benchmark::State& state)
{
    const QFont font = CreateTextFont(BenchFontFamily(), 24, 0);

    EditorBench bench(8);
    bench.editor.TakeSnapshot();
    TextComposer composer;
    const TextSettings settings;
    BenchLineHost host;
    InputLine line(host);
    host.rasterize = [&](char16_t code, CharGlyph& glyph) { return RasterizeChar(font, kInputCellFormat, code, glyph); };
    host.textChanged = [&] {
        composer.RenderText(line, settings, kDrawing, kBackground);
        bench.editor.OnTextReady(composer.Output());
    };
    SizeForFont(line, PointsToPixels(24).height);
    int typed = 0;
    for (auto _ : state) {
        if (typed == 20) {
            state.PauseTiming();
            line.Reset();
            typed = 0;
            state.ResumeTiming();
        }
        line.OnChar(static_cast<char16_t>(u'a' + typed++), false);
        benchmark::DoNotOptimize(bench.editor.Canvas().Pixels().data());
    }
    if (line.CharCount() != typed)
        state.SkipWithError("a letter was refused");
}

// The frame with its text dialog at zoom 8 beside a list of one screen whose thumbnail is drawn
// again at every change; the text tool chosen, letters typed as above.
void BM_TypeCharInDialog(benchmark::State& state)
{
    CVanecraftApp app;
    app.m_strSysFont = BenchFontFamily().toStdU16String();
    app.m_editorSettings.SetDrawingColour(kDrawing);
    app.m_editorSettings.SetBackgroundColour(kBackground);
    Project project;
    ThumbnailWindow window{project};
    ScreenList list{window, project};
    CMakeCBmpWnd frame(app.m_editorSettings);
    list.OnInitialUpdate();
    frame.SetProject(&project);
    frame.OnCommand(kCmdToolText);
    auto& dialog = dynamic_cast<CInputTextDlg&>(*frame.TextDialog());
    CInputChrWnd& input = dialog.InputWindow();
    int typed = 0;
    for (auto _ : state) {
        if (typed == 20) {
            state.PauseTiming();
            input.Reset();
            typed = 0;
            state.ResumeTiming();
        }
        input.OnChar(static_cast<char16_t>(u'a' + typed++));
        benchmark::DoNotOptimize(frame.View().Editor().Canvas().Pixels().data());
    }
    if (input.Line().CharCount() != typed)
        state.SkipWithError("a letter was refused");
}

} // namespace

BENCHMARK(BM_RenderTextFullLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharEndToEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharInDialog)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRender)->Arg(8)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
