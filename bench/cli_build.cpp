// spinvane-cli build of 21 photographs of 1920 × 1080 into a project, against decoding the same
// files alone (QImageReader::read, the whole picture) in the same run. The photographs are JPEGs
// (quality 90) made once by the bench: soft colour gradients with per-pixel grain, as a camera's
// sensor noise gives, a dark disc and thin bright lines, each picture from its own seed.
//
// Beside the wall-clock time the CPU column gives the processor time of the whole process, every
// thread counted, which other programs on a shared machine disturb far less. Run it on one core
// with `taskset -c 0`, and with --benchmark_enable_random_interleaving=true and repetitions so that
// the build and its reference take turns under the same load.
#include "qt_bench_main.h"

#include "cli/run_cli.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <random>
#include <sstream>

namespace {

const QSize kPhotographSize(1920, 1080);
constexpr int kPhotographs = 21;

QImage Photograph(unsigned seed)
{
    QImage picture(kPhotographSize, QImage::Format_RGB32);
    std::mt19937 random(seed);
    const int tint = static_cast<int>(seed * 37 % 160);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int grain = static_cast<int>(random() % 17) - 8;
            row[x] = qRgb(std::clamp(255 * x / picture.width() + grain, 0, 255),
                          std::clamp(255 * y / picture.height() + grain, 0, 255), std::clamp(tint + grain, 0, 255));
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.drawEllipse(300 + static_cast<int>(seed) * 20, 200, 700, 550);
    painter.setPen(QPen(Qt::white, 6));
    for (int i = 0; i < 12; ++i)
        painter.drawLine(0, i * 90, 1920, 1080 - i * 90);
    return picture;
}

struct Photographs {
    QTemporaryDir folder;
    QStringList paths;
};

const Photographs& MadePhotographs()
{
    static const Photographs* const made = [] {
        auto* photographs = new Photographs;
        for (int i = 0; i < kPhotographs; ++i) {
            const QString path = photographs->folder.filePath(QStringLiteral("photograph%1.jpg").arg(i + 1));
            QImageWriter writer(path, "jpeg");
            writer.setQuality(90);
            writer.write(Photograph(static_cast<unsigned>(i + 1)));
            photographs->paths << path;
        }
        return photographs;
    }();
    return *made;
}

void BM_CliBuild(benchmark::State& state)
{
    const Photographs& photographs = MadePhotographs();
    QStringList arguments{QStringLiteral("build"), photographs.folder.filePath(QStringLiteral("out.Bin"))};
    arguments << photographs.paths;
    if (state.range(0) != 0)
        arguments << QStringLiteral("--dither");
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        CliContext context{out, err, false, nullptr};
        if (RunCli(arguments, context) != ExitStatus::Ok)
            state.SkipWithError("the build failed");
    }
}

void BM_DecodeAlone(benchmark::State& state)
{
    const Photographs& photographs = MadePhotographs();
    for (auto _ : state) {
        for (const QString& path : photographs.paths) {
            QImageReader reader(path);
            const QImage picture = reader.read();
            benchmark::DoNotOptimize(picture.constBits());
        }
    }
}

BENCHMARK(BM_CliBuild)->ArgName("dither")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_DecodeAlone)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
