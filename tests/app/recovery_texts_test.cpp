#include "app/recovery_texts.h"
#include "support/recovery_fixtures.h"

#include <gtest/gtest.h>

namespace {

// What the list shows of a kept work can neither forge a line, nor turn the text around it, nor
// print a year no calendar of four-digit years holds.
TEST(KeptWorkText, NamesAreEscapedAndTimesBeyondTheYear9999AreUnknown)
{
    const struct {
        std::u16string path;
        std::u16string shown;
    } names[] = {
        {u"", u"unsaved"},
        {u"/home/maker/风扇.Bin", u"风扇.Bin"},
        {u"/home/maker/a\nSpinvane did not close.Bin", u"a\\nSpinvane did not close.Bin"},
        {u"/home/maker/\u202Enib.exe", u"\\u202Enib.exe"},
        {u"/home/maker/x\u2066y\u061C\x1B[31m.Bin", u"x\\u2066y\\u061C\\x1B[31m.Bin"},
    };
    for (const auto& [path, shown] : names) {
        const RecoveredWork work{PatternProject(3, false), 0, path, 1'765'000'000'000};
        const KeptWorkText text = KeptWorkTextOf(BuiltInEnglish(), work);
        EXPECT_EQ(text.project, shown);
        EXPECT_EQ(text.screens, 3);
    }

    const LangTable& english = BuiltInEnglish();
    EXPECT_EQ(ShownTime(english, 1'765'000'000'000).size(), 16u) << "yyyy-MM-dd HH:mm";
    for (const std::int64_t far : {std::int64_t{253'402'300'800'000} + 86'400'000 * 2, std::int64_t{4'611'686'018'427'387'903},
                                   std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(ShownTime(english, far), u"unknown time") << far;
    EXPECT_EQ(ShownTime(BuiltInChinese(), std::numeric_limits<std::int64_t>::max()), u"时间未知");
}

} // namespace
