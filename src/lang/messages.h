#pragma once

#include "lang/message_format.h"
#include "platform/message_box.h"

#include <initializer_list>
#include <string_view>

// Message boxes with an OK button whose text is a format text of the current language. Each
// returns the message box's result.
int ShowWarning(std::u16string_view format, std::initializer_list<FormatArg> args = {});
int ShowError(std::u16string_view format, std::initializer_list<FormatArg> args = {});
int ShowInfo(std::u16string_view format, std::initializer_list<FormatArg> args = {});

// A question box with the given buttons (Yes and No, or Yes, No and Cancel); returns IDYES, IDNO or
// IDCANCEL.
int ShowQuestion(std::u16string_view format, MessageButtons buttons, std::initializer_list<FormatArg> args = {});
