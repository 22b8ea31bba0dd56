// Any bytes as a picture file: either refused, or read whole and decoded into exactly one colour per
// whole record of its first 32768 bytes, black after them.
#include "device/picture_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::uint8_t> body;
    if (!ReadPictureBody(file, size, body))
        return 0;

    std::array<COLORREF, kScreenPixels> pixels;
    if (!DecodePictureRecords(body, pixels))
        __builtin_trap();
    const std::size_t records = std::min(size, kPictureBytes) / kPictureRecordBytes;
    for (std::size_t n = 0; n < pixels.size(); ++n) {
        const std::uint8_t* record = data + n * kPictureRecordBytes;
        const COLORREF expected = n < records ? RGB(record[1], record[2], record[3]) : 0;
        if (pixels[n] != expected)
            __builtin_trap();
    }
    return 0;
}
