// Importing a 4000 × 3000 photograph onto the canvas at zoom 8 (560 × 560) as floating content,
// against the plain way in the same run: loading the whole picture into a QImage, then `scaled` to
// the same size, with the same averaging filter and with Qt's default (nearest) one.
#include "qt_bench_main.h"

#include "device/picture_import.h"
#include "editor/disc_geometry.h"
#include "editor/floating_content.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <random>

namespace {

const QSize kPhotographSize(4000, 3000);

// A camera-sized JPEG made once: soft gradients with grain, a dark disc and thin bright lines.
QString Photograph()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        QImage picture(kPhotographSize, QImage::Format_RGB32);
        std::mt19937 random(11);
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const int grain = static_cast<int>(random() % 17) - 8;
                row[x] = qRgb(std::clamp(255 * x / picture.width() + grain, 0, 255),
                              std::clamp(255 * y / picture.height() + grain, 0, 255), std::clamp(90 + grain, 0, 255));
            }
        }
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        painter.drawEllipse(1000, 750, 1300, 1000);
        painter.setPen(QPen(Qt::white, 12));
        for (int i = 0; i < 20; ++i)
            painter.drawLine(0, i * 150, 4000, 3000 - i * 150);
        painter.end();
        const QString file = folder.filePath(QStringLiteral("photograph.jpg"));
        QImageWriter writer(file, "jpeg");
        writer.setQuality(90);
        writer.write(picture);
        return file;
    }();
    return path;
}

QSize CanvasAtZoom8()
{
    const int side = DiscGeometry(8).CanvasWidth();
    return {side, side};
}

void BM_ImportToFloatingContent(benchmark::State& state)
{
    const QString path = Photograph();
    const QSize canvas = CanvasAtZoom8();
    for (auto _ : state) {
        const Surface content = FloatingFromPicture(ImportPicture(path.toStdU16String(), canvas));
        benchmark::DoNotOptimize(content.Pixels().data());
    }
}

void BM_PlainLoadThenScaled(benchmark::State& state)
{
    const QString path = Photograph();
    const QSize size = ImportSize(kPhotographSize, CanvasAtZoom8());
    const auto filter = state.range(0) != 0 ? Qt::SmoothTransformation : Qt::FastTransformation;
    for (auto _ : state) {
        const QImage scaled = QImage(path).scaled(size, Qt::IgnoreAspectRatio, filter);
        benchmark::DoNotOptimize(scaled.constBits());
    }
}

BENCHMARK(BM_ImportToFloatingContent)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainLoadThenScaled)->ArgName("smooth")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
