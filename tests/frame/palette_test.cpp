/*
 * Checks the tool palette's layout and button states: commands are laid out two to a row, each
 * group is set off by a separator row, and each button's state is derived from the current tool,
 * paste mode and colours.
 */
#include "frame/palette.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSep = kPaletteSeparator;

TEST(Palette, TwoColumnsWithEachGroupOnRowsOfItsOwn)
{
    // Each pair is one row; a group of odd length, such as the three zoom commands, ends with one
    // button alone.
    const std::vector<std::vector<int>> expected = {
        {kCmdToolArrow, kCmdToolSelect},
        {kCmdToolPencil, kCmdToolLine},
        {kCmdToolRectangle, kCmdToolFilledRectangle},
        {kCmdToolEllipse, kCmdToolFilledEllipse},
        {kCmdToolFill, kCmdToolRadialLine},
        {kCmdToolRing, kCmdToolSector},
        {kCmdToolRotateRings, kCmdToolText},
        {kSep},
        {kCmdPasteOpaque, kCmdPasteTransparent},
        {kSep},
        {kCmdColourRed, kCmdColourBlue},
        {kCmdColourGreen, kCmdColourMagenta},
        {kCmdColourCyan, kCmdColourYellow},
        {kCmdColourWhite, kCmdColourBlack},
        {kCmdBackRed, kCmdBackBlue},
        {kCmdBackGreen, kCmdBackMagenta},
        {kCmdBackCyan, kCmdBackYellow},
        {kCmdBackWhite, kCmdBackBlack},
        {kSep},
        {kCmdZoomIn, kCmdZoomOut},
        {kCmdZoomStandard},
    };
    EXPECT_EQ(PaletteRows(), expected);
}

TEST(Palette, AGroupOfOddSizeEndsWithASingleButton)
{
    std::vector<int> items(38, kCmdZoomIn);
    // Wrap flags mark the items after which a row ends: the group of three wraps after index 1 and
    // leaves index 2 to the separator, and the group of 34 pairs evenly through index 37.
    items[3] = kSep;  // a group of three, then one of 34
    const std::vector<bool> wraps = PaletteWrapFlags(items);
    EXPECT_FALSE(wraps[0]);
    EXPECT_TRUE(wraps[1]);
    EXPECT_FALSE(wraps[2]) << "the separator ends the row";
    EXPECT_TRUE(wraps[3]);
    EXPECT_FALSE(wraps[4]);
    EXPECT_TRUE(wraps[5]);
    EXPECT_TRUE(wraps[37]);
}

TEST(Palette, ButtonStatesFollowToolPasteModeAndColours)
{
    // Under tool 8, the buttons matching the current tool, paste mode and colours have the first
    // flag set, and every button checked here has the second flag set.
    const PaletteState select{8, kPasteTransparent, RGB(0, 0, 255), RGB(255, 255, 255)};
    EXPECT_EQ(PaletteButtonStateOf(kCmdToolSelect, select), (PaletteButtonState{true, true}));
    EXPECT_EQ(PaletteButtonStateOf(kCmdToolPencil, select), (PaletteButtonState{false, true}));
    EXPECT_EQ(PaletteButtonStateOf(kCmdPasteTransparent, select), (PaletteButtonState{true, true}));
    EXPECT_EQ(PaletteButtonStateOf(kCmdPasteOpaque, select), (PaletteButtonState{false, true}));
    EXPECT_EQ(PaletteButtonStateOf(kCmdColourBlue, select), (PaletteButtonState{true, true}));
    EXPECT_EQ(PaletteButtonStateOf(kCmdBackWhite, select), (PaletteButtonState{true, true}));
    EXPECT_EQ(PaletteButtonStateOf(kCmdBackBlue, select), (PaletteButtonState{false, true}));

    const PaletteState line{3, kPasteOpaque, RGB(0, 0, 255), RGB(255, 255, 255)};
    // Under tool 3 the paste and background buttons keep their first flag but lose the second,
    // while foreground colours keep both; commands outside these groups have no state at all.
    EXPECT_EQ(PaletteButtonStateOf(kCmdPasteOpaque, line), (PaletteButtonState{true, false}));
    EXPECT_EQ(PaletteButtonStateOf(kCmdBackWhite, line), (PaletteButtonState{true, false}));
    EXPECT_EQ(PaletteButtonStateOf(kCmdColourBlue, line), (PaletteButtonState{true, true})) << "never greyed";
    EXPECT_EQ(PaletteButtonStateOf(kCmdZoomIn, line), std::nullopt);
}

} // namespace
