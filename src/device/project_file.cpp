/*
 * Reads a project file into a zero-filled image buffer. It accepts the file only when its length
 * fits, the bytes read cover the image length of its screen count, and its first screen offsets
 * match the header template.
 */
#include "device/project_file.h"

#include "device/input_file.h"

#include <algorithm>

namespace {

// Bytes 16..39 of the header: the offsets of screens 0..11.
constexpr std::size_t kCheckedOffsetBytes = 24;

bool HasProjectFormat(const ImageBuffer& image, std::size_t length)
{
    const int count = image[kScreenCountByte];
    if (count > kMaxScreens || length < ImageLength(count))
        return false;
    const auto* offsets = image.data() + kOffsetTableByte;
    return std::equal(offsets, offsets + kCheckedOffsetBytes, kImageHeaderTemplate.data() + kOffsetTableByte);
}

} // namespace

ProjectFileError ReadProjectImage(std::istream& file, std::uintmax_t length, ImageBuffer& image)
{
    // Zero-filling first means bytes past `length` never keep an earlier image's content.
    image.fill(0);
    if (length < kImageHeaderBytes || length > kImageBufferBytes)
        return ProjectFileError::Length;
    const auto size = static_cast<std::size_t>(length);
    if (ReadBytes(file, std::span(image.data(), size)) != size)
        return ProjectFileError::Read;
    return HasProjectFormat(image, size) ? ProjectFileError::None : ProjectFileError::Format;
}
