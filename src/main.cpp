#include "app/recovery_copy.h"
#include "app/vanecraft_app.h"
#include "device/device_image.h"
#include "ui/common/qt_dialogs.h"
#include "ui/main/first_paint_probe.h"
#include "ui/main/vanecraft_dlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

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

} // namespace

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
    QApplication::setApplicationVersion(QStringLiteral(SPINVANE_VERSION));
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
        FirstPaintProbe probe(dialog, started);
        dialog.exec();
    }
    theApp.ExitInstance();
    return 0;
}
