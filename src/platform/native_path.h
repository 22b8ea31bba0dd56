#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

// The names a user gives on the command line are bytes, which need not be UTF-8 (a name made in
// Latin-1, "lat\xe9.Bin"). Read as UTF-8 they would lose those bytes and name another file, so
// each byte that is not part of a valid character is kept in the text as the lone surrogate
// U+DC80 + (byte − 0x80), as Python keeps such names, and turned back into that byte when the text
// is used as a file name: the name reaches the file system byte for byte.

// The text of a command-line argument.
QString ArgumentText(std::string_view bytes);

// The file name a text stands for: UTF-8, with each kept byte put back.
std::filesystem::path NativePath(const QString& text);

// The length of the valid UTF-8 character at the start of `bytes` (never a surrogate, never beyond
// U+10FFFF, never in more bytes than it needs), which is put into `character`; 0 when none starts
// there.
std::size_t Utf8CharacterLength(std::string_view bytes, char32_t& character);
