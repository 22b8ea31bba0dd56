// Any bytes as a project file: either refused, or read within the image buffer and loaded into the
// screen set; a file that was accepted builds back into the same screen blocks.
#include "device/device_image.h"
#include "device/project_file.h"
#include "model/ccbmp_data.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto* const image = new ImageBuffer;
    static auto* const rebuilt = new ImageBuffer;
    static auto* const screens = new CCBmpData;

    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    if (ReadProjectImage(file, size, *image) != ProjectFileError::None)
        return 0;

    const int count = LoadDeviceImage(*screens, *image);
    BuildDeviceImage(*rebuilt, *screens, ImageTurnsCounterClockwise(*image));
    const auto blocks = static_cast<std::ptrdiff_t>(ImageLength(count));
    if (!std::equal(image->begin() + kImageHeaderBytes, image->begin() + blocks, rebuilt->begin() + kImageHeaderBytes))
        __builtin_trap();
    return 0;
}
