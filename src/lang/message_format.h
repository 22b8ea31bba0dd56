#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// One value for a conversion of a message text: a number for %d, %i, %u, %x, %X, %c, a text for %s.
using FormatArg = std::variant<int, std::u16string_view>;

// Formats a message text in the manner of the Windows wide formatting call, into at most
// bufferUnits − 1 units. The texts come from languages a user may have typed into the settings
// file, so a conversion with no value of its kind left is copied as it stands instead of reading
// a value that was never passed.
std::u16string FormatMessageText(std::u16string_view format, std::span<const FormatArg> args,
                                 std::size_t bufferUnits = 1024);
