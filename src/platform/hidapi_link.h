#pragma once

#include "platform/fan_vendor.h"
#include "platform/hid_link.h"

#include <chrono>
#include <functional>
#include <string>

struct hid_device_;
struct hid_device_info;

// Lists the connected HID devices with a product id (of any vendor), as hidapi's hid_enumerate
// does, to be freed with hid_free_enumeration.
using HidEnumeration = std::function<hid_device_info*(unsigned short productId)>;

// The fan over USB through hidapi. The fan speaks unnumbered reports (report ID 0) of 64 data bytes
// each way: a write sends the report ID and the 64 bytes, a read fills bytes 1..64.
class HidapiLink final : public HidLink {
public:
    // Long enough for any answer of a working fan, short enough that a silent one ends the
    // transfer with a read error instead of hanging the program.
    static constexpr std::chrono::milliseconds kReadTimeout{1000};

    // Without an enumeration, hidapi's own lists the devices. Only a device of the vendor is taken
    // for the fan.
    explicit HidapiLink(std::chrono::milliseconds readTimeout = kReadTimeout, HidEnumeration enumerate = {},
                        FanVendor vendor = {});
    ~HidapiLink() override;
    HidapiLink(const HidapiLink&) = delete;
    HidapiLink& operator=(const HidapiLink&) = delete;

    // Keeps the device it found open while it stays connected; a device that went away is closed
    // and the next connected one with the product id that may be the fan (FanPaths: the vendor
    // admitted, no keyboard, mouse or other input device) is opened. Such a device that is listed
    // but cannot be opened is one this user has no access to.
    int FindUsb(int id) override;
    bool Write(unsigned char* report) override;
    bool Read(unsigned char* report) override;
    bool AccessDenied() const override { return m_bAccessDenied; }

    bool IsOpen() const { return m_pDevice != nullptr; }
    const FanVendor& Vendor() const { return m_vendor; }

private:
    void Close();
    // Answers that came after their read gave up would otherwise be taken for the answer to the
    // next report.
    void DiscardLateAnswers();

    std::chrono::milliseconds m_readTimeout;
    HidEnumeration m_enumerate;
    FanVendor m_vendor;
    hid_device_* m_pDevice = nullptr;
    bool m_bAccessDenied = false;
    std::string m_strPath;
};
