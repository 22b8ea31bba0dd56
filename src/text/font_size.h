#pragma once

#include <span>
#include <string_view>

// The point sizes the text dialog offers, and the range a typed size is held to.
constexpr int kMinTextSize = 6;
constexpr int kMaxTextSize = 48;

// The sizes of the size list: from 8, in steps of 1 below 10, 2 below 20, 4 below 40 and 6 below
// 60, up to 46: 8, 9, 10, 12, … 36, 40, 46.
std::span<const int> FontSizeList();

// The number a size field holds: the whole text as an integer (blanks around it and a sign
// allowed), held to the range of int; 0 for a field that is not a number, such as "12abc".
int ReadSizeField(std::u16string_view text);

// A size held to 6 … 48.
constexpr int ClampFontSize(int size)
{
    return size < kMinTextSize ? kMinTextSize : (size > kMaxTextSize ? kMaxTextSize : size);
}
