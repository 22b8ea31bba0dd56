#include "platform/hidapi_link.h"

#include "support/unopenable_fan.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// The files this process holds open.
std::size_t OpenFiles()
{
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// The machines the tests run on have no fan; what is checked is that the link behaves without one.
TEST(HidapiLinkTest, WithoutAFanNothingIsFoundReadOrWritten)
{
    HidapiLink link;
    std::array<unsigned char, kHidReportBytes> report{};
    report[1] = 0x3F;

    EXPECT_EQ(link.FindUsb(kFanProductId), 0);
    EXPECT_FALSE(link.IsOpen());
    EXPECT_FALSE(link.Write(report.data()));
    EXPECT_FALSE(link.Read(report.data()));
}

// Product id 0 would match every HID device of the machine, and an id past 16 bits would be cut to
// another one: only ids that are product ids are looked for.
TEST(HidapiLinkTest, IdsOutsideTheProductIdRangeAreNotLookedFor)
{
    std::vector<unsigned short> lookedFor;
    HidapiLink link(HidapiLink::kReadTimeout, [&lookedFor](unsigned short productId) {
        lookedFor.push_back(productId);
        return nullptr;
    });
    for (const int id : {0, -1, 0x10000, 0x1AC01, kFanProductId})
        EXPECT_EQ(link.FindUsb(id), 0) << id;
    EXPECT_EQ(lookedFor, std::vector<unsigned short>{kFanProductId});
    EXPECT_FALSE(link.IsOpen());
}

// Without the permission to open the fan's node, the fan is not found but said to be there;
// when it is gone, or when nothing is listed, it is simply absent.
TEST(HidapiLinkTest, AListedFanThatCannotBeOpenedIsAFanThisUserMayNotOpen)
{
    bool listed = true;
    HidapiLink link(HidapiLink::kReadTimeout,
                    [&listed](unsigned short productId) { return listed ? ListUnopenableFan(productId) : nullptr; });
    EXPECT_FALSE(link.AccessDenied());

    EXPECT_EQ(link.FindUsb(kFanProductId), 0);
    EXPECT_FALSE(link.IsOpen());
    EXPECT_TRUE(link.AccessDenied());

    listed = false;
    EXPECT_EQ(link.FindUsb(kFanProductId), 0);
    EXPECT_FALSE(link.AccessDenied());
}

// A keyboard receiver, a mouse and a headset with the fan's product id are not taken for the fan,
// not even for one this user may not open: the link tries none of them, and the indicator stays as
// without a fan. With the fan among them, the fan is the device it tries (its node leads nowhere
// here), unless another vendor is named.
TEST(HidapiLinkTest, NoInputDeviceWithTheFansProductIdIsTakenForTheFan)
{
    bool fanPlugged = false;
    const auto desk = [&fanPlugged](unsigned short productId) {
        std::vector<ListedUsage> usages{
            {"/nonexistent/receiver-keyboard", 0x1d57, productId, 0, 0x01, 0x06},
            {"/nonexistent/receiver-mouse", 0x1d57, productId, 1, 0x01, 0x02},
            {"/nonexistent/receiver-mouse", 0x1d57, productId, 1, 0x0C, 0x01},
            {"/nonexistent/mouse", 0x25a7, productId, 0, 0x01, 0x02},
            {"/nonexistent/headset", 0x047f, productId, 3, 0x0C, 0x01},
            {"/nonexistent/headset", 0x047f, productId, 3, 0x0B, 0x05},
        };
        if (fanPlugged)
            usages.push_back({"/nonexistent/fan", 0x1234, productId, 0, kFanUsagePage, 0x01});
        return ListDevices(usages);
    };

    HidapiLink link(HidapiLink::kReadTimeout, desk);
    EXPECT_EQ(link.FindUsb(kFanProductId), 0);
    EXPECT_FALSE(link.AccessDenied());

    fanPlugged = true;
    EXPECT_EQ(link.FindUsb(kFanProductId), 0);
    EXPECT_TRUE(link.AccessDenied());

    HidapiLink otherVendor(HidapiLink::kReadTimeout, desk, FanVendor::Parse(std::string_view("1d57")));
    EXPECT_EQ(otherVendor.FindUsb(kFanProductId), 0);
    EXPECT_FALSE(otherVendor.AccessDenied());
}

TEST(HidapiLinkTest, PollingAndRecreatingLinksLeaksNoHandle)
{
    {
        HidapiLink warmUp;
        warmUp.FindUsb(kFanProductId);
    }
    const std::size_t before = OpenFiles();
    for (int i = 0; i < 20; ++i) {
        HidapiLink link;
        for (int poll = 0; poll < 5; ++poll)
            link.FindUsb(kFanProductId);
    }
    EXPECT_EQ(OpenFiles(), before);
}

} // namespace
