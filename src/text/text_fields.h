#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number fields of the text dialog and the ranges they are read in.
struct FieldRange {
    int min;
    int max;
};

constexpr FieldRange kSpacingRange{-10, 96};
constexpr FieldRange kOffsetXRange{-256, 256};
constexpr FieldRange kOffsetYRange{-70, 70};

// How strictly a number field is read: as a value to use, or as the user types it.
enum class FieldCheck { Whole, WhileTyping };

// A number field read back: its value, or the message that tells the user why it cannot be taken.
struct FieldReading {
    std::optional<int> value;
    std::u16string message;
};

// The whole text as a decimal integer, blanks around it and a sign allowed; a number too long to
// hold saturates far outside every field's range. Nothing for any other text.
std::optional<std::int64_t> ParseInteger(std::u16string_view text);

// Whether a field is still being typed: empty, or a lone sign, blanks aside. Such a field is no
// number yet, and no mistake either until its value is used.
bool IsFieldBeingTyped(std::u16string_view text);

// Reads a whole field as a decimal integer (blanks around it and a sign allowed) inside the range;
// other text, or a number outside the range, gives the message instead.
FieldReading ReadNumberField(std::u16string_view text, FieldRange range);
