#pragma once

#include "model/led_palette.h"
#include "platform/surface.h"
#include "text/input_line.h"
#include "text/input_line_host.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A window for the input line with a font of made-up glyphs: 'M' is 64 pixels wide, 'i' 5, a
// zero-width space, a combining acute accent and the halves of surrogate pairs have no advance,
// every other unit 10; each glyph is 12 rows of ink with a blank
// right-most column. It counts what the line asks of it and holds a clipboard of its own.
class FakeLineHost : public InputLineHost {
public:
    COLORREF drawing = LedPalette[kPaletteRed];
    COLORREF background = LedPalette[kPaletteBlack];
    int redraws = 0;
    int caretMoves = 0;
    int changes = 0;
    int refusals = 0;
    int undrawable = 0;
    int rasterized = 0;
    std::optional<std::vector<std::uint8_t>> records;
    std::optional<std::u16string> text;

    static int WidthOf(char16_t code)
    {
        if (code == u'M')
            return 64;
        if (code == u'i')
            return 5;
        const bool noAdvance = code == 0x200B || code == 0x0301 || (code >= 0xD800 && code <= 0xDFFF);
        return noAdvance ? 0 : 10;
    }

    COLORREF DrawingColour() const override { return drawing; }
    COLORREF BackgroundColour() const override { return background; }
    bool Rasterize(int, char16_t code, CharGlyph& glyph) override
    {
        ++rasterized;
        const int width = WidthOf(code);
        if (width == 0)
            return false;
        Surface ink(width, 12, RGB(0, 0, 0));
        ink.FillRect({width - 1, 0, width, 12}, RGB(255, 255, 255));
        glyph = CharGlyph{};
        GlyphFromInk(ink, ink.Bounds(), glyph);
        return true;
    }
    void Redraw() override { ++redraws; }
    void CaretMoved() override { ++caretMoves; }
    void TextChanged() override { ++changes; }
    void RefuseOutOfRange() override { ++refusals; }
    void RefuseUndrawable() override { ++undrawable; }
    void PutOnClipboard(std::span<const std::uint8_t> block, std::u16string_view units) override
    {
        records.emplace(block.begin(), block.end());
        text.emplace(units);
    }
    std::optional<std::vector<std::uint8_t>> ClipboardRecords() const override { return records; }
    std::optional<std::u16string> ClipboardText() const override { return text; }
};

// A line in a window of the text dialog's size for a 64-pixel font, top-aligned as the dialog uses
// it.
struct LineFixture {
    FakeLineHost host;
    std::unique_ptr<InputLine> line = std::make_unique<InputLine>(host);

    LineFixture()
    {
        line->SetClientSize(600, 76);
        line->SetGlyphVAlign(0);
    }

    void Type(std::u16string_view units)
    {
        for (const char16_t unit : units)
            line->OnChar(unit, false);
    }

    std::u16string Codes() const
    {
        std::u16string codes;
        for (int i = 0; i < line->CharCount(); ++i)
            codes.push_back(line->Char(i).code);
        return codes;
    }
};
