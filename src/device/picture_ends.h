#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <span>

// Whether the bytes of a picture of the format (Qt's name: "png", "jpeg", "gif", "bmp", "webp")
// reach the end the format marks: a PNG's IEND chunk, a JPEG's end-of-image marker after its last
// scan, a GIF's trailer after its last frame, as many bytes as a BMP's or a WebP's header gives.
// Decoders fill what a cut file lacks with grey, white or nothing and say no word, so the cut is
// found here by walking the file's own structure (chunk lengths, segment lengths, sub-blocks),
// which costs far less than decoding. Bytes past the end are allowed; a format without such a
// mark passes.
bool PictureEndsWhole(QByteArrayView format, std::span<const std::uint8_t> bytes);
