#include "cli/cli_texts.h"
#include "cli/run_cli.h"
#include "cli/stop_signals.h"
#include "lang/lang_table.h"
#include "platform/fan_link.h"
#include "platform/native_path.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace {

// Results that never reached standard output (a full disk, /dev/full, a closed file) are told on
// standard error; a run that did its work ends with a status that says only its report was lost.
ExitStatus WithOutputWritten(ExitStatus status)
{
    errno = 0;
    std::cout.flush();
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || !std::cout;
    if (!failed)
        return status;
    const int number = errno != 0 ? errno : EIO;
    std::cerr << "spinvane-cli: " << Utf8(EditorText(kMsgWriteFileError)) << " standard output: " << std::strerror(number)
              << '\n';
    return status == ExitStatus::Ok ? ExitStatus::ReportLost : status;
}

// SPINVANE_TEST_PAUSE=1: after the first file an export or a build wrote, the tool says
// "spinvane-cli: paused" on standard error and waits for a stop signal, so that the tests stop a
// run at a known point.
bool StopAsked()
{
    static bool paused = false;
    if (!paused && std::getenv("SPINVANE_TEST_PAUSE") != nullptr) {
        paused = true;
        std::cerr << "spinvane-cli: paused" << std::endl;
        StopSignals::WaitForOne();
    }
    return StopSignals::Caught() != 0;
}

} // namespace

// spinvane-cli: the editor's project files, pictures and fan transfer for scripts. Qt without a
// window: the application object only gives the image plug-ins their path. The arguments are
// taken as the bytes they are, so that a file name that is not UTF-8 names its own file.
int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << ArgumentText(argv[i]);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("spinvane-cli"));
    CliContext context{std::cout, std::cerr, isatty(STDERR_FILENO) != 0, [] { return CreateFanLink(); }};
    context.stopRequested = StopAsked;
    const ExitStatus status = WithOutputWritten(RunCli(arguments, context));
    EndByCaughtSignal();
    return Code(status);
}
