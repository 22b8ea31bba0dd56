#include "app/main_commands.h"
#include "app/window_keys.h"
#include "frame/frame_commands.h"
#include "frame/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

bool Holds(const std::vector<int>& commands, int command)
{
    return std::ranges::find(commands, command) != commands.end();
}

// A key reaches its command only through the action of a window's table: a command with keys in
// no table, or in both, would leave its keys dead or ambiguous.
TEST(CommandTables, EveryCommandWithKeysBelongsToExactlyOneWindow)
{
    const std::vector<int> main = MainCommands();
    const std::vector<int> frame = FrameCommands();
    for (const CommandKeys& entry : WindowKeys())
        EXPECT_NE(Holds(main, entry.command), Holds(frame, entry.command)) << entry.command;
    EXPECT_EQ(std::set<int>(main.begin(), main.end()).size(), main.size());
    EXPECT_EQ(std::set<int>(frame.begin(), frame.end()).size(), frame.size());
}

// Every button of the palette has its command in the frame's table, in the palette's order; the
// tools, paste modes and colours can show pressed, the zoom cannot.
TEST(CommandTables, TheFramesTableHoldsEveryPaletteButton)
{
    const std::vector<int> frame = FrameCommands();
    std::vector<int> buttons;
    std::ranges::copy_if(kPaletteItems, std::back_inserter(buttons), [](int item) { return item != kPaletteSeparator; });
    ASSERT_GE(frame.size(), buttons.size());
    EXPECT_TRUE(std::equal(buttons.begin(), buttons.end(), frame.begin()));
    const struct {
        int command;
        bool pressable;
    } cases[] = {{kCmdToolText, true},   {kCmdPasteTransparent, true}, {kCmdBackWhite, true},
                 {kCmdColourBlack, true}, {kCmdZoomIn, false},          {kCmdZoomStandard, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsPressableFrameCommand(c.command), c.pressable) << c.command;
}

} // namespace
