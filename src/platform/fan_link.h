#pragma once

#include "platform/hid_link.h"

#include <memory>
#include <string_view>

// The link to the fan: the simulated fan when `choice` is "simulator", otherwise the USB link.
std::unique_ptr<HidLink> CreateFanLink(std::string_view choice);

// The link the program talks to the fan through, chosen by the environment variable SPINVANE_FAN
// ("simulator" to try sending without a fan).
std::unique_ptr<HidLink> CreateFanLink();
