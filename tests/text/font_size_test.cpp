/*
 * Tests the fixed list of font sizes, how a typed size is read and held to its range, and how the
 * input window's rectangle follows the height it needs. FitInputRect returns a new rectangle only
 * when the height should change.
 */
#include "text/font_size.h"
#include "text/input_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FontSize, TheListRunsFromEightToFortySix)
{
    const std::span<const int> sizes = FontSizeList();
    EXPECT_EQ(std::vector<int>(sizes.begin(), sizes.end()),
              (std::vector<int>{8, 9, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 46}));
}

// Spaces around the digits are allowed, but any other character makes the whole field unreadable.
// Unreadable, negative or small values end at 6, and large ones, including one past the int range,
// at 48.
TEST(FontSize, TypedSizesAreReadWholeAndHeldToTheRange)
{
    struct Case {
        std::u16string_view typed;
        int size;
    };
    for (const Case& c : {Case{u"100", 48}, Case{u"abc", 6}, Case{u"", 6}, Case{u" 12", 12}, Case{u"12 ", 12},
                          Case{u"12abc", 6}, Case{u"14pt", 6}, Case{u"1 2", 6},
                          Case{u"-20", 6}, Case{u"5", 6}, Case{u"99999999999", 48}}) {
        EXPECT_EQ(ClampFontSize(ReadSizeField(c.typed)), c.size);
    }
}

// The new height is the need plus 12, held between 20 and 76: 60 gives 72 and 100 gives 76. A
// smaller height is allowed only while the line is empty (12 gives 24, 2 gives 20). No rectangle
// comes back when the height would not shrink or stays 44, as with 32 + 12.
TEST(FitInputRect, GrowsAlwaysButShrinksOnlyWhileEmpty)
{
    const Rect current{3, 63, 320, 63 + 44};
    EXPECT_EQ(FitInputRect(current, 60, false), (Rect{3, 63, 320, 63 + 72}));
    EXPECT_EQ(FitInputRect(current, 100, false), (Rect{3, 63, 320, 63 + 76}));
    EXPECT_EQ(FitInputRect(current, 12, false), std::nullopt);
    EXPECT_EQ(FitInputRect(current, 12, true), (Rect{3, 63, 320, 63 + 24}));
    EXPECT_EQ(FitInputRect(current, 2, true), (Rect{3, 63, 320, 63 + 20}));
    EXPECT_EQ(FitInputRect(current, 32, true), std::nullopt);
}

} // namespace
