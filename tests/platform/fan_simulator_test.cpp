#include "platform/fan_simulator.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Report = FanSimulator::Report;
using namespace std::chrono_literals;

Report NumberedReport(std::uint8_t first)
{
    Report report{};
    // Bytes 1 to 64 get first, first + 1, and so on, while bytes 0 and 65 stay 0;
    // NumberedReport(100) ends at 163.
    std::iota(report.begin() + 1, report.begin() + 65, first);
    return report;
}

// Writes a report and reads the answer; the answer, or nothing.
std::optional<Report> Exchange(FanSimulator& fan, Report sent)
{
    // Write's result is not checked here; a failed Read is what yields no answer.
    fan.Write(sent.data());
    Report answer{};
    if (!fan.Read(answer.data()))
        return std::nullopt;
    return answer;
}

TEST(FanSimulatorTest, EchoesEveryReportAndKeepsWhatItReceived)
{
    FanSimulator fan;
    // Only kFanProductId finds the single fan.
    EXPECT_EQ(fan.FindUsb(kFanProductId), 1);
    EXPECT_EQ(fan.FindUsb(0x1234), 0);

    Report first = NumberedReport(1);
    first[65] = 0xEE; // the spare byte never goes over the wire
    Report firstOnWire = first;
    firstOnWire[65] = 0;
    EXPECT_EQ(Exchange(fan, first), firstOnWire);
    EXPECT_EQ(Exchange(fan, NumberedReport(100)), NumberedReport(100));

    // Both FindUsb calls are counted, including the one that found nothing.
    EXPECT_EQ(fan.FindUsbCalls(), 2);
    EXPECT_EQ(fan.ReceivedReports(), (std::vector<Report>{firstOnWire, NumberedReport(100)}));
}

TEST(FanSimulatorTest, AnAbsentFanTakesNothingAndAnswersNothing)
{
    FanSimulator fan;
    fan.SetPresent(false);
    Report report = NumberedReport(1);

    EXPECT_EQ(fan.FindUsb(kFanProductId), 0);
    EXPECT_FALSE(fan.Write(report.data()));
    EXPECT_FALSE(fan.Read(report.data()));
    EXPECT_EQ(fan.ReportsReceived(), 0);
}

TEST(FanSimulatorTest, AnUnpluggedFanIsGoneFromTheNextReportUntilPluggedInAgain)
{
    FanSimulator fan;
    // The first two reports are answered; from the third the fan is gone.
    fan.UnplugAfter(2);
    EXPECT_TRUE(Exchange(fan, NumberedReport(1)));
    EXPECT_TRUE(Exchange(fan, NumberedReport(2)));
    EXPECT_EQ(fan.FindUsb(kFanProductId), 1);

    EXPECT_FALSE(Exchange(fan, NumberedReport(3)));
    EXPECT_EQ(fan.FindUsb(kFanProductId), 0);
    EXPECT_EQ(fan.ReportsReceived(), 2);

    fan.SetPresent(true);
    // Plugging back in with SetPresent(true) answers again at once.
    EXPECT_EQ(Exchange(fan, NumberedReport(4)), NumberedReport(4));
}

TEST(FanSimulatorTest, FaultsChangeOnlyTheAnswerToTheirReport)
{
    FanSimulator fan;
    // Report 1 comes back with byte 57 flipped and report 2 with bytes 0 and 1 set to 5 and 0x00;
    // reports 0 and 3 are plain echoes.
    fan.SetWrongEcho(1, 57);
    fan.SetAnswerHeader(2, 5, 0x00);

    EXPECT_EQ(Exchange(fan, NumberedReport(1)), NumberedReport(1));

    Report wrong = NumberedReport(1);
    wrong[57] ^= 0xFF;
    EXPECT_EQ(Exchange(fan, NumberedReport(1)), wrong);

    Report header = NumberedReport(1);
    header[0] = 5;
    header[1] = 0x00;
    EXPECT_EQ(Exchange(fan, NumberedReport(1)), header);

    EXPECT_EQ(Exchange(fan, NumberedReport(1)), NumberedReport(1));
    // What was received stays as sent, whatever the answers were changed to.
    EXPECT_EQ(fan.ReceivedReports(), std::vector<Report>(4, NumberedReport(1)));
}

TEST(FanSimulatorTest, ASlowAnswerComesWithinTheTimeOutOrNotAtAll)
{
    FanSimulator fan;
    // The 5 ms answer comes within the 50 ms time-out; the 200 ms one does not, so that Read
    // fails.
    fan.SetReadTimeout(50ms);
    fan.SetSlowAnswer(0, 5ms);
    fan.SetSlowAnswer(1, 200ms);

    EXPECT_EQ(Exchange(fan, NumberedReport(1)), NumberedReport(1));
    EXPECT_FALSE(Exchange(fan, NumberedReport(2)));
    // The late answer to the second report is not taken for the answer to the third.
    EXPECT_EQ(Exchange(fan, NumberedReport(3)), NumberedReport(3));
}

TEST(FanSimulatorTest, AReadWithoutAReportToAnswerGivesUpAfterTheTimeOut)
{
    FanSimulator fan;
    // Nothing has been written, so Read waits out 1 ms and fails.
    fan.SetReadTimeout(1ms);
    Report report{};
    EXPECT_FALSE(fan.Read(report.data()));
}

} // namespace
