/*
 * Runs the info command in-process. For a readable project it prints whether the file is valid,
 * its screen count, its direction and the file's own byte length. For each way a project is
 * refused it checks the exit status, the problem on standard error after the program's name, and
 * the same problem in a "valid: no" block on standard output. With several files each gets a block
 * and the status is that of the first refusal. Projects come either from the editor's save path
 * (WriteProject) or raw from the header template through ProjectBytes.
 */
#include "cli_fixture.h"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace {

using InfoTest = CliTest;

TEST_F(InfoTest, AValidProjectGivesItsScreensDirectionAndLength)
{
    // One screen gives 3328 bytes and two give 6400, so each screen adds 3072 to a 256-byte header
    // (3328 - 3072 = 256).
    const QString clockwise = WriteProject("cw.Bin", {PatternScreen(), PatternScreen(1)});
    const CliResult cw = Run({"info", clockwise});
    EXPECT_EQ(cw.status, ExitStatus::Ok);
    EXPECT_EQ(cw.out, "valid: yes\nscreens: 2\ndirection: clockwise\nbytes: 6400\n");
    EXPECT_EQ(cw.err, "");

    // The true argument writes the project counter-clockwise.
    const CliResult ccw = Run({"info", WriteProject("ccw.Bin", {PatternScreen()}, true)});
    EXPECT_EQ(ccw.status, ExitStatus::Ok);
    EXPECT_EQ(ccw.out, "valid: yes\nscreens: 1\ndirection: counter-clockwise\nbytes: 3328\n");
}

// A header and `count` screens of zeros, then the file cut or padded to `length` bytes.
std::vector<std::uint8_t> ProjectBytes(int count, std::size_t length)
{
    // Only the count byte of the template header is changed, so the offset table stays the
    // template's. resize pads with zeros or cuts, e.g. ProjectBytes(3, 9000) is 744 bytes short of
    // the 256 + 3 * 3072 = 9472 that three screens need.
    std::vector<std::uint8_t> bytes(kImageHeaderTemplate.begin(), kImageHeaderTemplate.end());
    bytes[kScreenCountByte] = static_cast<std::uint8_t>(count);
    bytes.resize(length, 0);
    return bytes;
}

// Every way the editor's Open refuses a file, each with its own status, and the editor's message
// and why both on standard error and in the file's block.
TEST_F(InfoTest, EveryRefusalHasItsStatusAndTheEditorsMessage)
{
    // 3328 bytes is exactly a header plus one screen, so only the flipped offset can cause a
    // refusal.
    auto wrongOffsets = ProjectBytes(1, 3328);
    wrongOffsets[kOffsetTableByte + 22] ^= 1;  // the offset of screen 11
    auto laterOffsetsDiffer = ProjectBytes(1, 3328);
    laterOffsetsDiffer[kOffsetTableByte + 24] ^= 1;  // the offset of screen 12 is not looked at
    // A null message marks a file that must be accepted, and only the start of its output is
    // checked.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        ExitStatus status;
        const char* message;
        const char* cause;
    };
    // 22 screens in 65535 bytes would also be cut short (256 + 22 * 3072 = 67840), yet the message
    // names the count. The screen limit is therefore checked before the length the screens need.
    const std::vector<Case> cases = {
        {"shorter than a header", ProjectBytes(0, 255), ExitStatus::WrongLength, "The file length is not right!",
         "255 bytes, where a project file has 256 to 65535"},
        {"longer than the fan's memory", ProjectBytes(0, 65536), ExitStatus::WrongLength, "The file length is not right!",
         "65536 bytes, where a project file has 256 to 65535"},
        {"empty", {}, ExitStatus::WrongLength, "The file length is not right!", "0 bytes, where a project file has 256 to 65535"},
        {"22 screens", ProjectBytes(22, 65535), ExitStatus::WrongFormat, "Wrong file format!",
         "it claims 22 screens, where a project holds at most 21"},
        {"3 screens in 9000 bytes", ProjectBytes(3, 9000), ExitStatus::WrongFormat, "Wrong file format!",
         "the file is cut short: its 3 screens need 9472 bytes, it has 9000"},
        {"wrong offset of screen 11", wrongOffsets, ExitStatus::WrongFormat, "Wrong file format!",
         "not a project file (its screen offsets are wrong)"},
        {"longer than its screens need", ProjectBytes(1, 5000), ExitStatus::Ok, nullptr, nullptr},
        {"later offsets differ", laterOffsetsDiffer, ExitStatus::Ok, nullptr, nullptr},
    };
    // Every case overwrites the same case.Bin, so the path in each message is the same.
    for (const Case& c : cases) {
        WriteBytes(dir.Path("case.Bin"), c.bytes);
        const CliResult result = Run({"info", Path("case.Bin")});
        EXPECT_EQ(result.status, c.status) << c.name;
        if (c.message) {
            // The problem text is the message, the path, a colon and the cause; stdout and stderr
            // must carry it word for word.
            const std::string problem = std::string(c.message) + " " + Path("case.Bin").toStdString() + ": " + c.cause;
            EXPECT_EQ(result.err, "spinvane-cli: " + problem + "\n") << c.name;
            EXPECT_EQ(result.out, "valid: no\nproblem: " + problem + "\n") << c.name;
        } else {
            EXPECT_EQ(result.err, "") << c.name;
            // rfind with position 0 checks only that the output starts with "valid: yes".
            EXPECT_EQ(result.out.rfind("valid: yes\n", 0), 0u) << c.name;
        }
    }
}

// The length is the file's, also where it holds more than its screens need.
TEST_F(InfoTest, TheLengthIsTheFilesWhateverItsScreensNeed)
{
    // One screen needs 3328 bytes; the extra bytes are accepted and counted in the reported
    // length.
    WriteBytes(dir.Path("longer.Bin"), ProjectBytes(1, 5000));
    EXPECT_EQ(Run({"info", Path("longer.Bin")}).out, "valid: yes\nscreens: 1\ndirection: clockwise\nbytes: 5000\n");
}

TEST_F(InfoTest, AFileThatCannotBeOpenedIsRefusedWithOpenFileErrorAndWhy)
{
    // A folder, a named pipe and a missing name are all refused when the file is opened. The short
    // file gets past opening and fails on its length instead.
    std::filesystem::create_directory(dir.Path("folder.Bin"));
    // Asserted, because the pipe case below depends on the pipe being there.
    ASSERT_EQ(mkfifo(dir.Path("fifo.Bin").c_str(), 0600), 0);
    WriteBytes(dir.Path("short.Bin"), std::vector<std::uint8_t>(100, 0));
    struct Case {
        const char* name;
        std::string cause;
    };
    for (const Case& c : {Case{"missing.Bin", "No such file or directory"}, Case{"folder.Bin", "a folder, not a file"},
                          Case{"fifo.Bin", "a named pipe (FIFO), not a file"}}) {
        const CliResult result = Run({"info", Path(c.name)});
        EXPECT_EQ(result.status, ExitStatus::CannotOpen) << c.name;
        EXPECT_EQ(result.err, "spinvane-cli: Open file error! " + Path(c.name).toStdString() + ": " + c.cause + "\n");
    }
    EXPECT_EQ(Run({"info", Path("short.Bin")}).err, "spinvane-cli: The file length is not right! " + Path("short.Bin").toStdString() +
                                                        ": 100 bytes, where a project file has 256 to 65535\n");
}

// Each file has its block; the status is the first refusal's.
TEST_F(InfoTest, SeveralFilesGiveABlockEach)
{
    const QString one = WriteProject("one.Bin", {PatternScreen()});
    const QString two = WriteProject("two.Bin", {PatternScreen(), PatternScreen(1)}, true);
    // Two files are missing, but the status comes from missing.Bin, the first refusal.
    const CliResult result = Run({"info", one, Path("missing.Bin"), two, Path("also-missing.Bin")});
    EXPECT_EQ(result.status, ExitStatus::CannotOpen);
    const auto missing = [this](const std::string& name) {
        const std::string path = Path(name).toStdString();
        return "file: " + path + "\nvalid: no\nproblem: Open file error! " + path + ": No such file or directory\n";
    };
    // Each block starts with its "file:" line, and blocks are separated by a blank line, with none
    // after the last.
    EXPECT_EQ(result.out, "file: " + one.toStdString() + "\nvalid: yes\nscreens: 1\ndirection: clockwise\nbytes: 3328\n\n" +
                              missing("missing.Bin") + "\nfile: " + two.toStdString() +
                              "\nvalid: yes\nscreens: 2\ndirection: counter-clockwise\nbytes: 6400\n\n" +
                              missing("also-missing.Bin"));
    // One line on standard error for each missing file; accepted files write nothing there.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2);
    WriteBytes(dir.Path("short.Bin"), std::vector<std::uint8_t>(100, 0));
    // short.Bin is refused first, so its WrongLength wins over the missing file after it.
    EXPECT_EQ(Run({"info", one, Path("short.Bin"), Path("missing.Bin")}).status, ExitStatus::WrongLength);
}

// A kernel's attribute file says it is a page long and gives only a line: a short read.
TEST_F(InfoTest, AFileThatGivesLessThanItsLengthIsAReadError)
{
    std::string shortFile;
    // Looks for a file whose reported size is 4096, which is within the length range, but which
    // reads back as fewer than 256 bytes. The length check passes, and the read then comes up
    // short.
    for (const char* candidate : {"/sys/kernel/mm/transparent_hugepage/enabled", "/sys/power/state", "/sys/kernel/profiling"}) {
        std::error_code error;
        if (std::filesystem::file_size(candidate, error) == 4096 && ReadBytes(candidate).size() < 256) {
            shortFile = candidate;
            break;
        }
    }
    // Skipped where the system has no such file.
    if (shortFile.empty())
        GTEST_SKIP() << "no attribute file that reads shorter than its length";
    const CliResult result = Run({"info", QString::fromStdString(shortFile)});
    EXPECT_EQ(result.status, ExitStatus::ReadError);
    // Only the prefix is checked; the cause after it depends on the system.
    EXPECT_EQ(result.err.rfind("spinvane-cli: File read error! " + shortFile + ": ", 0), 0u) << result.err;
}

TEST_F(InfoTest, AnEmptyProjectIsValidWithNoScreens)
{
    // 256 bytes is a bare header with a count of zero, the shortest length accepted.
    WriteBytes(dir.Path("empty.Bin"), ProjectBytes(0, 256));
    EXPECT_EQ(Run({"info", Path("empty.Bin")}).out, "valid: yes\nscreens: 0\ndirection: clockwise\nbytes: 256\n");
}

} // namespace
