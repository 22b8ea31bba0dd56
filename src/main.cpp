#include "app/first_paint_probe.h"
#include "app/vanecraft_app.h"
#include "app/vanecraft_dlg.h"
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // Asked before any window system is reached, so that it answers where there is no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return std::printf("spinvane %s\n", SPINVANE_VERSION) > 0 && std::fflush(stdout) == 0 ? 0 : 7;
    QElapsedTimer started;
    started.start();
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spinvane"));
    UseQtDialogs();
    CVanecraftApp theApp;
    theApp.InitInstance(QCoreApplication::applicationFilePath().toStdU16String());
    {
        CVanecraftDlg dialog;
        FirstPaintProbe probe(dialog, started);
        dialog.exec();
    }
    theApp.ExitInstance();
    return 0;
}
