/*
 * Checks that ReadNumberField accepts whole integers, with an optional sign and surrounding
 * spaces, only inside the given range, and that a failed reading names the range in its message.
 */
#include "text/text_fields.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadNumberField, TakesWholeIntegersInsideTheRange)
{
    struct Case {
        std::u16string_view text;
        std::optional<int> value;
    };
    for (const Case& c : {Case{u"-10", -10}, Case{u" 96 ", 96}, Case{u"+5", 5}, Case{u"0", 0}, Case{u"-11", {}},
                          Case{u"97", {}}, Case{u"", {}}, Case{u"-", {}}, Case{u"1e2", {}}, Case{u"12px", {}},
                          Case{u"99999999999999", {}}}) {
        const FieldReading reading = ReadNumberField(c.text, kSpacingRange);
        EXPECT_EQ(reading.value, c.value) << std::string(c.text.begin(), c.text.end());
        // In every case a reading carries either a value or a message: the message is empty
        // exactly when a value came back.
        EXPECT_EQ(reading.message.empty(), c.value.has_value());
    }
    EXPECT_EQ(ReadNumberField(u"x", kOffsetYRange).message, u"Please enter an integer between -70 and 70.");
}

} // namespace
