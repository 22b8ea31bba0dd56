/*
 * Composes a control's tooltip from a command id. It looks in three places in order: the tool
 * table's tip, a fixed command-to-tip list, and a colour-button list. The colour list joins a
 * "colour" or "background" tip with the language's name of the colour. The command's first window
 * key is then appended in brackets, but only to a non-empty text.
 */
#include "app/tool_tip_text.h"

#include "app/main_layout.h"
#include "app/window_keys.h"
#include "editor/tool_table.h"
#include "frame/palette.h"
#include "platform/qt_text.h"

#include <optional>

namespace {

struct CommandTip {
    int command;
    TipText tip;
};

// Searched linearly; a command listed twice would give its first entry.
constexpr CommandTip kCommandTips[] = {
    {kIdOpen, kTipOpen},
    {kIdSave, kTipSave},
    {kIdLoadPic, kTipLoadPic},
    {kIdSavePic, kTipSavePic},
    {kIdImport, kTipImport},
    {kIdSend, kTipSend},
    {kIdClear, kTipClear},
    {kIdExit, kTipExit},
    {kIdClockwise, kTipClockwise},
    {kIdCounterClockwise, kTipCounterClockwise},
    {kIdLanguage, kTipLanguage},
    {kIdUsbIndicator, kTipUsb},
    {kIdSpinPreview, kTipSpinPreview},
    {kIdCancelSend, kTipCancelSend},
    {kCmdPasteOpaque, kTipPasteOpaque},
    {kCmdPasteTransparent, kTipPasteTransparent},
    {kCmdZoomIn, kTipZoomIn},
    {kCmdZoomOut, kTipZoomOut},
    {kCmdZoomStandard, kTipZoomStandard},
};

// The colour buttons with the language entry naming their colour.
struct ColourTip {
    int command;
    bool background;
    int nameEntry;
};

// Eight drawing and eight background colours share the name entries; magenta uses the Fuchsia
// entry.
constexpr ColourTip kColourTips[] = {
    {kCmdColourRed, false, kTxtColourRed},           {kCmdColourBlue, false, kTxtColourBlue},
    {kCmdColourGreen, false, kTxtColourGreen},       {kCmdColourMagenta, false, kTxtColourFuchsia},
    {kCmdColourCyan, false, kTxtColourCyan},         {kCmdColourYellow, false, kTxtColourYellow},
    {kCmdColourWhite, false, kTxtColourWhite},       {kCmdColourBlack, false, kTxtColourBlack},
    {kCmdBackRed, true, kTxtColourRed},              {kCmdBackBlue, true, kTxtColourBlue},
    {kCmdBackGreen, true, kTxtColourGreen},          {kCmdBackMagenta, true, kTxtColourFuchsia},
    {kCmdBackCyan, true, kTxtColourCyan},            {kCmdBackYellow, true, kTxtColourYellow},
    {kCmdBackWhite, true, kTxtColourWhite},          {kCmdBackBlack, true, kTxtColourBlack},
};

std::optional<TipText> TipOfCommand(int command)
{
    for (const CommandTip& entry : kCommandTips)
        if (entry.command == command)
            return entry.tip;
    return std::nullopt;
}

const ColourTip* ColourTipOf(int command)
{
    for (const ColourTip& entry : kColourTips)
        if (entry.command == command)
            return &entry;
    return nullptr;
}

} // namespace

QString ToolTipOf(int command, const ToolTipTexts& tips, const LangTable& language)
{
    QString text;
    // The tool table is asked first, so a tool's own tip wins over any entry of the two lists
    // below.
    if (const ToolRow* tool = ToolRowOfCommand(command))
        text = ToQString(tips.Text(tool->tip));
    else if (const auto tip = TipOfCommand(command))
        text = ToQString(tips.Text(*tip));
    else if (const ColourTip* colour = ColourTipOf(command))
        text = ToQString(tips.Text(colour->background ? kTipBackground : kTipColour)) + QStringLiteral(": ") +
               ToQString(language.Text(colour->nameEntry));
    const QKeySequence key = FirstKeyOf(command);
    // A command with keys but no tip gets no tooltip; otherwise "Open" with Ctrl+O becomes
    // something like "Open (Ctrl+O)" in the platform's native key naming.
    if (!text.isEmpty() && !key.isEmpty())
        text += QStringLiteral(" (%1)").arg(key.toString(QKeySequence::NativeText));
    return text;
}
