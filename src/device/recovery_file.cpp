/*
 * Encodes and decodes recovery copies: a 34-byte little-endian header starting with the magic, the
 * path as UTF-16 units, the project file's bytes, and a SHA-256 of all that precedes it. Decoding
 * checks, in order, size and magic, version, the declared lengths against the actual size, the
 * checksum, and finally that the project opens as a project file and has the current screen. The
 * stream and path readers bound the length and read every byte before handing them to the decoder.
 */
#include "device/recovery_file.h"

#include "device/device_image.h"
#include "device/input_file.h"
#include "device/project_file.h"

#include <QCryptographicHash>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view kMagic = "SpinvaneRecovery";
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kVersionAt = 16;
constexpr std::size_t kCurrentScreenAt = 18;
constexpr std::size_t kTakenAtAt = 20;
constexpr std::size_t kPathUnitsAt = 28;
constexpr std::size_t kProjectBytesAt = 30;
// 16 magic bytes, then version (2), current screen (2), time (8), path units (2) and project bytes
// (4): 16+2+2+8+2+4 = 34.
constexpr std::size_t kHeaderBytes = 34;
constexpr std::size_t kChecksumBytes = 32;

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Starts at the highest byte and shifts each lower one in below it, so the bytes 01 02 read as
// 0x0201.
std::uint64_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

QByteArray Checksum(std::span<const std::uint8_t> bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256);
}

// The screens of a project whose bytes open as a project file would open; none otherwise.
std::optional<int> ProjectScreenCount(std::span<const std::uint8_t> project)
{
    std::istringstream file(std::string(reinterpret_cast<const char*>(project.data()), project.size()));
    const auto image = std::make_unique<ImageBuffer>();
    if (ReadProjectImage(file, project.size(), *image) != ProjectFileError::None)
        return std::nullopt;
    return (*image)[kScreenCountByte];
}

} // namespace

std::vector<std::uint8_t> EncodeRecoveredWork(const RecoveredWork& work)
{
    const std::u16string_view path =
        std::u16string_view(work.projectPath).substr(0, kMaxRecoveredPathUnits);
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    out.reserve(kHeaderBytes + 2 * path.size() + work.project.size() + kChecksumBytes);
    PutLittleEndian(out, kVersion, 2);
    // The screen is stored in 16 bits; −1 becomes 0xFFFF and is read back as −1 through the
    // int16_t cast when decoding.
    PutLittleEndian(out, static_cast<std::uint16_t>(work.currentScreen), 2);
    PutLittleEndian(out, static_cast<std::uint64_t>(work.takenAtMs), 8);
    PutLittleEndian(out, path.size(), 2);
    PutLittleEndian(out, work.project.size(), 4);
    for (const char16_t unit : path)
        PutLittleEndian(out, unit, 2);
    out.insert(out.end(), work.project.begin(), work.project.end());
    // The checksum covers magic, header, path and project and is appended last, so the decoder
    // hashes everything but the final 32 bytes.
    const QByteArray checksum = Checksum(out);
    out.insert(out.end(), checksum.begin(), checksum.end());
    return out;
}

std::optional<RecoveredWork> DecodeRecoveredWork(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kHeaderBytes + kChecksumBytes || !StartsAsRecoveryCopy(bytes))
        return std::nullopt;
    if (LittleEndian(bytes, kVersionAt, 2) != kVersion)
        return std::nullopt;
    const std::size_t pathUnits = LittleEndian(bytes, kPathUnitsAt, 2);
    const std::size_t projectBytes = LittleEndian(bytes, kProjectBytesAt, 4);
    // The size must match exactly, so trailing or missing bytes are refused. Example: 3 path units
    // and a 100-byte project need 34+6+100+32 = 172 bytes.
    if (pathUnits > kMaxRecoveredPathUnits || projectBytes > kImageBufferBytes ||
        bytes.size() != kHeaderBytes + 2 * pathUnits + projectBytes + kChecksumBytes)
        return std::nullopt;
    const auto body = bytes.first(bytes.size() - kChecksumBytes);
    const QByteArray checksum = Checksum(body);
    // Qt's bytes are char, which may be signed, so each is compared as uint8_t.
    if (!std::equal(checksum.begin(), checksum.end(), bytes.begin() + static_cast<std::ptrdiff_t>(body.size()),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
        return std::nullopt;

    RecoveredWork work;
    work.currentScreen = static_cast<std::int16_t>(LittleEndian(bytes, kCurrentScreenAt, 2));
    work.takenAtMs = static_cast<std::int64_t>(LittleEndian(bytes, kTakenAtAt, 8));
    for (std::size_t i = 0; i < pathUnits; ++i)
        work.projectPath.push_back(static_cast<char16_t>(LittleEndian(bytes, kHeaderBytes + 2 * i, 2)));
    const auto project = bytes.subspan(kHeaderBytes + 2 * pathUnits, projectBytes);
    work.project.assign(project.begin(), project.end());
    const std::optional<int> screens = ProjectScreenCount(project);
    // The screen must be −1 or below the project's screen count; a path holding a NUL unit is
    // refused.
    if (!screens || work.currentScreen < -1 || work.currentScreen >= *screens ||
        work.projectPath.find(u'\0') != std::u16string::npos)
        return std::nullopt;
    return work;
}

bool StartsAsRecoveryCopy(std::span<const std::uint8_t> head)
{
    return head.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), head.begin(), [](char a, std::uint8_t b) {
               return static_cast<std::uint8_t>(a) == b;
           });
}

std::optional<RecoveredWork> ReadRecoveredWork(std::istream& file, std::uintmax_t length)
{
    // Bounding the length before allocating keeps a large unrelated file from being read whole.
    if (length > kMaxRecoveryFileBytes)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    if (ReadBytes(file, bytes) != bytes.size())
        return std::nullopt;
    return DecodeRecoveredWork(bytes);
}

std::optional<RecoveredWork> ReadRecoveredWork(const std::filesystem::path& path)
{
    InputFile input(path);
    if (!input.IsOpen())
        return std::nullopt;
    return ReadRecoveredWork(input.Stream(), input.Length());
}
