// The program's start-up side by side with its floor: the program and an empty dialog of its main
// window's size (startup_empty_dialog), each started as a process of its own and timed from its
// start to its first painted window, one after the other in every repetition, on Qt's offscreen
// platform and on an X server (an Xvfb this benchmark starts; skipped when there is none).
//
// The time is taken from just before the process is started to the moment it reports its first
// paint (SPINVANE_STARTUP_TIME), so it holds the loading of the program and its libraries too; the
// counters *_in_process give the programs' own figure, from the start of main. The process is
// killed once it has painted, so it writes nothing (no settings file).
//
//   build/bench/bench_startup --benchmark_repetitions=15 --benchmark_report_aggregates_only=true

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

struct Started {
    double milliseconds = 0;           // from the process's start
    double inProcessMilliseconds = 0;  // from the start of its main
};

// Runs the program until it reports its first paint; nothing when it does not within 20 s.
std::optional<Started> TimeToFirstPaint(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // The report comes on the error output; waiting is for what that channel brings.
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray output;
    const QRegularExpression report(QStringLiteral("first paint after (\\d+) ms"));
    std::optional<Started> started;
    while (!started && clock.elapsed() < 20000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        output += process.readAll();
        const QRegularExpressionMatch match = report.match(QString::fromLocal8Bit(output));
        if (match.hasMatch())
            started = Started{static_cast<double>(clock.nsecsElapsed()) / 1e6, match.captured(1).toDouble()};
    }
    process.kill();
    process.waitForFinished();
    return started;
}

// An X server of our own for the runs on X, started at the first of them.
class XServer {
public:
    // The display, or an empty text when no Xvfb could be started.
    QString Display()
    {
        if (!m_bTried) {
            m_bTried = true;
            Start();
        }
        return m_strDisplay;
    }

    ~XServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished();
        }
    }

private:
    void Start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // Xvfb picks a free display and writes its number once it accepts clients.
        m_process.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        while (!number.contains('\n') && m_process.waitForReadyRead(10000))
            number += m_process.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        m_strDisplay = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    QProcess m_process;
    bool m_bTried = false;
    QString m_strDisplay;
};

XServer& TheXServer()
{
    static XServer server;
    return server;
}

// Argument 0: Qt's offscreen platform; 1: an X server.
void BM_StartupBesideEmptyDialog(benchmark::State& state)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SPINVANE_STARTUP_TIME"), QStringLiteral("1"));
    environment.remove(QStringLiteral("SPINVANE_SCREENSHOT"));
    if (state.range(0) == 0) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        const QString display = TheXServer().Display();
        if (display.isEmpty()) {
            state.SkipWithError("no Xvfb to start");
            return;
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    for (auto _ : state) {
        const std::optional<Started> empty = TimeToFirstPaint(QStringLiteral(EMPTY_DIALOG_PROGRAM), environment);
        const std::optional<Started> program = TimeToFirstPaint(QStringLiteral(SPINVANE_PROGRAM), environment);
        if (!empty || !program) {
            state.SkipWithError("a program did not report its first paint");
            return;
        }
        state.SetIterationTime(program->milliseconds / 1000);
        state.counters["program_ms"] = program->milliseconds;
        state.counters["empty_dialog_ms"] = empty->milliseconds;
        state.counters["ratio"] = program->milliseconds / empty->milliseconds;
        state.counters["program_in_process_ms"] = program->inProcessMilliseconds;
        state.counters["empty_dialog_in_process_ms"] = empty->inProcessMilliseconds;
    }
}

BENCHMARK(BM_StartupBesideEmptyDialog)->ArgName("x_server")->Arg(0)->Arg(1)->Iterations(1)->Repetitions(15)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
