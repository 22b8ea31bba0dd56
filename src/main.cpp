#include "app/recovery_copy.h"
#include "app/start_arguments.h"
#include "app/vanecraft_app.h"
#include "device/device_image.h"
#include "ui/common/qt_dialogs.h"
#include "ui/main/first_paint_probe.h"
#include "ui/main/vanecraft_dlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// For tests of the program as a process: SPINVANE_TEST_WORK=<project file> in the environment
// starts the program with that file's screens as unsaved work, as if they had been drawn.
void OpenTestWork(CVanecraftDlg& dialog)
{
    QFile file(qEnvironmentVariable("SPINVANE_TEST_WORK"));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(static_cast<qint64>(kImageBufferBytes) + 1);
    dialog.OpenRecoveredWork({std::vector<std::uint8_t>(bytes.begin(), bytes.end()), 0, {}, 0});
}

// The help or the version on the standard output: 0, or 7 when it could not be written (as
// spinvane-cli ends when its results never reach the output).
int Printed(const std::string& text)
{
    return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 7;
}

} // namespace

int main(int argc, char** argv)
{
    // Read before any window system is reached, so that the help, the version and a refusal
    // answer where there is no display.
    const StartArguments arguments = ReadStartArguments({argv + 1, argv + argc});
    switch (arguments.outcome) {
    case StartArguments::Outcome::Help:
        return Printed(std::string(StartHelp()));
    case StartArguments::Outcome::Version:
        return Printed(std::string("spinvane ") + SPINVANE_VERSION + '\n');
    case StartArguments::Outcome::Usage:
        std::fputs(StartUsageError(arguments.problem).c_str(), stderr);
        return kStartUsageStatus;
    case StartArguments::Outcome::Run:
        break;
    }
    QElapsedTimer started;
    started.start();
    // Qt reads its own options; the file is the program's.
    std::vector<std::string> qtArguments{argv[0]};
    qtArguments.insert(qtArguments.end(), arguments.qtOptions.begin(), arguments.qtOptions.end());
    std::vector<char*> qtArgv;
    for (std::string& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArguments.size());
    QApplication qtApp(qtArgc, qtArgv.data());
    QApplication::setApplicationName(QStringLiteral("Spinvane"));
    QApplication::setApplicationVersion(QStringLiteral(SPINVANE_VERSION));
    // The desktop entry's name: Wayland's app id and the launchers' match of the window to its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.spinvane.Spinvane"));
    UseQtDialogs();
    CVanecraftApp theApp;
    theApp.InitInstance(QCoreApplication::applicationFilePath().toStdU16String());
    // Outlives the window: it removes the copy when the window has closed normally.
    RecoveryCopy recovery(DefaultRecoveryFolder());
    {
        CVanecraftDlg dialog;
        dialog.SetRecovery(&recovery);
        dialog.OfferRecoveredWork();
        OpenTestWork(dialog);
        if (!arguments.file.empty())
            dialog.OpenNamedFile(arguments.file);
        FirstPaintProbe probe(dialog, started);
        dialog.exec();
    }
    theApp.ExitInstance();
    return 0;
}
