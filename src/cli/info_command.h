#pragma once

#include "cli/cli_context.h"
#include "cli/exit_status.h"

#include <QString>

// `info FILE.Bin`: whether the editor would open the file, and if so its number of screens, its
// rotation direction and its length, one "name: value" line each on standard output.
ExitStatus RunInfo(const QString& project, CliContext& context);
