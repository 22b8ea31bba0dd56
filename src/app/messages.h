#pragma once

#include "app/message_format.h"

#include <initializer_list>
#include <string_view>

// Message boxes with an OK button whose text is a format text of the current language. Each
// returns the message box's result.
int ShowWarning(std::u16string_view format, std::initializer_list<FormatArg> args = {});
int ShowError(std::u16string_view format, std::initializer_list<FormatArg> args = {});
int ShowInfo(std::u16string_view format, std::initializer_list<FormatArg> args = {});
