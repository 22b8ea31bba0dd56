/*
 * Reads the text dialog's number fields. Blanks are trimmed and an optional sign is taken, then
 * every remaining unit must be an ASCII digit. ReadNumberField builds on ParseInteger and adds the
 * range check, giving either the value or a message that names the range.
 */
#include "text/text_fields.h"

#include <algorithm>

namespace {

bool IsBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t';
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::u16string Decimal(int value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace

std::optional<std::int64_t> ParseInteger(std::u16string_view text)
{
    text = Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Capping at 2^40 keeps value * 10 + 9 well inside int64 however many digits follow, and 2^40
    // lies far outside every field's range, so an over-long number still fails the range check.
    constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
    std::int64_t value = 0;
    for (const char16_t unit : text) {
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        value = std::min(value * 10 + (unit - u'0'), kSaturated);
    }
    return negative ? -value : value;
}

bool IsFieldBeingTyped(std::u16string_view text)
{
    text = Trimmed(text);
    return text.empty() || text == u"-" || text == u"+";
}

FieldReading ReadNumberField(std::u16string_view text, FieldRange range)
{
    const std::optional<std::int64_t> number = ParseInteger(text);
    if (number && *number >= range.min && *number <= range.max)
        return {static_cast<int>(*number), {}};
    // With kOffsetYRange, both "80" and "x" give "Please enter an integer between -70 and 70."
    return {std::nullopt, u"Please enter an integer between " + Decimal(range.min) + u" and " + Decimal(range.max) + u"."};
}
