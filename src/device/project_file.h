#pragma once

#include "device/device_image.h"

#include <cstdint>
#include <istream>

// Why a project file was not opened.
enum class ProjectFileError {
    None,
    Open,   // the file cannot be opened for reading: the user is not told
    Length, // shorter than a header or longer than the image buffer
    Read,   // fewer bytes arrived than the file is long
    Format, // more than 21 screens, too short for its screens, or wrong screen offsets
};

// Reads a project file of `length` bytes into the image, which is zero-filled first, and checks
// it. Only the offsets of screens 0..11 are compared with the header template: files whose later
// offsets differ are accepted. Nothing beyond `length` bytes or the image buffer is ever read or
// written, whatever the file claims.
ProjectFileError ReadProjectImage(std::istream& file, std::uintmax_t length, ImageBuffer& image);
