#include "device/fan_transfer.h"

#include "device/handshake.h"
#include "device/project_images.h"
#include "screen_fixtures.h"
#include "transfer_fixtures.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr std::size_t kLastPayloadByte = kPayloadByte + kPayloadBytes - 1;

struct FanTransferTest : ::testing::Test {
    Journal journal;
    FanSimulator fan;
    JournalLink link{fan, journal};
    FakeClock clock{journal};
    QueuedCalls ui;
    RecordingListener listener;
    CCBmpData screens;
    ProjectImages images;
    std::unique_ptr<FanTransfer> transfer = std::make_unique<FanTransfer>(link, listener, ui, clock);

    // The first poll after the start-up guard finds the fan; what it did is forgotten.
    void Connect()
    {
        clock.Advance(FanTiming::kPollStartGuard);
        transfer->PollDevice();
        ASSERT_TRUE(transfer->IsFanPresent());
        listener.events.clear();
    }
    bool Send(int count, bool counterClockwise = false)
    {
        FillRandomScreens(screens, count, 7);
        return transfer->OnSend(screens, counterClockwise, images);
    }
};

TEST_F(FanTransferTest, PollingWaitsThreeSecondsThenShowsTheFanAndEnablesSend)
{
    for (int tick = 0; tick < 3; ++tick) {
        transfer->PollDevice();
        clock.Advance(999ms);
    }
    transfer->PollDevice();
    EXPECT_EQ(fan.FindUsbCalls(), 0);
    EXPECT_TRUE(listener.events.empty());

    clock.Advance(3ms);
    transfer->PollDevice();
    transfer->PollDevice();
    fan.SetPresent(false);
    transfer->PollDevice();
    transfer->PollDevice();

    EXPECT_EQ(fan.FindUsbCalls(), 4);
    // The indicator changes only when the presence does; Send follows every poll.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"present 1", "send 1", "send 1", "present 0", "send 0", "send 0"}));
}

// A fan that is plugged in but that this user may not open: the indicator's third look, shown
// once, with Send greyed on every poll; once the fan can be opened, the usual look and Send.
TEST_F(FanTransferTest, AFanThisUserMayNotOpenShowsTheThirdLookAndKeepsSendGreyed)
{
    clock.Advance(FanTiming::kPollStartGuard);
    fan.SetPresent(false);
    link.denied = true;
    transfer->PollDevice();
    transfer->PollDevice();
    EXPECT_FALSE(Send(1));

    link.denied = false;
    fan.SetPresent(true);
    transfer->PollDevice();

    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"denied 1", "send 0", "send 0", "present 1", "denied 0", "send 1"}));
}

TEST_F(FanTransferTest, AFanAbsentFromTheStartLeavesTheIndicatorAsItIs)
{
    fan.SetPresent(false);
    clock.Advance(FanTiming::kPollStartGuard);
    transfer->PollDevice();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"send 0"}));
    EXPECT_FALSE(transfer->IsFanPresent());
}

TEST_F(FanTransferTest, NothingIsSentWithoutAFanOrWithoutScreens)
{
    EXPECT_FALSE(Send(1)); // never polled: the fan is not known to be there
    EXPECT_TRUE(listener.events.empty());

    Connect();
    screens.SetCount(0);
    EXPECT_FALSE(transfer->OnSend(screens, false, images));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"message NoDataSend"}));
    EXPECT_EQ(fan.ReportsReceived(), 0);
    EXPECT_FALSE(transfer->IsBusy());
}

// One screen: the 3 328-byte image goes out as 70 chunks after the handshake, each write followed
// by the fan's time and one read, and the fan ends up with the image and the zeros after it.
TEST_F(FanTransferTest, OneScreenGoesOutInSeventyEchoedChunks)
{
    Connect();
    const auto journalBefore = journal.Entries().size();
    ASSERT_TRUE(Send(1));
    EXPECT_TRUE(transfer->IsBusy());
    RunTransfer(*transfer, ui);

    std::vector<std::string> expected = TransferEvents(70, 70);
    expected.push_back("message SendOk");
    EXPECT_EQ(listener.events, expected);
    EXPECT_FALSE(transfer->IsBusy());
    EXPECT_EQ(transfer->ImageLength(), 3328);

    std::vector<std::string> steps{"find", "wait 100", "write", "wait 20", "read", "wait 300"};
    for (int k = 0; k < 70; ++k)
        steps.insert(steps.end(), {"write", "wait 25", "read"});
    const auto entries = journal.Entries();
    EXPECT_EQ(std::vector<std::string>(entries.begin() + static_cast<std::ptrdiff_t>(journalBefore), entries.end()), steps);

    const std::vector<std::uint8_t> received = PayloadsReceived(fan);
    ASSERT_EQ(received.size(), 71 * kPayloadBytes);
    EXPECT_TRUE(std::equal(kHandshakePayload.begin(), kHandshakePayload.end(), received.begin()));
    const auto& image = images.WorkingImage();
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 3328, received.begin() + kPayloadBytes));
    // The last chunk: 16 image bytes and 32 zeros.
    EXPECT_EQ(std::vector<std::uint8_t>(received.end() - 32, received.end()), std::vector<std::uint8_t>(32, 0));
}

TEST_F(FanTransferTest, TwentyOneScreensGoOutInThirteenHundredFiftyChunks)
{
    Connect();
    ASSERT_TRUE(Send(kMaxScreens, true));
    RunTransfer(*transfer, ui);

    EXPECT_EQ(listener.events[1], "range 1350");
    EXPECT_EQ(listener.events.back(), "message SendOk");
    EXPECT_EQ(listener.events.size(), TransferEvents(1350, 1350).size() + 1);

    auto expected = std::make_unique<ImageBuffer>();
    ASSERT_EQ(BuildDeviceImage(*expected, screens, true), 64768);
    const std::vector<std::uint8_t> received = PayloadsReceived(fan);
    ASSERT_EQ(received.size(), 1351 * kPayloadBytes);
    EXPECT_TRUE(std::equal(expected->begin(), expected->begin() + 1350 * kPayloadBytes, received.begin() + kPayloadBytes));
    EXPECT_EQ(received[kPayloadBytes + kDirectionByte], kCounterClockwiseMark);
}

// Every way a send can end, by what the fan does wrong.
struct SendCase {
    const char* name;
    std::function<void(FanSimulator&)> fault;
    // 0 when the transfer did not start, the chunk it stopped at, or 70 when all went out.
    int lastChunk;
    std::vector<std::string> result;
};

void PrintTo(const SendCase& send, std::ostream* out)
{
    *out << send.name;
}

const std::vector<std::string> kReadError{"message UsbReadError"};
const std::vector<std::string> kChunkReadFailure{"message UsbReadError", "message SendFailure", "send 1", "progress 0"};
const std::vector<std::string> kChunkEchoFailure{"message SendFailure", "send 1", "progress 0"};
const std::vector<std::string> kSendOk{"message SendOk"};

const SendCase kSendCases[] = {
    {"HandshakeAnsweredWithAForeignHeader", [](FanSimulator& f) { f.SetAnswerHeader(0, 5, 0x00); }, 0, kReadError},
    {"FanGoneBetweenPollAndSend", [](FanSimulator& f) { f.SetPresent(false); }, 0, kReadError},
    {"HandshakeAnswerTooLate",
     [](FanSimulator& f) {
         f.SetReadTimeout(1ms);
         f.SetSlowAnswer(0, 50ms);
     },
     0, kReadError},
    {"HandshakeEchoDiffers", [](FanSimulator& f) { f.SetWrongEcho(0, kLastPayloadByte); }, 0,
     {"message HandshakeFailed"}},
    {"ChunkAnsweredWithAForeignHeader", [](FanSimulator& f) { f.SetAnswerHeader(10, 5, 0x00); }, 10, kChunkReadFailure},
    {"LastChunkAnswerTooLate",
     [](FanSimulator& f) {
         f.SetReadTimeout(1ms);
         f.SetSlowAnswer(70, 50ms);
     },
     70, kChunkReadFailure},
    {"UnpluggedDuringTheTransfer", [](FanSimulator& f) { f.UnplugAfter(31); }, 31, kChunkReadFailure},
    {"ChunkEchoDiffersInItsLastByte", [](FanSimulator& f) { f.SetWrongEcho(10, kLastPayloadByte); }, 10,
     kChunkEchoFailure},
    {"ChunkEchoDiffersInItsFirstByte", [](FanSimulator& f) { f.SetWrongEcho(70, kPayloadByte); }, 70, kChunkEchoFailure},
    {"ReportNumberFiveWithTheMarkIsAccepted",
     [](FanSimulator& f) {
         f.SetAnswerHeader(0, 5, 0x3F);
         f.SetAnswerHeader(1, 5, 0x3F);
     },
     70, kSendOk},
    {"AnswerDifferingOutsideItsPayloadIsAccepted", [](FanSimulator& f) { f.SetWrongEcho(5, kLastPayloadByte + 1); }, 70,
     kSendOk},
};

struct SendCaseTest : FanTransferTest, ::testing::WithParamInterface<SendCase> {};

TEST_P(SendCaseTest, EndsWithTheMessagesAndStateOfWhatWentWrong)
{
    const SendCase& send = GetParam();
    Connect();
    send.fault(fan);

    bool busyWhenFinished = false;
    listener.onFinished = [&] { busyWhenFinished = transfer->IsBusy(); };
    const bool started = Send(1);
    EXPECT_EQ(started, send.lastChunk > 0);
    RunTransfer(*transfer, ui);

    std::vector<std::string> expected = started ? TransferEvents(70, send.lastChunk) : std::vector<std::string>{};
    expected.insert(expected.end(), send.result.begin(), send.result.end());
    EXPECT_EQ(listener.events, expected);
    EXPECT_FALSE(transfer->IsBusy());
    EXPECT_TRUE(listener.allOnUiThread);
    // A transfer that ran says last that it is over, when it no longer is busy.
    EXPECT_EQ(listener.finishedAfter, started ? std::vector<std::size_t>{expected.size()} : std::vector<std::size_t>{});
    EXPECT_FALSE(busyWhenFinished);
}

INSTANTIATE_TEST_SUITE_P(FanTransferTest, SendCaseTest, ::testing::ValuesIn(kSendCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FanTransferTest, AFanUnpluggedMidTransferIsShownAbsentByTheNextPollAndCanSendAgainOnceBack)
{
    Connect();
    fan.UnplugAfter(31);
    ASSERT_TRUE(Send(1));
    RunTransfer(*transfer, ui);
    ASSERT_EQ(listener.events.back(), "progress 0");
    listener.events.clear();

    transfer->PollDevice();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"present 0", "send 0"}));
    EXPECT_FALSE(Send(1));

    fan.SetPresent(true);
    transfer->PollDevice();
    listener.events.clear();
    ASSERT_TRUE(Send(1));
    RunTransfer(*transfer, ui);
    EXPECT_EQ(listener.events.back(), "message SendOk");
}

// While the transfer runs (here: until "Send OK." has been answered) there is no polling and no
// second transfer, and the result message is shown while the flag is still set.
TEST_F(FanTransferTest, WhileBusyNeitherPollingNorASecondSendHappens)
{
    Connect();
    bool busyDuringResult = false;
    listener.onMessage = [&](FanMessage) { busyDuringResult = transfer->IsBusy(); };
    ASSERT_TRUE(Send(1));
    const int polls = fan.FindUsbCalls();

    clock.Advance(FanTiming::kPollPeriod);
    transfer->PollDevice();
    EXPECT_FALSE(transfer->OnSend(screens, false, images));
    RunTransfer(*transfer, ui);

    EXPECT_EQ(fan.FindUsbCalls(), polls);
    EXPECT_EQ(fan.ReportsReceived(), 71);
    EXPECT_TRUE(busyDuringResult);
    EXPECT_TRUE(listener.allOnUiThread);

    transfer->PollDevice();
    EXPECT_EQ(fan.FindUsbCalls(), polls + 1);
}

// The window can always wait for the transfer, even without running its event loop: the result
// message the worker waits for is then shown from the wait, and only once.
TEST_F(FanTransferTest, WaitingForTheEndNeedsNoEventLoop)
{
    Connect();
    fan.SetWrongEcho(3, kPayloadByte);
    ASSERT_TRUE(Send(1));
    transfer->WaitForEnd();
    EXPECT_FALSE(transfer->IsBusy());
    ui.RunAll();

    EXPECT_EQ(std::count(listener.events.begin(), listener.events.end(), "message SendFailure"), 1);
    EXPECT_EQ(listener.events.back(), "progress 0");
    EXPECT_TRUE(listener.allOnUiThread);
}

TEST_F(FanTransferTest, DestroyingTheTransferWaitsForTheWorker)
{
    Connect();
    ASSERT_TRUE(Send(kMaxScreens));
    transfer.reset();
    EXPECT_EQ(fan.ReportsReceived(), 1351);
    EXPECT_TRUE(listener.allOnUiThread);
}

// The one send at the fan's pace, through Qt's event loop as in the program: 100 + 20 + 300 ms
// around the handshake and 25 ms for each of the 70 chunks, counted on the transfer's clock.
TEST(FanTransferEventLoopTest, OneScreenAtTheFansPaceThroughQtsEventLoop)
{
    QObject window;
    QtUiPoster poster(&window);
    FanSimulator fan;
    RecordingListener listener;
    InstantClock clock;
    CCBmpData screens;
    ProjectImages images;
    FillRandomScreens(screens, 1, 3);
    FanTransfer transfer(fan, listener, poster, clock);
    clock.Advance(FanTiming::kPollStartGuard);
    transfer.PollDevice();
    listener.events.clear();

    const auto start = clock.Now();
    ASSERT_TRUE(transfer.OnSend(screens, false, images));
    while (transfer.IsBusy()) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    const auto elapsed = clock.Now() - start;
    transfer.WaitForEnd();
    QCoreApplication::processEvents();

    std::vector<std::string> expected = TransferEvents(70, 70);
    expected.push_back("message SendOk");
    EXPECT_EQ(listener.events, expected);
    EXPECT_TRUE(listener.allOnUiThread);
    EXPECT_EQ(elapsed, 420ms + 70 * 25ms);
}

} // namespace
