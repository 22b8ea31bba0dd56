#pragma once

#include <QString>

#include <ostream>
#include <string_view>

// The messages of spinvane-cli. Those the editor shows too are its English texts, word for word;
// the rest are the tool's own.

// The editor's English text of a language entry (kMsgSendOk, kMsgWrongFormat, ...).
std::u16string_view EditorText(int entry);

// Writes "spinvane-cli: <text>" as one line.
void Report(std::ostream& stream, std::u16string_view text);
// Writes "spinvane-cli: <subject>: <text>" as one line, the subject being a file named by the user.
void Report(std::ostream& stream, const QString& subject, std::u16string_view text);

// A text of the program as UTF-8, for the standard streams.
std::string Utf8(std::u16string_view text);
std::string Utf8(const QString& text);
