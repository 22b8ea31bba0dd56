#pragma once

#include "platform/hid_link.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The report of the fan's protocol: report ID 0 in byte 0, the mark "?" in byte 1, then after
// eight zero bytes the 48-byte payload (bytes 10..57); the rest is zero.
constexpr std::size_t kReportMarkByte = 1;
constexpr std::uint8_t kReportMark = 0x3F;
constexpr std::size_t kPayloadByte = 10;
constexpr std::size_t kPayloadBytes = 48;

static_assert(kPayloadByte + kPayloadBytes <= kHidReportBytes);

using HidReport = std::array<std::uint8_t, kHidReportBytes>;
using ReportPayload = std::array<std::uint8_t, kPayloadBytes>;

// The report that carries the payload.
HidReport MakeHidReport(const ReportPayload& payload);

// Writes the report that carries the payload. The transfer does not look at the result: a report
// that did not go out shows up as a missing or wrong answer.
bool WriteReport(HidLink& link, const ReportPayload& payload);

// Reads one report and copies its payload out. False when the link brought no report, or when it
// has neither report ID 0 nor the mark; the payload is then left as it was.
bool ReadReport(HidLink& link, ReportPayload& payload);
