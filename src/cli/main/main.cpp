#include "cli/run_cli.h"
#include "platform/fan_link.h"

#include <QCoreApplication>

#include <iostream>
#include <unistd.h>

// spinvane-cli: the editor's project files, pictures and fan transfer for scripts. Qt without a
// window: the application object only gives the image plug-ins their path and the arguments
// their decoding.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("spinvane-cli"));
    if (QCoreApplication::arguments().mid(1) == QStringList{QStringLiteral("--version")}) {
        std::cout << "spinvane-cli " << SPINVANE_VERSION << '\n';
        return 0;
    }
    CliContext context{std::cout, std::cerr, isatty(STDERR_FILENO) != 0, [] { return CreateFanLink(); }};
    const ExitStatus status = RunCli(QCoreApplication::arguments().mid(1), context);
    std::cout.flush();
    return Code(status);
}
