#pragma once

#include "app/recovery_problem.h"
#include "device/recovery_file.h"
#include "lang/lang_table.h"

#include <cstdint>
#include <optional>
#include <string>

// What the list of kept work shows of one: when it was taken (local time; "unknown time" for a time
// no calendar of four-digit years holds), the project's file name with every control and
// direction-turning character written out (so that a name can neither forge a line nor turn the
// text around it) or "unsaved" while the work was never saved, and how many screens it has.
struct KeptWorkText {
    std::u16string time;
    std::u16string project;
    int screens = 0;
};
KeptWorkText KeptWorkTextOf(const LangTable& language, const RecoveredWork& work);

// The time as the list shows it, in the language given.
std::u16string ShownTime(const LangTable& language, std::int64_t msSinceEpoch);

// Why unsaved work is not protected, as the status line's mark tells it.
std::u16string RecoveryProblemText(const LangTable& language, const RecoveryProblem& problem);

// For tests of the program as a process: SPINVANE_RECOVERY_ANSWER=yes recovers the newest work
// kept at start and keeps the rest for later, =no discards all of it, without showing the list.
// Nothing when the variable does not answer.
std::optional<bool> ScriptedRecoveryAnswer();
// Writes the question of the work and its scripted answer to the error output:
// "Spinvane did not close properly. Recover the work of <time> (<project>)? <answer>".
void TellScriptedAnswer(const LangTable& language, const RecoveredWork& work, const char* answer);
