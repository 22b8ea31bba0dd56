/*
 * Packs 48-byte payloads into HID reports behind the mark and unpacks them again, writing and
 * reading through the link.
 */
#include "device/hid_report.h"

#include <algorithm>

HidReport MakeHidReport(const ReportPayload& payload)
{
    HidReport report{};
    report[kReportMarkByte] = kReportMark;
    std::copy(payload.begin(), payload.end(), report.begin() + kPayloadByte);
    return report;
}

bool WriteReport(HidLink& link, const ReportPayload& payload)
{
    HidReport report = MakeHidReport(payload);
    return link.Write(report.data());
}

bool ReadReport(HidLink& link, ReportPayload& payload)
{
    HidReport report{};
    if (!link.Read(report.data()))
        return false;
    // A report is rejected only when byte 0 is nonzero and the mark is missing as well.
    if (report[0] != 0 && report[kReportMarkByte] != kReportMark)
        return false;
    std::copy_n(report.begin() + kPayloadByte, kPayloadBytes, payload.begin());
    return true;
}
