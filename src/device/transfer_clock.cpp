/*
 * Supplies the real steady clock and a sleeping wait behind TransferClock, as one function-local
 * static shared by every caller.
 */
#include "device/transfer_clock.h"

#include <thread>

namespace {

class SystemClock final : public TransferClock {
public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
    void Wait(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

} // namespace

TransferClock& SystemTransferClock()
{
    static SystemClock clock;
    return clock;
}
