#pragma once

#include "cli/cli_context.h"
#include "cli/exit_status.h"

#include <QStringList>

// Runs spinvane-cli with its arguments (the program's name left out): a command, the help or the
// version. -q or --quiet, before the command or among its arguments, leaves out progress and notes.
ExitStatus RunCli(QStringList arguments, CliContext& context);

// The version of the program, as the build gives it ("1.0").
const char* ProgramVersion();
