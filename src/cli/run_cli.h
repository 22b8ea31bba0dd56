#pragma once

#include "cli/cli_context.h"
#include "cli/exit_status.h"

#include <QStringList>

// Runs spinvane-cli with its arguments (the program's name left out): a command, or the help.
ExitStatus RunCli(const QStringList& arguments, CliContext& context);
