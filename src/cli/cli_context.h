#pragma once

#include "cli/stop_signals.h"
#include "device/transfer_clock.h"
#include "platform/hid_link.h"

#include <functional>
#include <memory>
#include <ostream>

// Where a command of spinvane-cli writes and what it talks to the fan through: the program's own
// standard output and error and the link chosen as the editor chooses it, or a test's stand-ins.
struct CliContext {
    std::ostream& out;
    std::ostream& err;
    // Standard error is a terminal: the progress of a send is drawn as a bar in one line.
    bool errIsTerminal = false;
    std::function<std::unique_ptr<HidLink>()> makeLink;
    TransferClock& clock = SystemTransferClock();
    // -q/--quiet: progress and notes are left out; errors are still told.
    bool quiet = false;
    // Asked after each file an export or a build wrote, before the next one and before the run is
    // made final: true takes the run back. By default, whether a stop signal came.
    std::function<bool()> stopRequested = [] { return StopSignals::Caught() != 0; };
};
