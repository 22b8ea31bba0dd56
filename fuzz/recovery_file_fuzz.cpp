// Any bytes as a recovery copy found in the recovery folder: either refused, or read as work whose
// project opens as a project file, and which writes back into exactly the same bytes. The input's
// last 32 bytes are first replaced by the checksum of the rest, as a whole copy's are, so that every
// mutation reaches the checks of the header, the path, the screen being edited and the project
// rather than stopping at a checksum that no longer fits.
#include "device/recovery_file.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

constexpr std::size_t kChecksumBytes = 32;

std::vector<std::uint8_t> Sealed(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    if (bytes.size() < kChecksumBytes)
        return bytes;
    const std::size_t body = bytes.size() - kChecksumBytes;
    const QByteArray checksum = QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(body)), QCryptographicHash::Sha256);
    std::copy(checksum.begin(), checksum.end(), bytes.begin() + static_cast<std::ptrdiff_t>(body));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes = Sealed(data, size);
    const auto work = DecodeRecoveredWork(bytes);
    if (!work)
        return 0;
    const std::vector<std::uint8_t> again = EncodeRecoveredWork(*work);
    if (again != bytes)
        __builtin_trap();
    return 0;
}
