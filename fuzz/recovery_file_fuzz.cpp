// Any bytes as a recovery copy found in the recovery folder: either refused, or read as work whose
// project opens as a project file, and which writes back into exactly the same bytes.
#include "app/recovery_file.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto work = DecodeRecoveredWork(bytes);
    if (!work)
        return 0;
    const std::vector<std::uint8_t> again = EncodeRecoveredWork(*work);
    if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()))
        __builtin_trap();
    return 0;
}
