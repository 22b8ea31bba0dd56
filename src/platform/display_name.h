#pragma once

#include <filesystem>
#include <string>

// A file's name as the user may be shown it: its bytes read as UTF-8, each byte that is not part
// of a valid character and every control character written as \xNN (a line break as \n, a tab as
// \t), and a backslash as \\, so that a name can neither forge a line of its own nor hide what it
// is.
std::u16string DisplayName(const std::filesystem::path& path);
