#pragma once

#include <hidapi/hidapi.h>

#include <cstdlib>
#include <cstring>
#include <vector>

// One entry of hidapi's list of devices: hidapi lists a device node once for each usage of its
// report descriptor.
struct ListedUsage {
    const char* path;
    unsigned short vendorId;
    unsigned short productId;
    // -1 for a device that is not on USB.
    int interfaceNumber;
    unsigned short usagePage;
    unsigned short usage;
};

// hidapi's list of devices as its enumeration makes it, freed with hidapi's own call. The paths lead
// nowhere, so no device of the list can be opened.
inline hid_device_info* ListDevices(const std::vector<ListedUsage>& usages)
{
    hid_device_info* first = nullptr;
    hid_device_info** next = &first;
    for (const ListedUsage& listed : usages) {
        auto* device = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        device->path = strdup(listed.path);
        device->vendor_id = listed.vendorId;
        device->product_id = listed.productId;
        device->interface_number = listed.interfaceNumber;
        device->usage_page = listed.usagePage;
        device->usage = listed.usage;
        device->bus_type = listed.interfaceNumber >= 0 ? HID_API_BUS_USB : HID_API_BUS_BLUETOOTH;
        *next = device;
        next = &device->next;
    }
    return first;
}

// The fan's own reports, on a page of its vendor's.
constexpr unsigned short kFanUsagePage = 0xFF00;

// hidapi's list of the devices with a product id, as a fan that this user may not open shows in
// it: listed, but its node cannot be opened.
inline hid_device_info* ListUnopenableFan(unsigned short productId)
{
    return ListDevices({{"/nonexistent/hidraw-spinvane-test", 0x1234, productId, 0, kFanUsagePage, 0x01}});
}
