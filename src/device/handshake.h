#pragma once

#include "device/hid_report.h"

class TransferClock;

// The payload that opens a transfer: a fixed synchronisation pattern in bytes 0..7 and 16..47,
// the command "start of a transfer" in byte 8, zero in bytes 9..15. The fan echoes it whole.
constexpr std::size_t kCommandByte = 8;
constexpr std::uint8_t kStartTransferCommand = 2;

constexpr ReportPayload MakeHandshakePayload()
{
    constexpr std::uint8_t kPatternStart[] = {'S', 'P', 'I', 'N', 'V', 'A', 'N', 'E'};
    ReportPayload payload{};
    for (std::size_t i = 0; i < std::size(kPatternStart); ++i)
        payload[i] = kPatternStart[i];
    payload[kCommandByte] = kStartTransferCommand;
    // All 32 bytes differ from one another, so that an echo shifted by some bytes never matches.
    for (std::size_t i = 0; i < 32; ++i)
        payload[16 + i] = static_cast<std::uint8_t>(0xA5 ^ (i * 0x0B));
    return payload;
}

constexpr ReportPayload kHandshakePayload = MakeHandshakePayload();

enum class HandshakeResult { Accepted, ReadFailed, EchoDiffers };

// One attempt, no retry: wait, write the handshake, wait for the fan, read its answer and compare.
HandshakeResult Handshake(HidLink& link, TransferClock& clock);
