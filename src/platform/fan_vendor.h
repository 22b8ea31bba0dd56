#pragma once

#include <string_view>

// Whose device may be the fan. Fans come under more than one vendor id with the one product id, so
// any vendor's is taken unless the user names theirs (the settings file's key Vendor of section
// "Fan", or SPINVANE_FAN_VENDOR), which leaves every other vendor's device alone.
class FanVendor {
public:
    // Any vendor.
    FanVendor() = default;

    // The vendor id as lsusb shows it: hexadecimal, with or without "0x" ("1d57", "0x1D57"), blanks
    // around it ignored. An empty text names no vendor. A text that is no vendor id (a slip of the
    // pen, 0, more than four digits) admits no device at all: a narrowing the user asked for is
    // never widened to every vendor.
    static FanVendor Parse(std::u16string_view text);
    static FanVendor Parse(std::string_view text);

    bool Admits(unsigned short vendorId) const;

    bool operator==(const FanVendor&) const = default;

private:
    enum class Kind { Any, One, Nobody };

    Kind m_kind = Kind::Any;
    unsigned short m_id = 0;
};
