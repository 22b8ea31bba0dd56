/*
 * Tests FormatMessageText, a printf-like formatter over UTF-16 strings that takes a list of
 * values, and the ShowWarning, ShowError and ShowInfo wrappers, which format a text and show it
 * through the installed message box sink. A conversion with no value left, or with a value of the
 * wrong kind such as %s given a number, stays as it was typed, and %% becomes %. The output is cut
 * to 1023 characters by default, or to one less than a given buffer length.
 */
#include "lang/message_format.h"
#include "lang/messages.h"

#include "platform/message_box.h"
#include "support/text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MessageFormatTest, ConversionsWithValuesAndWithout)
{
    struct Case {
        std::u16string_view format;
        std::vector<FormatArg> args;
        std::u16string_view expected;
    };
    // In the long case, %5d pads on the left, %-4d pads on the right and %03d fills with zeros. %u
    // of -1 gives 4294967295, the unsigned 32-bit value, and %ls takes a string view.
    const Case cases[] = {
        {u"最多%d个图!", {21}, u"最多21个图!"},
        {u"Send OK.", {}, u"Send OK."},
        {u"100%% done", {}, u"100% done"},
        // A translator's stray conversions find no value and stay as they were typed.
        {u"50% off %s and %d", {}, u"50% off %s and %d"},
        {u"%d of %d", {3}, u"3 of %d"},
        {u"%s", {7}, u"%s"},
        {u"trailing %", {}, u"trailing %"},
        {u"[%5d|%-4d|%03d|%x|%X|%u|%c|%ls]", {42, 7, 5, 255, 255, -1, 'Z', std::u16string_view(u"fan")},
         u"[   42|7   |005|ff|FF|4294967295|Z|fan]"},
        {u"%d", {-2147483647 - 1}, u"-2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMessageText(c.format, c.args), c.expected) << Utf8(c.format);
}

TEST(MessageFormatTest, OutputIsCutToTheBuffer)
{
    const std::u16string longText(2000, u'x');
    // Both a long literal text and a huge field width stop at 1023 characters.
    EXPECT_EQ(FormatMessageText(longText, {}).size(), 1023u);
    const std::vector<FormatArg> wide{1};
    EXPECT_EQ(FormatMessageText(u"%99999999999d", wide).size(), 1023u);
    // A buffer length of 3 keeps two characters.
    EXPECT_EQ(FormatMessageText(u"abc", {}, 3), u"ab");
}

class RecordingBoxes : public MessageBoxes {
public:
    int Show(MessageIcon shownIcon, MessageButtons shownButtons, std::u16string_view shownText) override
    {
        icon = shownIcon;
        buttons = shownButtons;
        text = shownText;
        return IDOK;
    }
    MessageIcon icon{};
    MessageButtons buttons{};
    std::u16string text;
};

TEST(MessagesTest, EachFunctionShowsItsIconWithAnOkButton)
{
    RecordingBoxes boxes;
    // The replaced sink is put back at the end, so later tests see it again.
    MessageBoxes* previous = InstallMessageBoxes(&boxes);

    EXPECT_EQ(ShowWarning(u"最多%d个图!", {21}), IDOK);
    EXPECT_EQ(boxes.icon, MessageIcon::Warning);
    EXPECT_EQ(boxes.buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes.text, u"最多21个图!");
    ShowError(u"File read error!");
    EXPECT_EQ(boxes.icon, MessageIcon::Error);
    ShowInfo(u"Send OK.");
    EXPECT_EQ(boxes.icon, MessageIcon::Information);
    EXPECT_EQ(boxes.text, u"Send OK.");

    InstallMessageBoxes(previous);
}

} // namespace
