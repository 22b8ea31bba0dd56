#pragma once

#include "device/project_file.h"
#include "platform/file_problem.h"

#include <filesystem>
#include <string>

struct LangTable;

// The language entry of the message for a refusal; 0 when the user is not told (success, and a file
// that could not be opened at all).
int ProjectFileMessage(ProjectFileError error);

// Tells the user, in the current language and with the error icon, why a project file was refused.
// A file that could not be opened at all, and success, show nothing.
void ShowProjectFileError(const LangTable& language, ProjectFileError error);

// Why a file could not be read or written, in the language: what the path names when it is not a
// file, the system's or the decoder's own words, or what is wrong with the picture.
std::u16string FileProblemText(const LangTable& language, const FileProblem& problem);

// The program's own message of the language entry `entry` ("Open file error!", "Write file
// error!"), then on a line of its own the file's name and why, with the error icon.
void ShowFileError(const LangTable& language, int entry, const std::filesystem::path& path,
                   const FileProblem& problem);
