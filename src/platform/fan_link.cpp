/*
 * Builds the HidLink the program uses, either the simulator or the hidapi link, with the vendor
 * filter taken from the environment or the settings.
 */
#include "platform/fan_link.h"

#include "platform/fan_simulator.h"
#include "platform/hidapi_link.h"

#include <cstdlib>

std::unique_ptr<HidLink> CreateFanLink(std::string_view choice, const FanVendor& vendor)
{
    if (choice == "simulator")
        return std::make_unique<FanSimulator>();
    // Any other choice, including an empty one when SPINVANE_FAN is unset, gives the real USB
    // link.
    return std::make_unique<HidapiLink>(HidapiLink::kReadTimeout, HidEnumeration{}, vendor);
}

std::unique_ptr<HidLink> CreateFanLink(const FanVendor& settingsVendor)
{
    const char* const choice = std::getenv("SPINVANE_FAN");
    const char* const named = std::getenv("SPINVANE_FAN_VENDOR");
    const FanVendor vendor = named ? FanVendor::Parse(std::string_view(named)) : FanVendor{};
    // Only an unset or blank SPINVANE_FAN_VENDOR yields the default FanVendor and falls back to
    // the settings. A malformed value parses to one admitting nobody, which differs from the
    // default and so wins.
    return CreateFanLink(choice ? choice : "", vendor == FanVendor{} ? settingsVendor : vendor);
}
