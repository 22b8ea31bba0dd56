#pragma once

#include "platform/surface.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The clipboard format that carries a selection of the square grid between screens: the width and
// the height in cells as signed 32-bit numbers, then the cells' colours (0x00BBGGRR) row by row from
// the top, every number little-endian.
inline constexpr char kSelectionBlockFormat[] = "TOVIBinaryBmpC";
constexpr std::size_t kSelectionBlockHeaderBytes = 8;

// The block of a selection's content: exactly 8 + 4 × width × height bytes.
std::vector<std::uint8_t> EncodeSelectionBlock(const Surface& cells);

// The content a block carries, or nothing when it cannot be a selection: a width or a height below 1
// or beyond what the floating content holds, or fewer bytes than its width and height claim. Bytes
// beyond the colours are ignored, as blocks handed between programs may be rounded up in size.
std::optional<Surface> DecodeSelectionBlock(std::span<const std::uint8_t> block);
