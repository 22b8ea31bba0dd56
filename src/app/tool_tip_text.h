#pragma once

#include "lang/lang_table.h"
#include "lang/tool_tips.h"

#include <QString>

// The tooltip of a main window control or a palette button: what it does, and its key in brackets
// where it has one; the colour buttons name their colour with the language's colour names. Empty
// for a control without a tooltip.
QString ToolTipOf(int command, const ToolTipTexts& tips, const LangTable& language);
