#include "cli_fixture.h"

#include "support/tiny_gif.h"

#include <QImage>

#include <QProcess>
#include <QProcessEnvironment>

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
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "spinvane-cli: " + Path("missing.Bin").toStdString() + ": Open file error!\n");

    EXPECT_EQ(Start({}).status, Code(ExitStatus::Usage));
}

TEST_F(ProgramTest, VersionIsTheProjectsVersion)
{
    const Ended version = Start({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "spinvane-cli " SPINVANE_VERSION "\n");
    EXPECT_EQ(version.err, "");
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

} // namespace
