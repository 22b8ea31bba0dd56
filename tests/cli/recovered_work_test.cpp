// A recovery copy given where a project is expected is read as the project it holds.
#include "cli_fixture.h"

#include "support/recovery_fixtures.h"

namespace {

using RecoveredWorkTest = CliTest;

TEST_F(RecoveredWorkTest, InfoAndExportReadTheProjectACopyHolds)
{
    const RecoveredWork work{PatternProject(2, true, 5), 1, u"/home/maker/show.Bin", 1'765'000'000'000};
    WriteBytes(dir.Path("work-1-1.recovery"), EncodeRecoveredWork(work));

    const CliResult info = Run({"info", Path("work-1-1.recovery")});
    EXPECT_EQ(info.status, ExitStatus::Ok) << info.err;
    EXPECT_EQ(info.out, "valid: yes\nscreens: 2\ndirection: counter-clockwise\nbytes: 6400\n");

    const CliResult exported = Run({"export", Path("work-1-1.recovery"), Path("pictures")});
    EXPECT_EQ(exported.status, ExitStatus::Ok) << exported.err;
    EXPECT_TRUE(std::filesystem::exists(dir.Path("pictures") / "screen02.png"));

    // A copy that is not whole is refused as a project file of a wrong format would be.
    std::vector<std::uint8_t> damaged = EncodeRecoveredWork(work);
    damaged[300] ^= 1;
    WriteBytes(dir.Path("damaged.recovery"), damaged);
    const CliResult refused = Run({"info", Path("damaged.recovery")});
    EXPECT_EQ(refused.status, ExitStatus::WrongFormat);
    EXPECT_NE(refused.err.find("Wrong file format!"), std::string::npos) << refused.err;
}

} // namespace
