/*
 * Writes numbers as decimal text, and compares names case-insensitively for A to Z only; every
 * other unit must match exactly.
 */
#include "platform/profile_names.h"

#include <algorithm>
#include <charconv>

std::u16string ProfileDecimal(long long value)
{
    // Room for the 20 characters of the most negative 64-bit value.
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return std::u16string(digits, end);
}

char16_t FoldProfileCase(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameProfileName(std::u16string_view a, std::u16string_view b)
{
    return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return FoldProfileCase(x) == FoldProfileCase(y); });
}
