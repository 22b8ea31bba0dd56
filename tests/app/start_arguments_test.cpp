// What the editor is started with: the arguments read, and the program itself started with them.
#include "app/start_arguments.h"
#include "device/recovery_file.h"
#include "support/recovery_fixtures.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using Outcome = StartArguments::Outcome;

// Builds the file expected for a bare name by joining it to the process's current folder, so the
// expectation holds wherever the test is run from.
std::u16string InCurrentFolder(const QString& name)
{
    return QDir::current().absoluteFilePath(name).toStdU16String();
}

// Each row is one call and all four results of reading it. Qt's own options keep their order and
// stay apart from the file, together with the value a -platform or --qwindowtitle takes. After
// "--" a leading dash belongs to a name, and a lone "-" is a name too. Help and version win over
// extra files wherever they stand. A second file, an unknown option, an option without its value
// and an empty name each give Usage and a problem text.
TEST(StartArguments, AFileQtsOptionsAndTheRefusals)
{
    // Fields left empty are what a row with Help, Version or Usage expects, since only a Run row
    // carries a file and Qt options.
    const struct {
        std::vector<const char*> arguments;
        Outcome outcome;
        std::u16string file;
        std::vector<std::string> qtOptions;
        std::string problem;
    } cases[] = {
        {{}, Outcome::Run, {}, {}, {}},
        {{"show.Bin"}, Outcome::Run, InCurrentFolder("show.Bin"), {}, {}},
        {{"/pictures/../shows/./one.PIC"}, Outcome::Run, u"/shows/one.PIC", {}, {}},
        {{"-platform", "offscreen", "logo.png", "-reverse", "--style=fusion", "--qwindowtitle", "a b"},
         Outcome::Run,
         InCurrentFolder("logo.png"),
         {"-platform", "offscreen", "-reverse", "--style=fusion", "--qwindowtitle", "a b"},
         {}},
        {{"--", "-style.Bin"}, Outcome::Run, InCurrentFolder("-style.Bin"), {}, {}},
        {{"-"}, Outcome::Run, InCurrentFolder("-"), {}, {}},
        {{"a.Bin", "b.Bin", "--help"}, Outcome::Help, {}, {}, {}},
        {{"-h"}, Outcome::Help, {}, {}, {}},
        {{"a.Bin", "--version"}, Outcome::Version, {}, {}, {}},
        {{"a.Bin", "b.Bin"}, Outcome::Usage, {}, {}, "only one file can be opened at a time, 2 were given"},
        {{"a.Bin", "--", "b.Bin"}, Outcome::Usage, {}, {}, "only one file can be opened at a time, 2 were given"},
        {{"--open", "a.Bin"}, Outcome::Usage, {}, {}, "unknown option --open"},
        {{"-v"}, Outcome::Usage, {}, {}, "unknown option -v"},
        {{"-reverse=yes"}, Outcome::Usage, {}, {}, "unknown option -reverse=yes"},
        {{"a.Bin", "-platform"}, Outcome::Usage, {}, {}, "the option -platform needs a value"},
        {{""}, Outcome::Usage, {}, {}, "the file name is empty"},
    };
    for (const auto& c : cases) {
        const StartArguments read = ReadStartArguments(c.arguments);
        // Only the first argument labels a failing row; an empty list is labelled "(none)" because
        // front() on an empty vector is undefined.
        const std::string called = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(read.outcome, c.outcome) << called;
        EXPECT_EQ(read.file, c.file) << called;
        EXPECT_EQ(read.qtOptions, c.qtOptions) << called;
        EXPECT_EQ(read.problem, c.problem) << called;
    }
}

// Each line of the help, split at its newlines, is at most 80 characters, and the text opens with
// the usage line and its optional FILE.
TEST(StartArguments, TheHelpFitsEightyColumns)
{
    std::istringstream help{std::string(StartHelp())};
    for (std::string line; std::getline(help, line);)
        EXPECT_LE(line.size(), 80u) << line;
    EXPECT_TRUE(StartHelp().starts_with("Usage: spinvane [FILE]\n"));
}

// The program as a process. It reads its arguments before it looks for a display, so the answers
// that need no window come where there is none.
class StartProgram : public testing::Test {
protected:
    struct Ended {
        int status = -1;
        std::string out;
        std::string err;
    };

    // Removes the three variables through which X11, Wayland or a chosen Qt platform would give
    // the program a display, so a run that reached for a window could not show one.
    static QProcessEnvironment WithoutDisplay()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        return environment;
    }

    // Starts the program built for the tests and waits up to 30 seconds. A timeout or a crash is
    // marked as a failure, but the exit code and both outputs are still returned so that the
    // caller's checks also report.
    static Ended Run(const QStringList& arguments)
    {
        QProcess program;
        program.setProcessEnvironment(WithoutDisplay());
        program.start(QStringLiteral(SPINVANE_PROGRAM), arguments);
        EXPECT_TRUE(program.waitForFinished(30000)) << arguments.join(' ').toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << arguments.join(' ').toStdString();
        return {program.exitCode(), program.readAllStandardOutput().toStdString(),
                program.readAllStandardError().toStdString()};
    }

    // Built again for each test, since gtest makes a new fixture object per test.
    TempDir temp;
};

TEST_F(StartProgram, HelpVersionAndRefusalsNeedNoDisplay)
{
    // Help goes whole to standard output with status 0 and nothing on standard error; for
    // --version only the status is checked.
    const Ended help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, StartHelp());
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(Run({QStringLiteral("--version")}).status, 0);

    const struct {
        QStringList arguments;
        std::string problem;
    } refused[] = {
        {{QStringLiteral("a.Bin"), QStringLiteral("b.Bin")}, "only one file can be opened at a time, 2 were given"},
        {{QStringLiteral("--open")}, "unknown option --open"},
    };
    // Each refusal exits with kStartUsageStatus, writes nothing to standard output and writes the
    // same error text the library formats for that problem.
    for (const auto& r : refused) {
        const Ended ended = Run(r.arguments);
        EXPECT_EQ(ended.status, kStartUsageStatus) << r.problem;
        EXPECT_EQ(ended.out, "");
        EXPECT_EQ(ended.err, StartUsageError(r.problem));
    }
}

// `spinvane show.Bin` on the offscreen platform: the project opens as Open opens it. Its file holds
// a byte more than its screens need, and not a zero, so that it is not what the program would
// write and opens as changed; the recovery copy the program then writes of it tells what it
// opened: the screens and the project's path.
TEST_F(StartProgram, AProjectNamedOnTheCommandLineOpens)
{
    std::vector<std::uint8_t> project = PatternProject(2, true, 5);
    // The project without the extra byte is kept apart, because that is what the recovery copy
    // must hold if the file was read through its screens.
    std::vector<std::uint8_t> file = project;
    file.push_back(0x55);
    WriteBytes(temp.Path("show.Bin"), file);
    // This lies under the XDG_STATE_HOME set below, so the recovery copy is written inside the
    // test's own folder.
    const std::filesystem::path folder = temp.Path("state") / "spinvane" / "recovery";

    // Drops every SPINVANE_ variable of the caller so that none of them reach the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& key : environment.keys())
        if (key.startsWith(QStringLiteral("SPINVANE_")))
            environment.remove(key);
    // The offscreen platform lets the editor open its window with no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(temp.Path("state").string()));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SPINVANE_PROGRAM), {QString::fromStdString(temp.Path("show.Bin").string())});
    // Only the start is awaited: the editor keeps running until it is killed below.
    ASSERT_TRUE(program.waitForStarted());

    std::optional<RecoveredWork> copied;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls every 100 ms for up to 30 seconds, stopping early if the program exits. A copy is
    // decoded only while the folder holds exactly one; with none or several the loop keeps
    // waiting.
    while (!copied && program.state() == QProcess::Running && std::chrono::steady_clock::now() < end) {
        if (const auto copies = CopiesIn(folder); copies.size() == 1)
            copied = DecodeRecoveredWork(ReadBytes(copies[0]));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Killing and then waiting reaps the process before the QProcess goes away; its standard error
    // stays readable for the failure message.
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(copied.has_value()) << program.readAllStandardError().toStdString();
    EXPECT_EQ(copied->project, project);
    EXPECT_EQ(copied->projectPath, temp.Path("show.Bin").u16string());
}

} // namespace
