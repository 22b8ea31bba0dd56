#include "text/font_size.h"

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
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}
