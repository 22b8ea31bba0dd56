/*
 * Checks the text shown for a transfer in the English and Chinese built-in tables. The share done
 * is a whole percent, rounded down, and the time left is minutes:seconds. For example, 675 of 1350
 * is 50% with 65 s shown as 1:05, and 30 of 70 is 42.8, shown as 42%. With no time left only the
 * percent is shown, and an empty progress gives an empty text.
 */
#include "lang/progress_text.h"

#include "lang/lang_table.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(TransferProgressText, TheShareAndTheTimeLeftInMinutesAndSeconds)
{
    const struct {
        TransferProgress progress;
        const char16_t* english;
        const char16_t* chinese;
    } cases[] = {
        {{0, 70, 2s}, u"0%, 0:02 left", u"0%,剩余 0:02"},
        {{675, 1350, 65s}, u"50%, 1:05 left", u"50%,剩余 1:05"},
        {{1, 1350, 3600s}, u"0%, 60:00 left", u"0%,剩余 60:00"},
        {{70, 70, 0s}, u"100%", u"100%"},
        {{30, 70, 0s}, u"42%", u"42%"},
        {{}, u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TransferProgressText(BuiltInEnglish(), c.progress), c.english);
        EXPECT_EQ(TransferProgressText(BuiltInChinese(), c.progress), c.chinese);
    }
}

} // namespace
