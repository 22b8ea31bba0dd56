/*
 * Opens a transfer: writes the fixed handshake payload between timed pauses, then reads one report
 * and compares its payload.
 */
#include "device/handshake.h"

#include "device/transfer_clock.h"

HandshakeResult Handshake(HidLink& link, TransferClock& clock)
{
    clock.Wait(FanTiming::kBeforeHandshake);
    WriteReport(link, kHandshakePayload);
    clock.Wait(FanTiming::kHandshakeAnswer);
    ReportPayload echo{};
    if (!ReadReport(link, echo))
        return HandshakeResult::ReadFailed;
    return echo == kHandshakePayload ? HandshakeResult::Accepted : HandshakeResult::EchoDiffers;
}
