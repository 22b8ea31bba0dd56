#include "platform/fan_link.h"

#include "platform/fan_simulator.h"
#include "platform/hidapi_link.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(FanLinkTest, TheSimulatorOnlyWhenAskedForByName)
{
    EXPECT_NE(dynamic_cast<FanSimulator*>(CreateFanLink("simulator").get()), nullptr);
    for (const char* choice : {"", "hidapi", "Simulator", "simulator "})
        EXPECT_NE(dynamic_cast<HidapiLink*>(CreateFanLink(choice).get()), nullptr) << choice;
}

TEST(FanLinkTest, TheEnvironmentVariableChoosesTheLink)
{
    setenv("SPINVANE_FAN", "simulator", 1);
    EXPECT_NE(dynamic_cast<FanSimulator*>(CreateFanLink().get()), nullptr);
    unsetenv("SPINVANE_FAN");
    EXPECT_NE(dynamic_cast<HidapiLink*>(CreateFanLink().get()), nullptr);
}

} // namespace
