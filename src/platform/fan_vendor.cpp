/*
 * Parses the user's vendor id into a FanVendor and answers whether a device's vendor id is
 * admitted. Parse yields one of three kinds: Any for a blank text, One for a valid id, and Nobody
 * for anything else.
 */
#include "platform/fan_vendor.h"

#include <string>

namespace {

bool IsBlank(char16_t c)
{
    // Only spaces and tabs are trimmed.
    return c == u' ' || c == u'\t';
}

int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

FanVendor FanVendor::Parse(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    FanVendor vendor;
    if (text.empty())
        return vendor;
    // Set before any check so that every early return below gives Nobody.
    vendor.m_kind = Kind::Nobody;
    // The prefix is stripped only when something follows it, so "0x" alone keeps its 'x' and fails
    // as a digit.
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        text.remove_prefix(2);
    // At most four digits, so the id always fits an unsigned short: "0x1D57" gives 0x1D57.
    if (text.empty() || text.size() > 4)
        return vendor;
    unsigned id = 0;
    for (const char16_t c : text) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return vendor;
        id = id * 16 + static_cast<unsigned>(digit);
    }
    if (id == 0)
        return vendor;
    vendor.m_kind = Kind::One;
    vendor.m_id = static_cast<unsigned short>(id);
    return vendor;
}

FanVendor FanVendor::Parse(std::string_view text)
{
    // Each byte is widened on its own, so any byte outside ASCII is no hex digit and the text
    // admits nobody.
    return Parse(std::u16string(text.begin(), text.end()));
}

bool FanVendor::Admits(unsigned short vendorId) const
{
    switch (m_kind) {
    case Kind::Any:
        return true;
    case Kind::One:
        return vendorId == m_id;
    case Kind::Nobody:
        return false;
    }
    return false;
}
