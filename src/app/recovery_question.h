#pragma once

#include "app/recovery_file.h"
#include "lang/lang_table.h"

#include <string>

// What the question about a recovery copy names: the time the copy was taken (local time) and the
// project's file name, or "unsaved" in the language given while the work was never saved.
struct RecoveryQuestionArgs {
    std::u16string time;
    std::u16string project;
};
RecoveryQuestionArgs RecoveryQuestionArgsOf(const LangTable& language, const RecoveredWork& work);

// Asks "Spinvane did not close properly. Recover the work of %s (%s)?" in the language given; true
// for Yes. For tests of the program as a process, SPINVANE_RECOVERY_ANSWER=yes or no in the
// environment answers without showing the question, which then goes to the error output.
bool AskToRecover(const LangTable& language, const RecoveredWork& work);
