// Any bytes as the clipboard block of character records pasted into the input line: whole records
// only are read, and they are taken in order while each can be drawn (1..512 columns, 1..70 rows, at
// most 1536 bytes of colour data) and still fits the line (40 characters, 512 pixels). The line
// keeps its characters side by side, and one undo empties it again while a redo brings it back.
#include "text/input_line.h"
#include "text/input_line_host.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

class PastingHost : public InputLineHost {
public:
    std::vector<std::uint8_t> block;

    COLORREF DrawingColour() const override { return RGB(255, 0, 0); }
    COLORREF BackgroundColour() const override { return RGB(0, 0, 0); }
    bool Rasterize(int, char16_t, CharGlyph&) override { return false; }
    void Redraw() override {}
    void CaretMoved() override {}
    void TextChanged() override {}
    void RefuseOutOfRange() override {}
    void RefuseUndrawable() override {}
    void PutOnClipboard(std::span<const std::uint8_t>, std::u16string_view) override {}
    std::optional<std::vector<std::uint8_t>> ClipboardRecords() const override { return block; }
    std::optional<std::u16string> ClipboardText() const override { return std::nullopt; }
};

struct Expected {
    int count = 0;
    std::array<CharEntry, kMaxLineChars> chars{};
};

Expected WhatFits(const std::uint8_t* data, std::size_t size)
{
    Expected expected;
    int width = 0;
    for (std::size_t i = 0; i < WholeRecords(size) && expected.count < kMaxLineChars; ++i) {
        CharGraphic record;
        std::memcpy(&record, data + i * kCharGraphicBytes, kCharGraphicBytes);
        const int w = record.width;
        if (!IsDrawableRecord(record, kMaxLineWidth, kMaxCellHeight) || width >= kMaxLineWidth ||
            width + w > kMaxLineWidth)
            break;
        expected.chars[static_cast<std::size_t>(expected.count++)] = {record.code, width, w};
        width += w;
    }
    return expected;
}

bool Holds(const InputLine& line, const Expected& expected)
{
    if (line.CharCount() != expected.count)
        return false;
    for (int i = 0; i < expected.count; ++i) {
        const CharEntry& got = line.Char(i);
        const CharEntry& want = expected.chars[static_cast<std::size_t>(i)];
        if (got.code != want.code || got.x != want.x || got.width != want.width)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PastingHost host;
    static InputLine line(host);
    line.Reset();
    line.SetClientSize(600, 76);
    host.block.assign(data, data + size);

    line.Paste(PasteKind::Graphics);
    const Expected expected = WhatFits(data, size);
    if (!Holds(line, expected) || line.TextWidth() > kMaxLineWidth)
        __builtin_trap();

    line.Undo();
    if (line.CharCount() != 0)
        __builtin_trap();
    line.Redo();
    if (!Holds(line, expected))
        __builtin_trap();
    return 0;
}
