#include "app/vanecraft_app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spinvane"));
    CVanecraftApp theApp;
    theApp.InitInstance(QCoreApplication::applicationFilePath().toStdU16String());
    theApp.ExitInstance();
    return 0;
}
