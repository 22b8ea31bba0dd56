#pragma once

#include <vector>

class InputLine;

// One entry of the input line's context menu: a command, or a separator (command 0).
struct InputMenuItem {
    int command = 0;
    bool enabled = true;

    bool IsSeparator() const { return command == 0; }
    friend bool operator==(const InputMenuItem&, const InputMenuItem&) = default;
};

// The context menu's items in order, greyed by the line's state and by what the clipboard offers.
std::vector<InputMenuItem> InputLineMenu(const InputLine& line, bool clipboardHasRecords, bool clipboardHasText);
