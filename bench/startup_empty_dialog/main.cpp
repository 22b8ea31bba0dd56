// The floor the program's start-up is measured against: an empty dialog of the main window's size,
// timed from the start of main to its first paint exactly as the program is (SPINVANE_STARTUP_TIME).

#include "ui/main/first_paint_probe.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>

int main(int argc, char** argv)
{
    QElapsedTimer started;
    started.start();
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.resize(863, 698);
    FirstPaintProbe probe(dialog, started);
    dialog.exec();
    return 0;
}
