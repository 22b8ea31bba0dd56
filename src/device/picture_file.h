#pragma once

#include "model/screen_format.h"
#include "platform/colorref.h"
#include "platform/file_problem.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <span>
#include <vector>

// A picture file holds one screen as 8192 records of 4 bytes in pixel order (row 0, the outermost
// ring, first): a byte that is not read, then red, green and blue, each 0 or 255.
constexpr std::size_t kPictureRecordBytes = 4;
constexpr std::size_t kPictureBytes = kScreenPixels * kPictureRecordBytes;
// Files of these lengths are accepted; only their first 32768 bytes are used.
constexpr std::uintmax_t kPictureMinFileBytes = 1024;
constexpr std::uintmax_t kPictureMaxFileBytes = 65536;

static_assert(kPictureBytes == 32768);

using PictureRecords = std::array<std::uint8_t, kPictureBytes>;

// Reads a picture file of `length` bytes whole into `body`. False when the length is outside
// 1024..65536 (the body is left as it was) or fewer bytes arrive (the body is emptied).
bool ReadPictureBody(std::istream& file, std::uintmax_t length, std::vector<std::uint8_t>& body);

// The same for the file at `path`; the problem when it cannot be opened, its length is not that of
// a picture file, or it cannot be read whole.
FileProblem ReadPictureFile(const std::filesystem::path& path, std::vector<std::uint8_t>& body);

// Writes a screen's 8192 colours as a picture file through a temporary file beside the target, which
// replaces the target only when every byte is written. A problem when the colours are not a whole
// screen or the file could not be written; a failed write keeps the previous file.
FileProblem WritePictureFile(const std::filesystem::path& path, std::span<const COLORREF> colours);

PictureRecords EncodePictureRecords(std::span<const COLORREF, kScreenPixels> colours);

// The colours of a picture file's body as the editor takes them: black everywhere, then one pixel per
// whole record of the first 32768 bytes. Colours are taken as they stand, LED colours or not. An empty
// body changes nothing and gives false.
bool DecodePictureRecords(std::span<const std::uint8_t> body, std::span<COLORREF, kScreenPixels> pixels);
