/*
 * Checks which link CreateFanLink builds: a FanSimulator only for the exact choice "simulator",
 * given as an argument or through SPINVANE_FAN, otherwise a HidapiLink. It also checks which
 * vendor that link is given. The tests set and clear these environment variables themselves and
 * unset them when they finish.
 */
#include "platform/fan_link.h"

#include "platform/fan_simulator.h"
#include "platform/hidapi_link.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace {

TEST(FanLinkTest, TheSimulatorOnlyWhenAskedForByName)
{
    EXPECT_NE(dynamic_cast<FanSimulator*>(CreateFanLink("simulator").get()), nullptr);
    // The match is exact and case-sensitive: an empty choice, a capital letter or a trailing space
    // all give hidapi.
    for (const char* choice : {"", "hidapi", "Simulator", "simulator "})
        EXPECT_NE(dynamic_cast<HidapiLink*>(CreateFanLink(choice).get()), nullptr) << choice;
}

TEST(FanLinkTest, TheEnvironmentVariableChoosesTheLink)
{
    setenv("SPINVANE_FAN", "simulator", 1);
    EXPECT_NE(dynamic_cast<FanSimulator*>(CreateFanLink().get()), nullptr);
    // Unset again so the later calls and tests see no choice in the environment.
    unsetenv("SPINVANE_FAN");
    EXPECT_NE(dynamic_cast<HidapiLink*>(CreateFanLink().get()), nullptr);
}

// SPINVANE_FAN_VENDOR names the fan's vendor over the settings' choice; empty, it leaves that
// choice as it is.
TEST(FanLinkTest, TheEnvironmentNamesTheFansVendorOverTheSettings)
{
    const FanVendor chosen = FanVendor::Parse(std::string_view("1234"));
    const auto vendorOf = [](const std::unique_ptr<HidLink>& link) { return dynamic_cast<HidapiLink&>(*link).Vendor(); };
    EXPECT_EQ(vendorOf(CreateFanLink(chosen)), chosen);
    setenv("SPINVANE_FAN_VENDOR", "0x1d57", 1);
    // "0x1d57" in the environment parses to the same vendor as "1d57".
    EXPECT_EQ(vendorOf(CreateFanLink(chosen)), FanVendor::Parse(std::string_view("1d57")));
    EXPECT_EQ(vendorOf(CreateFanLink()), FanVendor::Parse(std::string_view("1d57")));
    // Set but empty, the variable counts as not set.
    setenv("SPINVANE_FAN_VENDOR", "", 1);
    EXPECT_EQ(vendorOf(CreateFanLink(chosen)), chosen);
    unsetenv("SPINVANE_FAN_VENDOR");
}

} // namespace
