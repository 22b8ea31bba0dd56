/*
 * Drives the command-line tool's send command against the fixture's simulated fan and checks both
 * what reaches the fan and what the user sees. Each test writes a project with WriteProject, calls
 * Run, and reads back the exit status, standard output and standard error. The fan's
 * ReceivedReports then shows the handshake and the chunks in the order they arrived. Failure tests
 * point linkedFan at a FanSimulator set up with one fault and put the fixture's fan back after the
 * run. One test builds its own CliContext so that a HidapiLink lists a fan it cannot open.
 */
#include "cli_fixture.h"

#include "device/handshake.h"
#include "device/hid_report.h"
#include "platform/hidapi_link.h"

#include "support/unopenable_fan.h"

#include <functional>

namespace {

using SendTest = CliTest;

// The payload of a report the fan received.
ReportPayload PayloadOf(const FanSimulator::Report& report)
{
    // A report carries its payload from byte 10 on, and copying payload.size() bytes from there
    // drops the bytes before it. Payloads can then be compared with kHandshakePayload and with
    // slices of the file directly.
    ReportPayload payload{};
    std::copy_n(report.begin() + 10, payload.size(), payload.begin());
    return payload;
}

TEST_F(SendTest, AProjectGoesToTheFanAsTheEditorSendsItWithTheProgressReachingTheEnd)
{
    const QString project = WriteProject("one.Bin", {PatternScreen()}, true);
    const CliResult result = Run({"send", project});
    ASSERT_EQ(result.status, ExitStatus::Ok) << result.err;
    EXPECT_EQ(result.out, "Send OK.\n");
    // Non-terminal progress is printed in 10% steps. With 70 chunks one step is 7 chunks, so the
    // lines begin 0/70, 7/70 and end 63/70, 70/70.
    EXPECT_EQ(result.err.rfind("sending: 0% (0/70 chunks)\nsending: 10% (7/70 chunks)\n", 0), 0u) << result.err;
    EXPECT_TRUE(result.err.ends_with("sending: 90% (63/70 chunks)\nsending: 100% (70/70 chunks)\n")) << result.err;

    // The handshake, then the file's bytes (built again, as the editor builds them) chunk by chunk.
    const auto reports = fan.ReceivedReports();
    // One handshake report plus 70 chunks of 48 bytes, which carry up to 3 360 bytes of the file.
    ASSERT_EQ(reports.size(), 71u);
    EXPECT_EQ(PayloadOf(reports[0]), kHandshakePayload);
    const std::vector<std::uint8_t> file = ReadBytes(dir.Path("one.Bin"));
    for (std::size_t k = 0; k < 70; ++k) {
        ReportPayload expected{};
        // Chunk k holds the file's bytes from k × 48 on. Past the file's end the expected payload
        // stays zero, so the last chunk is expected zero-padded.
        for (std::size_t i = 0; i < expected.size() && k * 48 + i < file.size(); ++i)
            expected[i] = file[k * 48 + i];
        EXPECT_EQ(PayloadOf(reports[k + 1]), expected) << "chunk " << k + 1;
    }
}

TEST_F(SendTest, OnATerminalTheProgressIsOneBarRedrawnInPlace)
{
    // The trailing true has Run treat standard error as a terminal.
    const CliResult result = Run({"send", WriteProject("one.Bin", {PatternScreen()})}, true);
    ASSERT_EQ(result.status, ExitStatus::Ok);
    // The bar is 40 characters wide and every redraw starts with a carriage return. Only the final
    // 70/70 is followed by a newline, which the count of '\n' below pins to one.
    EXPECT_EQ(result.err.rfind("\r[----------------------------------------] 0/70 chunks\r[", 0), 0u) << result.err;
    EXPECT_TRUE(result.err.ends_with("\r[########################################] 70/70 chunks\n")) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
}

TEST_F(SendTest, QuietLeavesOutTheProgress)
{
    // Quiet must silence both the step lines and the terminal bar while keeping the result on
    // standard output.
    for (const bool terminal : {false, true}) {
        const CliResult result = Run({"send", "--quiet", WriteProject("one.Bin", {PatternScreen()})}, terminal);
        EXPECT_EQ(result.status, ExitStatus::Ok);
        EXPECT_EQ(result.out, "Send OK.\n");
        EXPECT_EQ(result.err, "");
    }
}

// Every way a send fails, with the editor's messages in its order and a status of its own.
TEST_F(SendTest, EveryFailureOfTheFanHasItsStatusAndTheEditorsMessages)
{
    struct Case {
        const char* name;
        std::function<void(FanSimulator&)> fault;
        ExitStatus status;
        std::string err;
    };
    // UnplugAfter(21) lets the handshake and 20 chunks through, so the last step printed is 14/70
    // (20%). A wrong echo at chunk 30 leaves 28/70 (40%) as the last step printed.
    const std::vector<Case> cases = {
        {"no fan", [](FanSimulator& f) { f.SetPresent(false); }, ExitStatus::FanAbsent,
         "spinvane-cli: No fan is connected (a USB HID device with product id 0xAC01).\n"},
        {"handshake answered with a foreign header", [](FanSimulator& f) { f.SetAnswerHeader(0, 5, 0); },
         ExitStatus::HandshakeNoAnswer, "spinvane-cli: USB Read Data Error!\n"},
        {"handshake echoed wrongly", [](FanSimulator& f) { f.SetWrongEcho(0, 30); }, ExitStatus::HandshakeFailed,
         "spinvane-cli: Handshake was not successful,communication failure!\n"},
        {"fan unplugged after chunk 20", [](FanSimulator& f) { f.UnplugAfter(21); }, ExitStatus::ChunkNoAnswer,
         "sending: 20% (14/70 chunks)\nspinvane-cli: USB Read Data Error!\nspinvane-cli: Send Failure!\n"},
        {"chunk 30 echoed wrongly", [](FanSimulator& f) { f.SetWrongEcho(30, 57); }, ExitStatus::ChunkWrongEcho,
         "sending: 40% (28/70 chunks)\nspinvane-cli: Send Failure!\n"},
    };
    const QString project = WriteProject("one.Bin", {PatternScreen()});
    for (const Case& c : cases) {
        FanSimulator faulty;
        c.fault(faulty);
        // faulty lives only for this iteration, so linkedFan is pointed back at the fixture's fan
        // right after the run, before faulty is destroyed.
        linkedFan = &faulty;
        const CliResult result = Run({"send", project});
        linkedFan = &fan;
        EXPECT_EQ(result.status, c.status) << c.name;
        // ends_with is used because progress lines from before the failure precede the expected
        // tail.
        EXPECT_TRUE(result.err.ends_with(c.err)) << c.name << ":\n" << result.err;
        EXPECT_EQ(result.out, "") << c.name;
    }
}

// A fan plugged in whose node this user may not open is not "no fan": the tool says so, with how to
// allow it, and ends with a status of its own.
TEST_F(SendTest, AFanThisUserMayNotOpenEndsWithItsOwnStatusAndSaysHowToAllowIt)
{
    const QString project = WriteProject("one.Bin", {PatternScreen()});
    std::ostringstream out;
    std::ostringstream err;
    // This context's link factory bypasses the fixture's simulated fan: the HidapiLink enumerates
    // through ListUnopenableFan and finds a fan it may not open.
    CliContext context{out, err, false, [] { return std::make_unique<HidapiLink>(HidapiLink::kReadTimeout, ListUnopenableFan); },
                       clock};

    EXPECT_EQ(RunCli({"send", project}, context), ExitStatus::FanAccessDenied);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str().rfind("spinvane-cli: The fan is connected, but this user may not open it. ", 0), 0u) << err.str();
    EXPECT_NE(err.str().find("70-spinvane.rules"), std::string::npos);
    // The numeric code of this status is pinned to 13.
    EXPECT_EQ(Code(ExitStatus::FanAccessDenied), 13);
}

TEST_F(SendTest, AProjectWithoutScreensIsNotSent)
{
    const QString project = WriteProject("empty.Bin", {});
    const CliResult result = Run({"send", project});
    EXPECT_EQ(result.status, ExitStatus::NoScreens);
    // The refusal message names the project's path as it was given.
    EXPECT_EQ(result.err, "spinvane-cli: No Data Send! " + project.toStdString() + "\n");
    EXPECT_EQ(fan.ReportsReceived(), 0);
    // A missing file is a different failure from an empty project and has its own status.
    EXPECT_EQ(Run({"send", Path("missing.Bin")}).status, ExitStatus::CannotOpen);
}

} // namespace
