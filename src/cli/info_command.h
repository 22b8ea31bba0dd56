#pragma once

#include "cli/cli_context.h"
#include "cli/exit_status.h"

#include <QStringList>

// `info FILE.Bin...`: whether the editor would open each file, and if so its number of screens, its
// rotation direction and its length, one "name: value" line each on standard output; a file it
// would refuse gets "valid: no" and the refusal (the editor's message and why) there and on
// standard error. Of several files each block starts with the file's name and a blank line parts
// them; the status is that of the first file refused.
ExitStatus RunInfo(const QStringList& projects, CliContext& context);
