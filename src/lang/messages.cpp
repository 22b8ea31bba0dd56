/*
 * Wraps the four message kinds in one shared helper. The helper formats the text with its values
 * and shows it through the current message box service, then returns that service's result.
 */
#include "lang/messages.h"

#include "platform/message_box.h"

namespace {

int Show(MessageIcon icon, std::u16string_view format, std::initializer_list<FormatArg> args,
         MessageButtons buttons = MessageButtons::Ok)
{
    // The text is formatted first, with the default buffer of 1024 units, and only then handed to
    // CurrentMessageBoxes with the icon and the buttons.
    return CurrentMessageBoxes().Show(icon, buttons, FormatMessageText(format, args));
}

} // namespace

int ShowWarning(std::u16string_view format, std::initializer_list<FormatArg> args)
{
    return Show(MessageIcon::Warning, format, args);
}

int ShowError(std::u16string_view format, std::initializer_list<FormatArg> args)
{
    return Show(MessageIcon::Error, format, args);
}

int ShowInfo(std::u16string_view format, std::initializer_list<FormatArg> args)
{
    return Show(MessageIcon::Information, format, args);
}

int ShowQuestion(std::u16string_view format, MessageButtons buttons, std::initializer_list<FormatArg> args)
{
    return Show(MessageIcon::Question, format, args, buttons);
}
