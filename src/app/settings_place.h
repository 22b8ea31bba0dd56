#pragma once

#include <string>
#include <string_view>

// What choosing the settings file's place asks of the system; a test stands in for it.
class SettingsFolders {
public:
    virtual ~SettingsFolders() = default;
    // Whether this user may create and replace files in the folder.
    virtual bool CanWrite(const std::u16string& folder) const = 0;
    // The user's own folder for the program's settings ($XDG_CONFIG_HOME/Spinvane on Linux).
    virtual std::u16string UserConfigFolder() const = 0;
};

// The file system's answers for the running program.
const SettingsFolders& SystemSettingsFolders();

// The settings file of the program at `programPath`. Beside the program while its folder can be
// written: a program run from its own folder keeps its settings with it wherever it is copied.
// An installed program's folder is not the user's to write, so its settings live in the user's
// config folder; that folder is made at once, and the first time the file there is made from the
// one shipped beside the program, if there is one. Nothing is ever written beside the program then.
std::u16string SettingsIniPath(std::u16string_view programPath, const SettingsFolders& folders);
