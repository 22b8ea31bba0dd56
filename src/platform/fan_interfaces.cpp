/*
 * Picks out the HID device nodes that may be the fan from hidapi's enumeration list. FanPaths
 * first gathers each distinct path in list order. It then checks every entry under a path with
 * IsFanEntry, which combines product id, vendor, a USB interface number and IsInputUsage.
 */
#include "platform/fan_interfaces.h"

#include <hidapi/hidapi.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr unsigned short kGenericDesktopPage = 0x01;
constexpr std::array<unsigned short, 11> kGenericDesktopInputUsages{0x01, 0x02, 0x04, 0x05, 0x06, 0x07,
                                                                    0x08, 0x09, 0x0C, 0x0E, 0x80};
constexpr std::array<unsigned short, 10> kInputPages{0x02, 0x03, 0x04, 0x05, 0x07, 0x09, 0x0B, 0x0C, 0x0D, 0x41};

bool IsFanEntry(const hid_device_info& entry, unsigned short productId, const FanVendor& vendor)
{
    // A negative interface number marks an entry that is not a USB interface, so it is refused.
    return entry.product_id == productId && vendor.Admits(entry.vendor_id) && entry.interface_number >= 0 &&
           !IsInputUsage(entry.usage_page, entry.usage);
}

} // namespace

bool IsInputUsage(unsigned short usagePage, unsigned short usage)
{
    // Only on the Generic Desktop page does the usage decide; on any other page the page alone
    // does.
    if (usagePage == kGenericDesktopPage)
        return std::ranges::find(kGenericDesktopInputUsages, usage) != kGenericDesktopInputUsages.end();
    return std::ranges::find(kInputPages, usagePage) != kInputPages.end();
}

std::vector<std::string> FanPaths(const hid_device_info* devices, unsigned short productId, const FanVendor& vendor)
{
    std::vector<std::string> listed;
    // Entries without a path are skipped, and a null list gives no paths.
    for (const hid_device_info* entry = devices; entry; entry = entry->next)
        if (entry->path && std::ranges::find(listed, entry->path) == listed.end())
            listed.emplace_back(entry->path);
    std::vector<std::string> paths;
    for (std::string& path : listed) {
        bool isFan = true;
        // A single failing entry under a path rules out the whole node, whatever its other entries
        // are.
        for (const hid_device_info* entry = devices; entry; entry = entry->next)
            if (entry->path && path == entry->path)
                isFan = isFan && IsFanEntry(*entry, productId, vendor);
        if (isFan)
            paths.push_back(std::move(path));
    }
    return paths;
}
