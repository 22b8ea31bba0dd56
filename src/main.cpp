#include "app/first_paint_probe.h"
#include "app/vanecraft_app.h"
#include "app/vanecraft_dlg.h"
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>

int main(int argc, char** argv)
{
    QElapsedTimer started;
    started.start();
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spinvane"));
    QApplication::setApplicationVersion(QStringLiteral(SPINVANE_VERSION));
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
