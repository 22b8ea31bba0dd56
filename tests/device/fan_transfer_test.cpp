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
    expected.insert(expected.end(), {"progress 70/70", "ended", "message SendOk", "bar empty"});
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

    std::vector<std::string> events = TransferEvents(1350, 1350);
    events.insert(events.end(), {"progress 1350/1350", "ended", "message SendOk", "bar empty"});
    EXPECT_EQ(listener.events, events);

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
// The bar keeps the chunks echoed before the failing one while the messages are read, then empties.
const std::vector<std::string> kChunkReadFailure{"ended", "message UsbReadError", "message SendFailure", "send 1",
                                                 "bar empty"};
const std::vector<std::string> kChunkEchoFailure{"ended", "message SendFailure", "send 1", "bar empty"};
const std::vector<std::string> kSendOk{"progress 70/70", "ended", "message SendOk", "bar empty"};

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

// Cancel pressed while chunk `during` is on its way: that chunk is finished with the fan's echo and
// no other goes out, so the fan is never left in the middle of a report. A stop that comes too
// late, or a chunk on its way that fails, ends the transfer as it would have ended anyway.
struct CancelCase {
    const char* name;
    int during;
    std::function<void(FanSimulator&)> fault;
    std::vector<std::string> result;
};

void PrintTo(const CancelCase& cancel, std::ostream* out)
{
    *out << cancel.name;
}

std::vector<std::string> StoppedAfter(int echoed)
{
    return {"progress " + std::to_string(echoed) + "/70", "ended", "message SendStopped", "send 1", "bar empty"};
}

const CancelCase kCancelCases[] = {
    {"DuringTheFirstChunk", 1, nullptr, StoppedAfter(1)},
    {"MidTransfer", 35, nullptr, StoppedAfter(35)},
    {"DuringTheLastChunkIsTooLate", 70, nullptr, kSendOk},
    {"WhileTheChunkOnItsWayFails", 35, [](FanSimulator& f) { f.SetWrongEcho(35, kPayloadByte); }, kChunkEchoFailure},
};

struct CancelTest : FanTransferTest, ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, StopsOnceTheChunkOnItsWayIsEchoed)
{
    const CancelCase& cancel = GetParam();
    Connect();
    if (cancel.fault)
        cancel.fault(fan);
    // The worker stops in the fan's pause after writing chunk `during`.
    clock.Hold(cancel.during - 1);
    ASSERT_TRUE(Send(1));
    ASSERT_TRUE(clock.AwaitHolding());
    transfer->CancelSend();
    EXPECT_TRUE(transfer->IsStopping());
    clock.Release();
    RunTransfer(*transfer, ui);

    EXPECT_EQ(fan.ReportsReceived(), 1 + cancel.during);
    const auto entries = journal.Entries();
    EXPECT_EQ(std::vector<std::string>(entries.end() - 3, entries.end()),
              (std::vector<std::string>{"write", "wait 25", "read"}));
    std::vector<std::string> expected = TransferEvents(70, cancel.during);
    expected.insert(expected.end(), cancel.result.begin(), cancel.result.end());
    EXPECT_EQ(listener.events, expected);
    EXPECT_FALSE(transfer->IsBusy());
    EXPECT_FALSE(transfer->IsStopping());
    EXPECT_TRUE(listener.allOnUiThread);

    // The stop is forgotten: the next send goes out whole.
    listener.events.clear();
    ASSERT_TRUE(Send(1));
    RunTransfer(*transfer, ui);
    EXPECT_EQ(fan.ReportsReceived(), 1 + cancel.during + 71);
    EXPECT_EQ(std::vector<std::string>(listener.events.end() - 4, listener.events.end()), kSendOk);
}

INSTANTIATE_TEST_SUITE_P(FanTransferTest, CancelTest, ::testing::ValuesIn(kCancelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The bar's figures for one screen at the fan's pace of 25 ms a chunk, counted from the first
// chunk (the handshake's pauses are not the fan's pace): the share echoed, rounded down, and the
// time left, rounded up; all of it with no time left once the last echo is in; then empty.
TEST_F(FanTransferTest, TheBarShowsTheShareEchoedAndTheTimeLeft)
{
    Connect();
    ASSERT_TRUE(Send(1));
    RunTransfer(*transfer, ui);

    ASSERT_EQ(listener.progress.size(), 72u);
    const struct {
        int echoed;
        int percent;
        std::chrono::seconds left;
    } cases[] = {{0, 0, 2s}, {1, 1, 2s}, {30, 42, 1s}, {31, 44, 1s}, {69, 98, 1s}, {70, 100, 0s}};
    for (const auto& c : cases) {
        const TransferProgress& shown = listener.progress[static_cast<std::size_t>(c.echoed)];
        EXPECT_EQ(shown, (TransferProgress{c.echoed, 70, c.left})) << c.echoed;
        EXPECT_EQ(shown.Percent(), c.percent) << c.echoed;
    }
    EXPECT_EQ(listener.progress.back(), TransferProgress{});
}

TEST_F(FanTransferTest, AFanUnpluggedMidTransferIsShownAbsentByTheNextPollAndCanSendAgainOnceBack)
{
    Connect();
    fan.UnplugAfter(31);
    ASSERT_TRUE(Send(1));
    RunTransfer(*transfer, ui);
    ASSERT_EQ(listener.events.back(), "bar empty");
    listener.events.clear();

    transfer->PollDevice();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"present 0", "send 0"}));
    EXPECT_FALSE(Send(1));

    fan.SetPresent(true);
    transfer->PollDevice();
    listener.events.clear();
    ASSERT_TRUE(Send(1));
    RunTransfer(*transfer, ui);
    EXPECT_EQ(std::vector<std::string>(listener.events.end() - 4, listener.events.end()), kSendOk);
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
    EXPECT_EQ(listener.events.back(), "bar empty");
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
    expected.insert(expected.end(), kSendOk.begin(), kSendOk.end());
    EXPECT_EQ(listener.events, expected);
    EXPECT_TRUE(listener.allOnUiThread);
    EXPECT_EQ(elapsed, 420ms + 70 * 25ms);
}

} // namespace
