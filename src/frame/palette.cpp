/*
 * Builds the editor palette's list of commands, with the tools from the tool table followed by
 * fixed groups, and answers questions about that list. It says which picture a button shows, how
 * the list wraps into rows two buttons wide, which tool or LED palette index a command stands for,
 * and how a button shows the frame's state. Colour and background commands map to palette indexes
 * by their place in two tables ordered like the LED palette, so both lookups share one linear
 * search.
 */
#include "frame/palette.h"

#include "editor/edit_tool.h"
#include "model/led_palette.h"

#include <iterator>

namespace {

// The palette's buttons after the tools, in their order, each group after a separator.
constexpr int kOtherItems[] = {
    kPaletteSeparator,
    kCmdPasteOpaque,    kCmdPasteTransparent, kPaletteSeparator,
    kCmdColourRed,      kCmdColourBlue,       kCmdColourGreen,   kCmdColourMagenta,   kCmdColourCyan,
    kCmdColourYellow,   kCmdColourWhite,      kCmdColourBlack,
    kCmdBackRed,        kCmdBackBlue,         kCmdBackGreen,     kCmdBackMagenta,     kCmdBackCyan,
    kCmdBackYellow,     kCmdBackWhite,        kCmdBackBlack,     kPaletteSeparator,
    kCmdZoomIn,         kCmdZoomOut,          kCmdZoomStandard,
};

// The colour buttons by LED palette index, black first.
constexpr int kColourCommands[] = {kCmdColourBlack, kCmdColourRed,     kCmdColourGreen, kCmdColourYellow,
                                   kCmdColourBlue,  kCmdColourMagenta, kCmdColourCyan,  kCmdColourWhite};
// Same order as kColourCommands, so a colour button and the background button of the same colour
// give the same index.
constexpr int kBackgroundCommands[] = {kCmdBackBlack, kCmdBackRed,     kCmdBackGreen, kCmdBackYellow,
                                       kCmdBackBlue,  kCmdBackMagenta, kCmdBackCyan,  kCmdBackWhite};

// Tools come first, so the leading separator of kOtherItems divides them from the paste modes.
std::vector<int> MakePaletteItems()
{
    std::vector<int> items;
    for (const ToolRow& row : ToolTable())
        items.push_back(row.command);
    items.insert(items.end(), std::begin(kOtherItems), std::end(kOtherItems));
    return items;
}

// Returns the position of the first match, or nothing when the command is absent.
std::optional<int> IndexIn(std::span<const int> commands, int command)
{
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i] == command)
            return static_cast<int>(i);
    return std::nullopt;
}

bool PasteModeUsable(int tool)
{
    return tool == kToolSelect || tool == kToolText;
}

} // namespace

// Built once, when the program starts.
const std::vector<int> kPaletteItems = MakePaletteItems();

// Non-tool pictures count only the buttons of kOtherItems, not the separators. For example,
// kCmdPasteOpaque is 0, kCmdColourRed is 2 and kCmdZoomStandard, the 21st button, is 20.
std::optional<int> PalettePicture(int command)
{
    if (const ToolRow* row = ToolRowOfCommand(command))
        return row->picture;
    int picture = 0;
    for (int item : kOtherItems) {
        if (item == command)
            return picture;
        if (item != kPaletteSeparator)
            ++picture;
    }
    return std::nullopt;
}

// c is the place within the current group and restarts after each separator. In a group A, B, C,
// only B wraps, because c + 1 is even there and no separator follows. In a group A, B, B does not
// wrap, since the separator after it ends the row.
std::vector<bool> PaletteWrapFlags(std::span<const int> items)
{
    std::vector<bool> wraps(items.size());
    int c = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && items[i - 1] == kPaletteSeparator)
            c = 0;
        const bool nextIsSeparator = i + 1 < items.size() && items[i + 1] == kPaletteSeparator;
        wraps[i] = items[i] == kPaletteSeparator || ((c + 1) % 2 == 0 && !nextIsSeparator);
        ++c;
    }
    return wraps;
}

std::vector<std::vector<int>> PaletteRows()
{
    // Starts with one open row; each wrap flag closes the current row.
    const std::vector<bool> wraps = PaletteWrapFlags(kPaletteItems);
    std::vector<std::vector<int>> rows(1);
    for (std::size_t i = 0; i < kPaletteItems.size(); ++i) {
        if (kPaletteItems[i] == kPaletteSeparator) {
            // A separator wraps: it stands on a row of its own, under the buttons before it.
            if (!rows.back().empty())
                rows.emplace_back();
            rows.back().push_back(kPaletteSeparator);
            rows.emplace_back();
            continue;
        }
        rows.back().push_back(kPaletteItems[i]);
        if (wraps[i])
            rows.emplace_back();
    }
    // The last item may have opened a row that stays empty; it is dropped so that no empty row is
    // returned.
    if (rows.back().empty())
        rows.pop_back();
    return rows;
}

std::optional<int> ToolOfCommand(int command)
{
    if (const ToolRow* row = ToolRowOfCommand(command))
        return row->tool;
    return std::nullopt;
}

std::optional<int> ColourOfCommand(int command)
{
    return IndexIn(kColourCommands, command);
}

std::optional<int> BackgroundOfCommand(int command)
{
    return IndexIn(kBackgroundCommands, command);
}

std::optional<PaletteButtonState> PaletteButtonStateOf(int command, const PaletteState& state)
{
    if (const auto tool = ToolOfCommand(command))
        return PaletteButtonState{*tool == state.tool, true};
    if (command == kCmdPasteOpaque || command == kCmdPasteTransparent) {
        const int mode = command == kCmdPasteOpaque ? kPasteOpaque : kPasteTransparent;
        return PaletteButtonState{state.pasteMode == mode, PasteModeUsable(state.tool)};
    }
    if (const auto colour = ColourOfCommand(command))
        return PaletteButtonState{LedPalette[static_cast<std::size_t>(*colour)] == state.colour, true};
    if (const auto background = BackgroundOfCommand(command)) {
        // The background colour is what the right button draws with, and what the selection and
        // the text leave behind them.
        const bool usable = RightButtonDraws(state.tool) || PasteModeUsable(state.tool);
        return PaletteButtonState{LedPalette[static_cast<std::size_t>(*background)] == state.background, usable};
    }
    return std::nullopt;
}
