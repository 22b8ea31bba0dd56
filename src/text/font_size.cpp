/*
 * Builds the size list at compile time by stepping from 8 with NextSize, and reads a typed size as
 * a clamped integer.
 */
#include "text/font_size.h"

#include "text/text_fields.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>

namespace {

constexpr int kSizeListEnd = 46;

constexpr int NextSize(int size)
{
    if (size < 10)
        return size + 1;
    if (size < 20)
        return size + 2;
    if (size < 40)
        return size + 4;
    return size + 6;
}

constexpr std::size_t SizeCount()
{
    std::size_t count = 0;
    for (int size = 8; size <= kSizeListEnd; size = NextSize(size))
        ++count;
    return count;
}

// SizeCount runs the same steps first to size the array, giving 14 sizes: 8, 9, 10, 12 … 18, 20 …
// 36, 40, 46. The step after 46 would give 52, which passes kSizeListEnd.
constexpr auto kSizes = [] {
    std::array<int, SizeCount()> sizes{};
    int size = 8;
    for (int& entry : sizes) {
        entry = size;
        size = NextSize(size);
    }
    return sizes;
}();

} // namespace

std::span<const int> FontSizeList()
{
    return kSizes;
}

int ReadSizeField(std::u16string_view text)
{
    const std::optional<std::int64_t> number = ParseInteger(text);
    // A number beyond int is held to its range; for example, 99999999999 gives INT_MAX. When
    // ParseInteger gives no value, the result is 0.
    return number ? static_cast<int>(std::clamp<std::int64_t>(*number, INT_MIN, INT_MAX)) : 0;
}
