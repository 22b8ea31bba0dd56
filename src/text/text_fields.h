#pragma once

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

// A number field read back: its value, or the message that tells the user why it cannot be taken.
struct FieldReading {
    std::optional<int> value;
    std::u16string message;
};

// Reads a whole field as a decimal integer (blanks around it and a sign allowed) inside the range;
// other text, or a number outside the range, gives the message instead.
FieldReading ReadNumberField(std::u16string_view text, FieldRange range);
