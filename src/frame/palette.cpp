#include "frame/palette.h"

#include "editor/edit_tool.h"
#include "model/led_palette.h"

#include <utility>

const std::array<int, kPaletteItemCount> kPaletteItems = {
    kCmdToolArrow,      kCmdToolSelect,       kCmdToolPencil,    kCmdToolLine,        kCmdToolRectangle,
    kCmdToolFilledRectangle, kCmdToolEllipse, kCmdToolFilledEllipse, kCmdToolFill,   kCmdToolRadialLine,
    kCmdToolRing,       kCmdToolSector,       kCmdToolRotateRings, kCmdToolText,     kPaletteSeparator,
    kCmdPasteOpaque,    kCmdPasteTransparent, kPaletteSeparator,
    kCmdColourRed,      kCmdColourBlue,       kCmdColourGreen,   kCmdColourMagenta,   kCmdColourCyan,
    kCmdColourYellow,   kCmdColourWhite,      kCmdColourBlack,
    kCmdBackRed,        kCmdBackBlue,         kCmdBackGreen,     kCmdBackMagenta,     kCmdBackCyan,
    kCmdBackYellow,     kCmdBackWhite,        kCmdBackBlack,     kPaletteSeparator,
    kCmdZoomIn,         kCmdZoomOut,          kCmdZoomStandard,
};

namespace {

constexpr std::pair<int, int> kToolCommands[] = {
    {kCmdToolArrow, kToolArrow},         {kCmdToolPencil, kToolPencil},
    {kCmdToolLine, kToolLine},           {kCmdToolRectangle, kToolRectangle},
    {kCmdToolFilledRectangle, kToolFilledRectangle}, {kCmdToolEllipse, kToolEllipse},
    {kCmdToolFilledEllipse, kToolFilledEllipse},     {kCmdToolSelect, kToolSelect},
    {kCmdToolFill, kToolFill},           {kCmdToolText, kToolText},
    {kCmdToolRing, kToolRing},           {kCmdToolSector, kToolSector},
    {kCmdToolRadialLine, kToolRadialLine}, {kCmdToolRotateRings, kToolRotateRings},
};

// The colour buttons by LED palette index, black first.
constexpr int kColourCommands[] = {kCmdColourBlack, kCmdColourRed,     kCmdColourGreen, kCmdColourYellow,
                                   kCmdColourBlue,  kCmdColourMagenta, kCmdColourCyan,  kCmdColourWhite};
constexpr int kBackgroundCommands[] = {kCmdBackBlack, kCmdBackRed,     kCmdBackGreen, kCmdBackYellow,
                                       kCmdBackBlue,  kCmdBackMagenta, kCmdBackCyan,  kCmdBackWhite};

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

std::array<bool, kPaletteItemCount> PaletteWrapFlags(std::span<const int, kPaletteItemCount> items)
{
    std::array<bool, kPaletteItemCount> wraps{};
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
    const std::array<bool, kPaletteItemCount> wraps = PaletteWrapFlags(kPaletteItems);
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
    if (rows.back().empty())
        rows.pop_back();
    return rows;
}

std::optional<int> ToolOfCommand(int command)
{
    for (const auto& [toolCommand, tool] : kToolCommands)
        if (toolCommand == command)
            return tool;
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
        const bool usable = state.tool == kToolPencil || PasteModeUsable(state.tool);
        return PaletteButtonState{LedPalette[static_cast<std::size_t>(*background)] == state.background, usable};
    }
    return std::nullopt;
}
