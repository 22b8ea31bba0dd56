#pragma once

#include "platform/fan_vendor.h"
#include "platform/hid_link.h"

#include <memory>
#include <string_view>

// The link to the fan: the simulated fan when `choice` is "simulator", otherwise the USB link,
// which takes only a device of the vendor for the fan.
std::unique_ptr<HidLink> CreateFanLink(std::string_view choice, const FanVendor& vendor = {});

// The link the program talks to the fan through, chosen by the environment variable SPINVANE_FAN
// ("simulator" to try sending without a fan). The fan's vendor is the one SPINVANE_FAN_VENDOR
// names, when it names one, and otherwise the settings' choice.
std::unique_ptr<HidLink> CreateFanLink(const FanVendor& settingsVendor = {});
