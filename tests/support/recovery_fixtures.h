#pragma once

#include "device/recovery_file.h"
#include "device/device_image.h"
#include "model/ccbmp_data.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The bytes of a project of `count` screens whose packed pixels follow a pattern of `seed`.
inline std::vector<std::uint8_t> PatternProject(int count, bool counterClockwise, int seed = 1)
{
    CCBmpData screens;
    screens.SetCount(count);
    for (int i = 0; i < count; ++i)
        for (int b = 0; b < 3072; ++b)
            screens.Screen(i)[b] = static_cast<std::uint8_t>((b * 7 + i * 13 + seed * 29) % 251);
    const auto image = std::make_unique<ImageBuffer>();
    const int length = BuildDeviceImage(*image, screens, counterClockwise);
    return {image->begin(), image->begin() + length};
}

// The copies (*.recovery) lying in a folder, its subfolders not included.
inline std::vector<std::filesystem::path> CopiesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> copies;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".recovery")
            copies.push_back(entry.path());
    return copies;
}

// Every file name in a folder, sorted.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
