#pragma once

#include "platform/file_problem.h"

#include <QString>

#include <filesystem>

#include <ostream>
#include <string_view>

// The messages of spinvane-cli. Those the editor shows too are its English texts, word for word;
// the rest are the tool's own.

// The editor's English text of a language entry (kMsgSendOk, kMsgWrongFormat, ...).
std::u16string_view EditorText(int entry);

// Writes "spinvane-cli: <text>" as one line.
void Report(std::ostream& stream, std::u16string_view text);
// Writes "spinvane-cli: <text> <subject>" as one line, the subject being a file named by the user
// (shown escaped), followed by ": <cause>" when a cause is given.
void Report(std::ostream& stream, const QString& subject, std::u16string_view text, const QString& cause = {});

// Writes "spinvane-cli: <message> <file>: <cause>" as one line: the editor's message of the entry
// (kMsgOpenFileError, kMsgWriteFileError), then the file's name, its control characters and bytes
// that are no UTF-8 escaped, and why it failed.
void ReportFileFailure(std::ostream& stream, int entry, const std::filesystem::path& file, const FileProblem& problem);

// A file name the user gave, as it may be shown: see DisplayName.
QString Shown(const QString& name);

// A text of the program as UTF-8, for the standard streams.
std::string Utf8(std::u16string_view text);
std::string Utf8(const QString& text);
