#pragma once

#include <hidapi/hidapi.h>

#include <cstdlib>
#include <cstring>

// hidapi's list of the devices with a product id, as a fan that this user may not open shows in
// it: listed, but its node cannot be opened. Freed by the link with hidapi's own call.
inline hid_device_info* ListUnopenableFan(unsigned short productId)
{
    auto* device = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
    device->path = strdup("/nonexistent/hidraw-spinvane-test");
    device->vendor_id = 0x1234;
    device->product_id = productId;
    return device;
}
