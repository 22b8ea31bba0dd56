#include "cli/cli_texts.h"

#include "app/lang_table.h"
#include "platform/qt_text.h"

std::u16string_view EditorText(int entry)
{
    return BuiltInEnglish().Text(entry);
}

std::string Utf8(std::u16string_view text)
{
    return ToQString(text).toStdString();
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

void Report(std::ostream& stream, std::u16string_view text)
{
    stream << "spinvane-cli: " << Utf8(text) << '\n';
}

void Report(std::ostream& stream, const QString& subject, std::u16string_view text)
{
    stream << "spinvane-cli: " << Utf8(subject) << ": " << Utf8(text) << '\n';
}
