#include <gtest/gtest.h>

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The rule that lets the user at the seat open the fan, read as udev reads it, and run over the
// devices udev runs it for: what it must give the user and what it must never give. No udev runs
// the tests, so this file holds udev's meaning of the few keys the rule uses; a key it does not
// know fails the test rather than being passed over.
namespace {

// One device of sysfs: its subsystem and the attributes the rule may look at.
struct SysfsDevice {
    std::string subsystem;
    std::map<std::string, std::string> attributes;
};

// What udev sees when it runs the rules for a device: the event, the device and its parents up
// the tree (the device first), and the files that exist relative to the device's sysfs folder.
struct UdevEvent {
    std::string action;
    std::vector<SysfsDevice> devices;
    std::set<std::string> files;
};

struct RuleKey {
    std::string name;
    std::string attribute;
    std::string op;
    std::string value;
};

using Rule = std::vector<RuleKey>;

// The rule file's rules, one a line; comments and blank lines are none.
std::optional<std::vector<Rule>> ParseRules(const std::string& text)
{
    static const std::regex key(R"re(([A-Z]+)(?:\{([A-Za-z]+)\})?(==|!=|\+=|=)"([^"]*)"(,\s*|\s*$))re");
    std::vector<Rule> rules;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        Rule rule;
        std::smatch match;
        for (auto at = line.cbegin(); at != line.cend(); at = match[0].second) {
            if (!std::regex_search(at, line.cend(), match, key, std::regex_constants::match_continuous)) {
                ADD_FAILURE() << "not a rule as udev reads it: " << line;
                return std::nullopt;
            }
            rule.push_back({match[1], match[2], match[3], match[4]});
        }
        rules.push_back(rule);
    }
    return rules;
}

bool Matches(const std::string& value, const RuleKey& key)
{
    return fnmatch(key.value.c_str(), value.c_str(), 0) == 0;
}

bool Compare(const std::string& value, const RuleKey& key)
{
    return Matches(value, key) == (key.op == "==");
}

// ATTRS keys look for one device, the device itself or a parent, whose attributes match them all.
bool ParentMatches(const std::vector<const RuleKey*>& keys, const UdevEvent& event)
{
    for (const SysfsDevice& device : event.devices) {
        bool all = true;
        for (const RuleKey* key : keys) {
            const auto attribute = device.attributes.find(key->attribute);
            all = all && attribute != device.attributes.end() && Matches(attribute->second, *key);
        }
        if (all)
            return true;
    }
    return false;
}

bool HasLabel(const Rule& rule, const std::string& label)
{
    return std::ranges::any_of(rule, [&label](const RuleKey& key) { return key.name == "LABEL" && key.value == label; });
}

// The tags the rules give the event's device, as udev applies them: rule by rule, a rule whose
// keys all match carrying out its assignments, a GOTO going on at the rule of its LABEL.
std::set<std::string> Tags(const std::vector<Rule>& rules, const UdevEvent& event)
{
    std::set<std::string> tags;
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const Rule& rule = rules[index];
        bool matches = true;
        std::vector<const RuleKey*> parentKeys;
        for (const RuleKey& key : rule) {
            if (key.name == "ACTION" && (key.op == "==" || key.op == "!="))
                matches = matches && Compare(event.action, key);
            else if (key.name == "SUBSYSTEM" && (key.op == "==" || key.op == "!="))
                matches = matches && Compare(event.devices.front().subsystem, key);
            else if (key.name == "TEST" && (key.op == "==" || key.op == "!="))
                matches = matches && (event.files.contains(key.value) == (key.op == "=="));
            else if (key.name == "ATTRS" && key.op == "==")
                parentKeys.push_back(&key);
            else if (!(key.name == "GOTO" && key.op == "=") && !(key.name == "LABEL" && key.op == "=") &&
                     !(key.name == "TAG" && key.op == "+="))
                ADD_FAILURE() << "a key this reading of udev does not know: " << key.name << key.op;
        }
        if (!matches || (!parentKeys.empty() && !ParentMatches(parentKeys, event)))
            continue;
        for (const RuleKey& key : rule) {
            if (key.name == "TAG")
                tags.insert(key.value);
            if (key.name == "GOTO") {
                std::size_t label = index + 1;
                while (label < rules.size() && !HasLabel(rules[label], key.value))
                    ++label;
                EXPECT_LT(label, rules.size()) << "no LABEL " << key.value << " after its GOTO";
                index = label - 1;
                break;
            }
        }
    }
    return tags;
}

std::string InstalledRule()
{
    std::ifstream file(SPINVANE_UDEV_RULE);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Interface {
    std::string vendor;
    std::string product;
    // 01 for a keyboard or mouse that speaks the boot protocol, 00 otherwise.
    std::string subclass;
    std::string protocol;
    // The kernel made input devices of the interface's report descriptor.
    bool inputDevices;
};

// The event of the hidraw node of a USB HID interface: the node, the HID device, the interface,
// the USB device and the root hub above it.
UdevEvent HidrawNode(const Interface& interface, const std::string& action = "add")
{
    UdevEvent event{action,
                    {{"hidraw", {{"dev", "241:0"}}},
                     {"hid", {{"country", "00"}}},
                     {"usb",
                      {{"bInterfaceClass", "03"},
                       {"bInterfaceSubClass", interface.subclass},
                       {"bInterfaceProtocol", interface.protocol},
                       {"bInterfaceNumber", "00"}}},
                     {"usb", {{"idVendor", interface.vendor}, {"idProduct", interface.product}}},
                     {"usb", {{"idVendor", "1d6b"}, {"idProduct", "0002"}}}},
                    {}};
    if (interface.inputDevices)
        event.files.insert("../../input");
    return event;
}

const Interface kReceiverKeyboard{"1d57", "ac01", "01", "01", true};
const Interface kReceiverMouseAndKeys{"1d57", "ac01", "00", "00", true};
const Interface kBootMouse{"25a7", "ac01", "01", "02", true};
const Interface kHeadset{"047f", "ac01", "00", "00", true};
const Interface kFan{"1234", "ac01", "00", "00", false};

const std::set<std::string> kSeat{"uaccess"};
const std::set<std::string> kNobody{};

// The seat's user gets the fan, on its arrival and when the rules are run again, and nothing else
// with its product id: neither the interfaces of a keyboard receiver, a mouse and a headset, nor
// a boot keyboard the kernel made no input device of, nor the fan's other devices in sysfs.
TEST(FanUdevRuleTest, GivesTheSeatTheFanAndNoInputDeviceWithItsProductId)
{
    const std::optional<std::vector<Rule>> rules = ParseRules(InstalledRule());
    ASSERT_TRUE(rules && !rules->empty());

    UdevEvent fanDevice = HidrawNode(kFan);
    fanDevice.devices.erase(fanDevice.devices.begin());
    UdevEvent fanInterface = HidrawNode(kFan);
    fanInterface.devices.erase(fanInterface.devices.begin(), fanInterface.devices.begin() + 2);
    const struct {
        const char* what;
        UdevEvent event;
        std::set<std::string> tags;
    } cases[] = {
        {"the fan", HidrawNode(kFan), kSeat},
        {"the fan, rules run again", HidrawNode(kFan, "change"), kSeat},
        {"the fan's HID device", fanDevice, kNobody},
        {"the fan's USB interface", fanInterface, kNobody},
        {"another product", HidrawNode({"1234", "ac02", "00", "00", false}), kNobody},
        {"a receiver's keyboard", HidrawNode(kReceiverKeyboard), kNobody},
        {"a receiver's mouse and media keys", HidrawNode(kReceiverMouseAndKeys), kNobody},
        {"a mouse", HidrawNode(kBootMouse), kNobody},
        {"a boot keyboard without input devices", HidrawNode({"1d57", "ac01", "01", "01", false}), kNobody},
        {"a headset", HidrawNode(kHeadset), kNobody},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tags(*rules, c.event), c.tags) << c.what;
}

// Narrowed to the fan's vendor as the rule's own comment tells, it leaves another vendor's device
// alone even when that device would be a fan, and still no keyboard of the fan's vendor is given.
TEST(FanUdevRuleTest, NarrowedToTheFansVendorItTakesNoOtherVendorsDevice)
{
    std::string text = InstalledRule();
    const std::string product = R"(ATTRS{idProduct}=="ac01")";
    ASSERT_NE(text.find(R"(ATTRS{idVendor}=="1234", )" + product), std::string::npos)
        << "the comment shows how to name the vendor";
    const std::size_t rule = text.find('\n' + product);
    ASSERT_NE(rule, std::string::npos);
    text.insert(rule + 1, R"(ATTRS{idVendor}=="1234", )");
    const std::optional<std::vector<Rule>> rules = ParseRules(text);
    ASSERT_TRUE(rules);

    EXPECT_EQ(Tags(*rules, HidrawNode(kFan)), kSeat);
    EXPECT_EQ(Tags(*rules, HidrawNode({"5678", "ac01", "00", "00", false})), kNobody);
    EXPECT_EQ(Tags(*rules, HidrawNode({"1234", "ac01", "01", "01", true})), kNobody);
}

} // namespace
