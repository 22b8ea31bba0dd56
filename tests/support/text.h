#pragma once

#include <QString>

#include <string>
#include <string_view>

// A UTF-16 text as UTF-8, for failure messages.
inline std::string Utf8(std::u16string_view text)
{
    return QString::fromStdU16String(std::u16string(text)).toStdString();
}
