#include "cli_fixture.h"

#include "support/file_fixtures.h"
#include "support/tiny_gif.h"

#include <QImage>

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>

#include <signal.h>

namespace {

// The program itself, started as a script starts it.
class ProgramTest : public CliTest {
protected:
    struct Ended {
        int status = -1;
        std::string out;
        std::string err;
    };

    Ended Start(const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(SPINVANE_CLI_PROGRAM), arguments);
        EXPECT_TRUE(program.waitForFinished(30000)) << arguments.join(' ').toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        return {program.exitCode(), program.readAllStandardOutput().toStdString(),
                program.readAllStandardError().toStdString()};
    }
};

TEST_F(ProgramTest, HelpAndARefusalEndWithTheirStatuses)
{
    const Ended help = Start({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Exit statuses:"), std::string::npos);

    const Ended missing = Start({"info", Path("missing.Bin")});
    EXPECT_EQ(missing.status, Code(ExitStatus::CannotOpen));
    const std::string problem = "Open file error! " + Path("missing.Bin").toStdString() + ": No such file or directory";
    EXPECT_EQ(missing.out, "valid: no\nproblem: " + problem + "\n");
    EXPECT_EQ(missing.err, "spinvane-cli: " + problem + "\n");

    EXPECT_EQ(Start({}).status, Code(ExitStatus::Usage));
}

// The image plug-ins (GIF, JPEG) are found by the program without a window.
TEST_F(ProgramTest, ABuildOfAnAnimationAndAPhotographThenInfo)
{
    WriteBytes(dir.Path("three.gif"), TinyAnimatedGif(QSize(80, 80), {1, 2, 4}));
    QImage photograph(640, 480, QImage::Format_RGB32);
    photograph.fill(qRgb(200, 180, 40));
    ASSERT_TRUE(photograph.save(Path("photograph.jpg"), "jpeg"));

    const Ended built = Start({"build", "--ccw", Path("out.Bin"), Path("three.gif"), Path("photograph.jpg")});
    EXPECT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(built.out, "screens: 4\n");
    const Ended info = Start({"info", Path("out.Bin")});
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.out, "valid: yes\nscreens: 4\ndirection: counter-clockwise\nbytes: 12544\n");
}

// The simulated fan chosen from the environment, as the editor chooses it, at the fan's own pace;
// standard error is a pipe here, so the progress comes as plain lines.
TEST_F(ProgramTest, ASendToTheSimulatedFanReachesTheEnd)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SPINVANE_FAN"), QStringLiteral("simulator"));
    const Ended sent = Start({"send", WriteProject("one.Bin", {PatternScreen()})}, environment);
    EXPECT_EQ(sent.status, 0) << sent.err;
    EXPECT_EQ(sent.out, "Send OK.\n");
    EXPECT_TRUE(sent.err.ends_with("sending: 100% (70/70 chunks)\n")) << sent.err;
}

TEST_F(ProgramTest, BothProgramsTellTheirVersion)
{
    const Ended cli = Start({"--version"});
    EXPECT_EQ(cli.status, 0);
    EXPECT_EQ(cli.out, "spinvane-cli " SPINVANE_VERSION "\n");
    QProcess editor;
    editor.start(QStringLiteral(SPINVANE_EDITOR_PROGRAM), {QStringLiteral("--version")});
    ASSERT_TRUE(editor.waitForFinished(30000));
    EXPECT_EQ(editor.exitCode(), 0);
    EXPECT_EQ(editor.readAllStandardOutput().toStdString(), "spinvane " SPINVANE_VERSION "\n");
}

// Results that never reach standard output are no success, but the work was done: a status of
// its own says that only the report was lost.
TEST_F(ProgramTest, AFullStandardOutputAfterTheWorkEndsWithTheLostReportStatus)
{
    const QString project = WriteProject("one.Bin", {PatternScreen()});
    for (const QStringList& call : {QStringList{"info", project}, QStringList{"export", project, Path("pictures")}}) {
        QProcess program;
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(QStringLiteral(SPINVANE_CLI_PROGRAM), call);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitCode(), Code(ExitStatus::ReportLost)) << call.first().toStdString();
        EXPECT_EQ(program.readAllStandardError().toStdString(),
                  "spinvane-cli: Write file error! standard output: No space left on device\n");
    }
    EXPECT_EQ(EntriesBeside(dir.Path("pictures/screen01.png")), 2u) << "the export was done";
}

// A stop signal while an export or a build writes: the program pauses after its first file, the
// test sends the signal, and the run is taken back whole, no hidden file left; the program then
// ends by the signal.
TEST_F(ProgramTest, AStopSignalTakesAnExportOrABuildBack)
{
    ASSERT_EQ(Run({"export", WriteProject("three.Bin", {PatternScreen(1), PatternScreen(2), PatternScreen(3)}),
                   Path("pictures")})
                  .status,
              ExitStatus::Ok);
    const QString two = WriteProject("two.Bin", {PatternScreen(4), PatternScreen(5)});
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Path("picture.png")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SPINVANE_TEST_PAUSE"), QStringLiteral("1"));

    struct Case {
        QStringList call;
        int signal;
        std::string stopped;
    };
    for (const Case& c : {Case{{"export", two, Path("pictures")}, SIGTERM, "export"},
                          Case{{"export", two, Path("new/pictures")}, SIGINT, "export"},
                          Case{{"build", two, Path("picture.png")}, SIGTERM, "build"},
                          Case{{"build", Path("new.Bin"), Path("picture.png")}, SIGHUP, "build"}}) {
        const auto before = FolderContents(dir.Path(""));
        const auto picturesBefore = FolderContents(dir.Path("pictures"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setReadChannel(QProcess::StandardError);
        program.start(QStringLiteral(SPINVANE_CLI_PROGRAM), c.call);
        std::string err;
        while (err.find("spinvane-cli: paused\n") == std::string::npos) {
            ASSERT_TRUE(program.waitForReadyRead(30000)) << c.call.join(' ').toStdString() << ": " << err;
            err += program.readAllStandardError().toStdString();
        }
        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), c.signal), 0);
        ASSERT_TRUE(program.waitForFinished(30000));
        err += program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit) << "ends by the signal";
        EXPECT_EQ(err, "spinvane-cli: paused\nspinvane-cli: stopped: the " + c.stopped +
                           " is taken back, nothing of it is left\n");
        EXPECT_TRUE(FolderContents(dir.Path("")) == before) << c.call.join(' ').toStdString();
        EXPECT_TRUE(FolderContents(dir.Path("pictures")) == picturesBefore) << c.call.join(' ').toStdString();
    }
}

// The shell hands the program the name's bytes as they are; printf makes the byte 0xE9. The
// picture is read under its own name; the project's name is refused, never written as another.
TEST_F(ProgramTest, ANameThatIsNotUtf8NamesItsOwnFileOrIsRefused)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Path("picture.png")));
    std::filesystem::rename(dir.Path("picture.png"), dir.Path("p\xe9.png"));
    QProcess shell;
    shell.setWorkingDirectory(Path(""));
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" build \"$(printf 'o\\351.Bin')\" \"$(printf 'p\\351.png')\""),
                                            QStringLiteral(SPINVANE_CLI_PROGRAM)});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), Code(ExitStatus::WriteError)) << "a name Qt's files cannot take is refused";
    EXPECT_NE(shell.readAllStandardError().toStdString().find("o\\xE9.Bin: the name is not UTF-8"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("o\xe9.Bin")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("o\xef\xbf\xbd.Bin")));
}

} // namespace
