#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// Writes the bytes to a temporary file beside the target and puts it in the target's place only
// when every byte and the close succeeded, so a failed write never destroys the previous file.
bool WriteFileSafely(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);
