#pragma once

#include "cli/cli_context.h"
#include "cli/exit_status.h"

#include <QString>

// `export FILE.Bin DIR`: every screen n (from 1) as DIR/screenNN.png, the disc as the editor shows
// it at the standard zoom, and DIR/screenNN-strip.png, 256 × 32 pixels one per LED. The folder is
// made when it is missing. The pictures of an earlier export of more screens (screenNN.png and
// screenNN-strip.png beyond this project's last screen) are removed in the same step, so that the
// folder holds this project's screens and no other's. All the pictures are worked out before the
// first is written, and should a write fail or a stop signal come, nothing of this run stays: the
// files it made are removed, those it replaced or removed get their previous bytes back, and a
// folder it made goes again. The written files are listed on standard output.
ExitStatus RunExport(const QString& project, const QString& folder, CliContext& context);
