#pragma once

#include <string>
#include <string_view>

// How names and numbers are written in a settings file: numbers in decimal digits, and section and
// key names compared without regard to ASCII case, as the Windows profile calls compare them.
std::u16string ProfileDecimal(long long value);

char16_t FoldProfileCase(char16_t c);

bool SameProfileName(std::u16string_view a, std::u16string_view b);
