/*
 * Checks how the command-line tool answers calls it cannot run and requests for help or its
 * version. Every wrong call must end with the Usage status, leave standard output empty and point
 * to the command's help on standard error. The help texts are checked against ExitStatusTable, so
 * every status in that table must be described in the program's help. Every help line must also
 * fit in 72 columns.
 */
#include "cli_fixture.h"

#include "cli/exit_status.h"

namespace {

using UsageTest = CliTest;

TEST_F(UsageTest, WrongCallsEndWithTheUsageStatusAndAPointerToTheHelp)
{
    // The calls cover no command, an unknown command, missing and extra arguments, unknown
    // options, and help for a command that does not exist.
    const std::vector<QStringList> calls = {
        {},
        {"paint", "a.Bin"},
        {"info"},
        {"info", "--ccw", "a.Bin"},
        {"export", "a.Bin"},
        {"export", "a.Bin", "dir", "more"},
        {"send"},
        {"send", "a.Bin", "--fast"},
        {"build", "out.Bin"},
        {"build", "out.Bin", "a.png", "--cw"},
        {"help", "paint"},
    };
    for (const QStringList& call : calls) {
        const CliResult result = Run(call);
        EXPECT_EQ(result.status, ExitStatus::Usage) << call.join(' ').toStdString();
        EXPECT_EQ(result.out, "") << call.join(' ').toStdString();
        EXPECT_NE(result.err.find("--help' for how to use it."), std::string::npos) << result.err;
    }
    // The message names the offending option, and the pointer names the command whose help to
    // read.
    EXPECT_EQ(Run({"info", "--ccw", "a.Bin"}).err,
              "spinvane-cli: unknown option --ccw\nRun 'spinvane-cli info --help' for how to use it.\n");
}

TEST_F(UsageTest, TheProgramsHelpNamesEveryCommandAndEveryExitStatus)
{
    for (const QStringList& call : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"help"}}) {
        const CliResult result = Run(call);
        EXPECT_EQ(result.status, ExitStatus::Ok);
        EXPECT_EQ(result.err, "");
        for (const char* synopsis : {"info FILE.Bin", "export FILE.Bin DIR", "build OUT.Bin PICTURE... [--ccw] [--dither]",
                                     "send FILE.Bin"})
            EXPECT_NE(result.out.find(synopsis), std::string::npos) << synopsis;
        // Each entry is its numeric code, two spaces and its meaning, e.g. "5  the file is not a
        // project file".
        for (const ExitStatusLine& line : ExitStatusTable()) {
            const std::string entry = std::to_string(Code(line.status)) + "  " + std::string(line.meaning);
            EXPECT_NE(result.out.find(entry), std::string::npos) << entry;
        }
    }
}

TEST_F(UsageTest, EachCommandHasItsHelpWithTheStatusesItEndsWith)
{
    const CliResult info = Run({"info", "--help"});
    EXPECT_EQ(info.status, ExitStatus::Ok);
    EXPECT_EQ(info.out.rfind("Usage: spinvane-cli info FILE.Bin...\n", 0), 0u);
    EXPECT_NE(info.out.find(" 5  the file is not a project file"), std::string::npos);
    // Each command's help lists only the statuses that command can end with: info cannot meet a
    // missing fan, while send can.
    EXPECT_EQ(info.out.find(" 8  no fan is connected"), std::string::npos);
    EXPECT_NE(Run({"send", "-h"}).out.find(" 8  no fan is connected"), std::string::npos);
    EXPECT_NE(Run({"help", "export"}).out.find("screenNN-strip.png"), std::string::npos);
    EXPECT_NE(Run({"build", "--help"}).out.find("--dither"), std::string::npos);
    // --help is honoured before the argument count is checked, so surplus arguments do not turn it
    // into a Usage error.
    EXPECT_EQ(Run({"export", "--help", "too", "many", "files"}).status, ExitStatus::Ok) << "help comes first";
}

// The help is read in terminals of 80 columns, and its manual page shows it as it stands from 7
// columns in: no line is wider than 72.
TEST_F(UsageTest, EveryHelpLineFitsTheManualPage)
{
    std::vector<QStringList> calls = {{"--help"}};
    for (const char* command : {"info", "export", "build", "send"})
        calls.push_back({command, "--help"});
    for (const QStringList& call : calls) {
        const CliResult result = Run(call);
        ASSERT_EQ(result.status, ExitStatus::Ok);
        // line.size() counts UTF-16 units, which for this ASCII text equals the number of columns.
        for (const QString& line : QString::fromStdString(result.out).split(u'\n'))
            EXPECT_LE(line.size(), 72) << call.join(' ').toStdString() << ": " << line.toStdString();
    }
}

TEST_F(UsageTest, TheVersionIsTheProgramsOwn)
{
    // -q in front of --version must not change what it prints.
    for (const QStringList& call : {QStringList{"--version"}, QStringList{"-q", "--version"}}) {
        const CliResult result = Run(call);
        EXPECT_EQ(result.status, ExitStatus::Ok);
        EXPECT_EQ(result.out, std::string("spinvane-cli ") + ProgramVersion() + "\n");
        EXPECT_EQ(result.err, "");
    }
    EXPECT_STRNE(ProgramVersion(), "");
}

} // namespace
