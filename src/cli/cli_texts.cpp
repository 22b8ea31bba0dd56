/*
 * Turns the editor's built-in English texts and user-given file names into one-line "spinvane-cli:
 * ..." messages, written as UTF-8 to the standard streams.
 */
#include "cli/cli_texts.h"

#include "lang/file_messages.h"
#include "lang/lang_table.h"
#include "platform/display_name.h"
#include "platform/native_path.h"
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

void Report(std::ostream& stream, const QString& subject, std::u16string_view text, const QString& cause)
{
    stream << "spinvane-cli: " << Utf8(text) << ' ' << Utf8(Shown(subject));
    // Without a cause the line ends at the shown name, with no colon.
    if (!cause.isEmpty())
        stream << ": " << Utf8(cause);
    stream << '\n';
}

void ReportFileFailure(std::ostream& stream, int entry, const std::filesystem::path& file, const FileProblem& problem)
{
    // The cause is the English text that FileProblemText makes of the problem.
    stream << "spinvane-cli: " << Utf8(EditorText(entry)) << ' ' << Utf8(DisplayName(file)) << ": "
           << Utf8(FileProblemText(BuiltInEnglish(), problem)) << '\n';
}

// The name goes through NativePath first, so it is escaped just as DisplayName escapes any file
// path.
QString Shown(const QString& name)
{
    return QString::fromStdU16String(DisplayName(NativePath(name)));
}
