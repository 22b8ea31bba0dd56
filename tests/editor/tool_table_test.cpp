#include "editor/tool_table.h"

#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Two rows sharing a number, a command, a key, a tooltip or a picture would make one tool
// unreachable or show it under another's name.
TEST(ToolTable, EveryToolHasItsOwnNumberCommandKeyTooltipAndPicture)
{
    std::set<int> tools, commands, keys, pictures;
    std::set<std::u16string_view> tips;
    for (const ToolRow& row : ToolTable()) {
        EXPECT_TRUE(tools.insert(row.tool).second) << row.tool;
        EXPECT_TRUE(commands.insert(row.command).second) << row.tool;
        EXPECT_TRUE(keys.insert(row.key.toCombined()).second) << row.tool;
        EXPECT_TRUE(tips.insert(row.tip).second) << row.tool;
        EXPECT_TRUE(pictures.insert(row.picture).second) << row.tool;
        EXPECT_EQ(ToolRowOf(row.tool), &row);
        EXPECT_EQ(ToolRowOfCommand(row.command), &row);
    }
    EXPECT_EQ(ToolRowOf(2), nullptr);
    EXPECT_EQ(ToolRowOfCommand(kCmdEditUndo), nullptr);
}

using ToolStrokes = EditorFixture;

// A drag across the disc with each tool, on a screen with a green band across every ring: the
// tools with a stroke change it, the others leave it alone; the right button changes it only with
// the tools whose right button draws, and the context menu is left to the others.
TEST_F(ToolStrokes, EveryToolWithAStrokeDrawsAndItsRightButtonDrawsOnlyWhereItsRowSaysSo)
{
    settings.SetBackgroundColour(kWhite);
    const ScreenArray band = BlackWithBand(0, kScreenRows - 1, 0, 10, kGreen);
    const Point from = PointAt(10.5, 40.5);
    const Point to = PointAt(20.5, 70.5);
    for (const ToolRow& row : ToolTable()) {
        for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
            editor.SetScreenPixels(band.data(), sizeof(band));
            Stroke(row.tool, {from, PointAt(15.5, 55.5), to}, button);
            editor.EndOperation();
            const bool draws = row.stroke && (button == MouseButton::Left || row.rightButtonDraws);
            const bool changed = !static_cast<bool>(SameCells(Pixels(), band));
            EXPECT_EQ(changed, draws)
                << "tool " << row.tool << (button == MouseButton::Left ? " left" : " right");
        }
        EXPECT_EQ(editor.ContextMenuAt(from, false).has_value(), !row.rightButtonDraws) << "tool " << row.tool;
    }
}

} // namespace
