#pragma once

#include <QString>

#include <string_view>

// A text of the program (UTF-16, as the language tables and the settings hold it) for Qt.
inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
