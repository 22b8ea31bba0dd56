#pragma once

#include "platform/colorref.h"
#include "text/char_graphic.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the character input line needs of its window: the colours and the font of the moment, a
// repaint, the caret, the warning, the dialog that hears of every change, and the clipboard.
class InputLineHost {
public:
    virtual ~InputLineHost() = default;

    virtual COLORREF DrawingColour() const = 0;
    virtual COLORREF BackgroundColour() const = 0;
    // The glyph of one unit in the text font, for a cell format; false when the font has none.
    virtual bool Rasterize(int row, char16_t code, CharGlyph& glyph) = 0;

    virtual void Redraw() = 0;
    // The caret was placed anew (at the line's CaretPoint).
    virtual void CaretMoved() = 0;
    // The text changed: the dialog composes its picture again.
    virtual void TextChanged() = 0;
    // A typed character did not fit: the user is told, and typing goes on.
    virtual void RefuseOutOfRange() = 0;
    // A character that the font cannot draw on its own was typed, or left out of a paste: the user
    // is told once, and typing goes on.
    virtual void RefuseUndrawable() = 0;

    // Replaces the clipboard with character records and the same characters as text.
    virtual void PutOnClipboard(std::span<const std::uint8_t> records, std::u16string_view text) = 0;
    // The clipboard's block of character records, if it holds one.
    virtual std::optional<std::vector<std::uint8_t>> ClipboardRecords() const = 0;
    // The clipboard's text, if it holds text.
    virtual std::optional<std::u16string> ClipboardText() const = 0;
};
