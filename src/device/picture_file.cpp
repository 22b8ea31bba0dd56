/*
 * Reads, writes and converts picture files that hold one screen as 8192 four-byte records. Reading
 * checks the length against 1024..65536 and reads the file whole. Writing encodes the colours into
 * records and hands them to WriteFileSafely. Decoding fills the pixels from whole records, taking
 * at most the first 32768 bytes.
 */
#include "device/picture_file.h"

#include "device/input_file.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <cerrno>

bool ReadPictureBody(std::istream& file, std::uintmax_t length, std::vector<std::uint8_t>& body)
{
    if (length < kPictureMinFileBytes || length > kPictureMaxFileBytes)
        return false;
    body.resize(static_cast<std::size_t>(length));
    // When fewer bytes than the length arrive, the body is emptied, so a partial picture is never
    // used.
    if (ReadBytes(file, body) != body.size()) {
        body.clear();
        return false;
    }
    return true;
}

FileProblem ReadPictureFile(const std::filesystem::path& path, std::vector<std::uint8_t>& body)
{
    InputFile file(path);
    if (!file.IsOpen())
        return file.Problem();
    // The length is also checked here so that a wrong length reports NotScreenPicture; a false
    // from ReadPictureBody would otherwise show up as EIO.
    if (file.Length() < kPictureMinFileBytes || file.Length() > kPictureMaxFileBytes)
        return FileProblem::Of(FileProblem::Cause::NotScreenPicture);
    if (!ReadPictureBody(file.Stream(), file.Length(), body))
        return FileProblem::SystemError(EIO);
    return {};
}

FileProblem WritePictureFile(const std::filesystem::path& path, std::span<const COLORREF> colours)
{
    if (colours.size() != kScreenPixels)
        return FileProblem::SystemError(EINVAL);
    const PictureRecords records = EncodePictureRecords(colours.first<kScreenPixels>());
    return WriteFileSafely(path, records);
}

PictureRecords EncodePictureRecords(std::span<const COLORREF, kScreenPixels> colours)
{
    PictureRecords records;
    auto* record = records.data();
    for (COLORREF colour : colours) {
        // Byte 0 is written as zero; decoding never reads it.
        record[0] = 0;
        record[1] = GetRValue(colour);
        record[2] = GetGValue(colour);
        record[3] = GetBValue(colour);
        record += kPictureRecordBytes;
    }
    return records;
}

bool DecodePictureRecords(std::span<const std::uint8_t> body, std::span<COLORREF, kScreenPixels> pixels)
{
    if (body.empty())
        return false;
    std::fill(pixels.begin(), pixels.end(), COLORREF{0});
    // For example, a 1026-byte body gives 256 records: the two spare bytes are ignored, and pixels
    // 256 onward stay black.
    const std::size_t records = std::min(body.size(), kPictureBytes) / kPictureRecordBytes;
    for (std::size_t n = 0; n < records; ++n) {
        const std::uint8_t* record = body.data() + n * kPictureRecordBytes;
        pixels[n] = RGB(record[1], record[2], record[3]);
    }
    return true;
}
