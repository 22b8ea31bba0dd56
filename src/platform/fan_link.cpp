#include "platform/fan_link.h"

#include "platform/fan_simulator.h"
#include "platform/hidapi_link.h"

#include <cstdlib>

std::unique_ptr<HidLink> CreateFanLink(std::string_view choice)
{
    if (choice == "simulator")
        return std::make_unique<FanSimulator>();
    return std::make_unique<HidapiLink>();
}

std::unique_ptr<HidLink> CreateFanLink()
{
    const char* const choice = std::getenv("SPINVANE_FAN");
    return CreateFanLink(choice ? choice : "");
}
