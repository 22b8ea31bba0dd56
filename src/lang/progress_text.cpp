/*
 * Builds the words on a send's progress bar from the current language's added texts. It picks the
 * finished form when no time is left and the form with minutes and seconds otherwise.
 */
#include "lang/progress_text.h"

#include "lang/added_texts.h"
#include "lang/message_format.h"

#include <array>

namespace {

std::u16string MinutesAndSeconds(std::chrono::seconds time)
{
    const auto seconds = static_cast<int>(time.count());
    // Example: 83 seconds gives 83 / 60 = 1 and 83 % 60 = 23, so "1:23"; %02d pads 5 seconds to
    // "0:05".
    return FormatMessageText(u"%d:%02d", std::array<FormatArg, 2>{seconds / 60, seconds % 60});
}

} // namespace

std::u16string TransferProgressText(const LangTable& language, const TransferProgress& progress)
{
    // No chunks means no send is under way, so the bar carries no words.
    if (progress.chunks == 0)
        return {};
    if (progress.timeLeft.count() <= 0)
        return FormatMessageText(AddedTextOf(language, AddedText::SendProgressDone),
                                 std::array<FormatArg, 1>{progress.Percent()});
    // Kept in a named string so that the view passed below points at living text for the whole
    // call.
    const std::u16string left = MinutesAndSeconds(progress.timeLeft);
    return FormatMessageText(AddedTextOf(language, AddedText::SendProgress),
                             std::array<FormatArg, 2>{progress.Percent(), std::u16string_view(left)});
}
