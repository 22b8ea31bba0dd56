#pragma once

#include <cstddef>

// A report exchanged with the fan: report ID in byte 0, the fan's 64 data bytes in bytes 1..64, and
// one spare byte that is never sent. Callers always hand over buffers of this size.
constexpr std::size_t kHidReportBytes = 66;

// The USB product id of the fan.
constexpr int kFanProductId = 0xAC01;

// The three calls through which the program reaches the fan.
class HidLink {
public:
    virtual ~HidLink() = default;

    // Looks for the device with this product id; non-zero when it is connected, after which `Read`
    // and `Write` talk to it.
    virtual int FindUsb(int id) = 0;
    // Sends one report from a buffer of kHidReportBytes bytes. True when the report went out.
    virtual bool Write(unsigned char* report) = 0;
    // Waits for the fan's next report and puts it, report ID first, into a buffer of kHidReportBytes
    // bytes. False when no report came in time or the fan is gone.
    virtual bool Read(unsigned char* report) = 0;

    // After a `FindUsb` that found no fan to talk to: a device with the product id is connected,
    // but this user may not open it (its node's permissions keep the user out).
    virtual bool AccessDenied() const { return false; }
};
