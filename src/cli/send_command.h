#pragma once

#include "cli/cli_context.h"
#include "cli/exit_status.h"

#include <QString>

// `send FILE.Bin`: sends the project to the fan as the editor's Send does after opening it: the
// screens built into the fan's image in the file's rotation direction, the handshake, then every
// chunk written and its echo compared, at the fan's pace, with the editor's messages. The progress
// goes to standard error, "Send OK." to standard output.
ExitStatus RunSend(const QString& project, CliContext& context);
