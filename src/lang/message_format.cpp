/*
 * Formats a message in the manner of printf, taking values from a list of ints and UTF-16 texts.
 * FormatMessageText scans the format once: plain text passes through, %% becomes %, and each
 * conversion goes to Convert with the next unused value. Digits writes numbers in base 10 or 16. A
 * conversion that cannot be done is copied into the output as written, and the result is cut to
 * fit a buffer of bufferUnits units with its terminating zero.
 */
#include "lang/message_format.h"

#include <algorithm>
#include <optional>

namespace {

std::u16string Digits(unsigned value, unsigned base, bool upper)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::u16string text;
    // A do-while, so zero still gives one digit, "0".
    do {
        text.insert(text.begin(), static_cast<char16_t>(digits[value % base]));
        value /= base;
    } while (value != 0);
    return text;
}

// The text of one conversion with its value, or nothing when the value is not of its kind.
std::optional<std::u16string> Convert(char16_t type, const FormatArg& arg)
{
    const int* number = std::get_if<int>(&arg);
    const std::u16string_view* text = std::get_if<std::u16string_view>(&arg);
    switch (type) {
    case u'd':
    case u'i':
        if (!number)
            return std::nullopt;
        // The magnitude is taken in unsigned arithmetic, so the most negative int converts without
        // overflow; -42 gives "-" then "42".
        return (*number < 0 ? u"-" : u"") + Digits(*number < 0 ? 0u - static_cast<unsigned>(*number) : static_cast<unsigned>(*number), 10, false);
    case u'u':
        // A negative value is read as its unsigned bit pattern: -1 gives 4294967295 where unsigned
        // is 32 bits.
        return number ? std::optional(Digits(static_cast<unsigned>(*number), 10, false)) : std::nullopt;
    case u'x':
    case u'X':
        return number ? std::optional(Digits(static_cast<unsigned>(*number), 16, type == u'X')) : std::nullopt;
    case u'c':
        // The int is cut to a single UTF-16 unit.
        return number ? std::optional(std::u16string(1, static_cast<char16_t>(*number))) : std::nullopt;
    case u's':
    case u'S':
        return text ? std::optional(std::u16string(*text)) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::u16string FormatMessageText(std::u16string_view format, std::span<const FormatArg> args, std::size_t bufferUnits)
{
    std::u16string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != u'%') {
            out.push_back(format[i++]);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            out.push_back(u'%');
            i += 2;
            continue;
        }
        // %[-][0][width][h|l]type
        std::size_t j = i + 1;
        bool left = false;
        bool zero = false;
        for (; j < format.size() && (format[j] == u'-' || format[j] == u'0'); ++j)
            (format[j] == u'-' ? left : zero) = true;
        std::size_t width = 0;
        for (; j < format.size() && format[j] >= u'0' && format[j] <= u'9'; ++j)
            width = std::min<std::size_t>(width * 10 + (format[j] - u'0'), bufferUnits);
        if (j < format.size() && (format[j] == u'h' || format[j] == u'l'))
            ++j;
        std::optional<std::u16string> converted;
        if (j < format.size() && next < args.size())
            converted = Convert(format[j], args[next]);
        if (!converted) {
            // The spec that could not be used, type character included, is copied literally and
            // the value is not used up, so the next conversion tries the same value; a lone % at
            // the end copies just itself.
            out.append(format.substr(i, std::min(j + 1, format.size()) - i));
            i = j + 1;
            continue;
        }
        ++next;
        // Example: %05d with 42 gives "00042" and %-5d gives "42   "; with both flags, left
        // alignment wins and pads with spaces.
        if (converted->size() < width) {
            const std::size_t pad = width - converted->size();
            if (left)
                converted->append(pad, u' ');
            else
                converted->insert(0, pad, zero ? u'0' : u' ');
        }
        out += *converted;
        i = j + 1;
    }
    if (bufferUnits == 0)
        return {};
    // One unit is kept for the terminating zero: a buffer of 10 units keeps 9.
    if (out.size() > bufferUnits - 1)
        out.resize(bufferUnits - 1);
    return out;
}
