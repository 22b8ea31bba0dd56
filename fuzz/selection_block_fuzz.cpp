// Any bytes as the clipboard block of a selection: accepted exactly when its width and height are
// 1..800 and the colours they claim are all there, and then read as those colours, which encode
// back to the block's first 8 + 4 × width × height bytes.
#include "editor/floating_content.h"
#include "editor/selection_block.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto cells = DecodeSelectionBlock({data, size});

    std::int32_t width = 0;
    std::int32_t height = 0;
    if (size >= kSelectionBlockHeaderBytes) {
        std::memcpy(&width, data, 4);
        std::memcpy(&height, data + 4, 4);
    }
    const bool sizeFits = width >= 1 && height >= 1 && width <= kFloatingSide && height <= kFloatingSide;
    const bool whole = sizeFits && size - kSelectionBlockHeaderBytes >= 4 * std::size_t(width) * std::size_t(height);
    if (cells.has_value() != whole)
        __builtin_trap();
    if (!cells)
        return 0;

    if (cells->Width() != width || cells->Height() != height)
        __builtin_trap();
    const auto encoded = EncodeSelectionBlock(*cells);
    if (encoded.size() > size || !std::equal(encoded.begin(), encoded.end(), data))
        __builtin_trap();
    return 0;
}
