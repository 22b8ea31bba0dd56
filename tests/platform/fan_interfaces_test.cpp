#include "platform/fan_interfaces.h"

#include "platform/hid_link.h"

#include "support/unopenable_fan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned short kReceiverVendor = 0x1d57;
constexpr unsigned short kHeadsetVendor = 0x047f;
constexpr unsigned short kMouseVendor = 0x25a7;
constexpr unsigned short kFanVendor = 0x1234;

using Enumeration = std::unique_ptr<hid_device_info, decltype(&hid_free_enumeration)>;

// What hidapi lists for the product id 0xAC01 on a desk where other vendors' devices carry it too:
// a wireless keyboard-and-mouse receiver (a boot keyboard interface, and one that mixes the mouse,
// the media keys, the power keys and its own reports), a mouse, a headset (volume keys, the hook
// button and its own reports), a device on Bluetooth, and the fan, whose two usages of its own page
// are listed apart, with the headset's between them.
Enumeration Desk(unsigned short productId = kFanProductId)
{
    return {ListDevices({
                {"/dev/hidraw0", kReceiverVendor, productId, 0, 0x01, 0x06},
                {"/dev/hidraw1", kReceiverVendor, productId, 1, 0xFF00, 0x01},
                {"/dev/hidraw1", kReceiverVendor, productId, 1, 0x01, 0x02},
                {"/dev/hidraw1", kReceiverVendor, productId, 1, 0x01, 0x01},
                {"/dev/hidraw1", kReceiverVendor, productId, 1, 0x0C, 0x01},
                {"/dev/hidraw1", kReceiverVendor, productId, 1, 0x01, 0x80},
                {"/dev/hidraw2", kMouseVendor, productId, 0, 0x01, 0x02},
                {"/dev/hidraw2", kMouseVendor, productId, 0, 0x01, 0x01},
                {"/dev/hidraw3", kFanVendor, productId, 0, kFanUsagePage, 0x01},
                {"/dev/hidraw4", kHeadsetVendor, productId, 3, 0xFFA0, 0x01},
                {"/dev/hidraw4", kHeadsetVendor, productId, 3, 0x0C, 0x01},
                {"/dev/hidraw4", kHeadsetVendor, productId, 3, 0x0B, 0x05},
                {"/dev/hidraw3", kFanVendor, productId, 0, kFanUsagePage, 0x02},
                {"/dev/hidraw5", kFanVendor, productId, -1, kFanUsagePage, 0x01},
            }),
            hid_free_enumeration};
}

using Paths = std::vector<std::string>;

// Of all the devices with the product id only the fan's node is taken, whichever vendor is named;
// naming the vendor of a keyboard, a mouse or a headset does not make it the fan.
TEST(FanInterfacesTest, OnlyTheFanIsTakenFromADeskOfInputDevicesWithItsProductId)
{
    const Enumeration desk = Desk();
    const struct {
        const char* vendor;
        Paths fans;
    } cases[] = {
        {"", {"/dev/hidraw3"}},
        {"1234", {"/dev/hidraw3"}},
        {"1d57", {}},
        {"047f", {}},
        {"25a7", {}},
        {"4321", {}},
        {"not a vendor", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FanPaths(desk.get(), kFanProductId, FanVendor::Parse(std::string_view(c.vendor))), c.fans) << c.vendor;
}

// A node listed under another product id is not the fan even when it would be otherwise; a backend
// that cannot tell an interface's usage (page 0) leaves the fan the fan.
TEST(FanInterfacesTest, TheProductIdMustMatchAndAnUnknownUsageIsNoInputDevice)
{
    EXPECT_EQ(FanPaths(Desk(0xAC02).get(), kFanProductId, {}), Paths{});
    const Enumeration unknownUsage(ListDevices({{"/dev/hidraw7", kFanVendor, kFanProductId, 0, 0, 0}}),
                                   hid_free_enumeration);
    EXPECT_EQ(FanPaths(unknownUsage.get(), kFanProductId, {}), Paths{"/dev/hidraw7"});
}

// The vendor id is written as lsusb shows it; anything that is not one admits no device rather
// than every vendor's.
TEST(FanInterfacesTest, AVendorIdIsReadAsLsusbShowsItAndAnUnreadableOneAdmitsNobody)
{
    const struct {
        const char* text;
        bool admitsFan;
        bool admitsOthers;
    } cases[] = {
        {"", true, true},          {"  ", true, true},         {"1234", true, false},  {"0x1234", true, false},
        {" 0X1234\t", true, false}, {"01234", false, false},   {"0x", false, false},   {"0", false, false},
        {"12g4", false, false},    {"-1234", false, false},    {"1234 5", false, false},
    };
    for (const auto& c : cases) {
        const FanVendor vendor = FanVendor::Parse(std::string_view(c.text));
        EXPECT_EQ(vendor.Admits(kFanVendor), c.admitsFan) << '"' << c.text << '"';
        EXPECT_EQ(vendor.Admits(kReceiverVendor), c.admitsOthers) << '"' << c.text << '"';
        EXPECT_EQ(FanVendor::Parse(std::u16string(c.text, c.text + std::char_traits<char>::length(c.text))), vendor);
    }
}

} // namespace
