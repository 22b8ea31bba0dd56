#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QtGlobal>
#include <benchmark/benchmark.h>

// Right after the application is created, libm's sine and cosine run about ten times slower until
// the processor's upper vector state is cleared, which Qt's own painting does: paint once first.
inline void WarmUpPainting()
{
    QImage image(16, 16, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::black);
    painter.setBrush(Qt::red);
    painter.drawPolygon(QPolygon({QPoint(1, 1), QPoint(12, 3), QPoint(6, 14)}));
}

// Runs the program's benchmarks inside a Qt application of the given kind, on the offscreen
// platform unless another is named, after the warm-up painting.
template <typename QtApplication>
int RunQtBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QtApplication application(argc, argv);
    WarmUpPainting();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
