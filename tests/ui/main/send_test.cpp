#include "ui/main/main_window_fixture.h"

#include "lang/lang_table.h"
#include "res/resources.h"
#include "ui/list/list_cbmp_view.h"

#include "support/instant_clock.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr char16_t kModified[] = u"The content has been modified,do you want to save it?";
constexpr char16_t kStopAndExit[] = u"Stop sending and exit?";
constexpr char16_t kStopped[] =
    u"Sending was stopped. The fan holds only part of the screens: send again to give it the whole set.";

// The main window talking to the simulated fan on a clock the test moves on: the presence polling
// waits out its start-up guard, then a Send of the one black screen goes through as 70 chunks.
class SendTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        qputenv("SPINVANE_FAN", "simulator");
    }
    void TearDown() override
    {
        clock.Release();
        MainWindowTest::TearDown();
        qunsetenv("SPINVANE_FAN");
    }

    CVanecraftDlg& OpenOnTheClock()
    {
        dialog = std::make_unique<CVanecraftDlg>(nullptr, clock);
        dialog->show();
        return *dialog;
    }

    // Lets the presence polling tick once more.
    bool NextPoll()
    {
        const int reads = clock.Reads();
        return QTest::qWaitFor([&] { return clock.Reads() > reads; }, 2000);
    }

    // Past the start-up guard, then until the next poll has found the fan.
    bool FanFound()
    {
        clock.Advance(FanTiming::kPollStartGuard);
        return QTest::qWaitFor([&] { return Control<QPushButton>(kIdSend).isEnabled(); }, 2000);
    }

    bool IndicatorShows(int picture)
    {
        const QPixmap expected = ResourcePixmap(picture, 20, dialog->devicePixelRatioF());
        return Control<QLabel>(kIdUsbIndicator).pixmap().toImage() == expected.toImage();
    }

    bool Said(std::u16string_view text) const
    {
        const auto texts = boxes.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The window found the fan and the transfer of the one black screen runs, stopped by the
    // clock in the fan's pause after chunk `chunk`, its news up to there arrived.
    bool SendingHeldAt(int chunk)
    {
        if (!FanFound())
            return false;
        clock.Hold(chunk - 1);
        dialog->OnCommand(kIdSend);
        return clock.AwaitHolding() &&
               QTest::qWaitFor([&] { return Bar().value() == chunk - 1 && Cancel().isEnabled(); }, 2000);
    }

    // Once the transfer is over and all its news arrived: the bar empty, the list back.
    bool TransferOver()
    {
        return QTest::qWaitFor(
            [&] { return dialog->ListView().isEnabled() && Bar().value() < Bar().minimum(); }, 5000);
    }

    QProgressBar& Bar() { return Control<QProgressBar>(kIdProgress); }
    QPushButton& Cancel() { return Control<QPushButton>(kIdCancelSend); }

    InstantClock clock;
};

TEST_F(SendTest, FanFoundAfterTheGuardThenOneScreenSentWithTheListOutOfReach)
{
    CVanecraftDlg& dlg = OpenOnTheClock();
    auto& send = Control<QPushButton>(kIdSend);
    EXPECT_FALSE(Cancel().isEnabled());

    clock.Advance(2s);
    ASSERT_TRUE(NextPoll());
    EXPECT_FALSE(send.isEnabled()) << "the fan is not looked for in the first 3 s";
    EXPECT_TRUE(IndicatorShows(kBmpUsbOff));

    clock.Advance(1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return send.isEnabled(); }, 2000));
    EXPECT_TRUE(IndicatorShows(kBmpUsbOn));

    // The transfer stops at its first chunk until the test has seen the window meanwhile.
    clock.Hold();
    dlg.OnCommand(kIdSend);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !dlg.ListView().isEnabled() && Cancel().isEnabled() && Bar().maximum() == 70; }, 1500));
    EXPECT_FALSE(Control(kIdEditorFrame).isEnabled());
    EXPECT_FALSE(send.isEnabled());
    EXPECT_EQ(Bar().maximum(), 70);
    EXPECT_TRUE(Bar().isTextVisible());
    EXPECT_EQ(Bar().text(), QStringLiteral("0%, 0:02 left")) << "70 chunks at 25 ms";

    QString barAtResult;
    boxes.onShow = [&] { barAtResult = Bar().text(); };
    clock.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Said(u"Send OK."); }, 5000));
    ASSERT_TRUE(TransferOver());
    EXPECT_EQ(barAtResult, QStringLiteral("100%"));
    EXPECT_FALSE(Bar().isTextVisible());
    EXPECT_TRUE(Control(kIdEditorFrame).isEnabled());
    EXPECT_FALSE(Cancel().isEnabled());
    EXPECT_EQ(boxes.shown.back().icon, MessageIcon::Information);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dlg.isVisible());
}

// Cancel, by its button or by Escape sent to the window, stops the send after the chunk on its
// way: the user is told the fan holds part of the screens, with the bar still showing how much,
// and the window is as after a failed send: Send enabled at once, the bar empty, nothing asked
// about closing.
TEST_F(SendTest, CancelStopsTheSendAfterTheChunkOnItsWay)
{
    const struct {
        const char* name;
        std::function<void(CVanecraftDlg&)> cancel;
    } cases[] = {
        {"the button", [&](CVanecraftDlg&) { Cancel().click(); }},
        {"Escape", [&](CVanecraftDlg& dlg) { QTest::keyClick(dlg.windowHandle(), Qt::Key_Escape); }},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        CVanecraftDlg& dlg = OpenOnTheClock();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg)) << c.name;
        ASSERT_TRUE(SendingHeldAt(10)) << c.name;
        EXPECT_EQ(Bar().text(), QStringLiteral("12%, 0:02 left")) << c.name << ": 9 of 70 echoed, 61 to go";

        c.cancel(dlg);
        EXPECT_FALSE(Cancel().isEnabled()) << c.name;
        QString barAtResult;
        boxes.onShow = [&] { barAtResult = Bar().text(); };
        clock.Release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Said(kStopped); }, 5000)) << c.name;
        ASSERT_TRUE(TransferOver()) << c.name;

        EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{kStopped}) << c.name;
        EXPECT_EQ(boxes.shown.back().icon, MessageIcon::Warning) << c.name;
        EXPECT_EQ(barAtResult, QStringLiteral("14%")) << c.name << ": the fan holds 10 of 70 chunks";
        EXPECT_TRUE(Control<QPushButton>(kIdSend).isEnabled()) << c.name;
        EXPECT_FALSE(Cancel().isEnabled()) << c.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
        EXPECT_TRUE(dlg.isVisible()) << c.name;
        boxes.onShow = nullptr;
    }
}

// Exit or the close box during a send asks first. Yes stops the send and the window goes on
// closing as it does otherwise (here: asking about the changed direction); nothing waits for
// the send's end.
TEST_F(SendTest, ClosingDuringASendAsksToStopAndYesStopsItAndCloses)
{
    const struct {
        const char* name;
        std::function<void(CVanecraftDlg&)> close;
        QDialog::DialogCode result;
    } cases[] = {
        {"Exit", [&](CVanecraftDlg&) { Control<QPushButton>(kIdExit).click(); }, QDialog::Accepted},
        {"the close box", [](CVanecraftDlg& dlg) { dlg.close(); }, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        app.m_nSendDirect = 0;
        CVanecraftDlg& dlg = OpenOnTheClock();
        // Sent the other way round than the working image was kept: a change to ask about.
        Control<QRadioButton>(kIdCounterClockwise).click();
        ASSERT_TRUE(SendingHeldAt(5)) << c.name;

        boxes.answers = {IDYES, IDOK, IDNO};
        c.close(dlg);
        ASSERT_EQ(boxes.Texts(), std::vector<std::u16string>{kStopAndExit}) << c.name;
        EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo) << c.name;
        clock.Release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.isVisible(); }, 5000)) << c.name;

        EXPECT_EQ(boxes.Texts(), (std::vector<std::u16string>{kStopAndExit, kStopped, kModified})) << c.name;
        EXPECT_EQ(dlg.result(), c.result) << c.name;
        EXPECT_EQ(app.m_nSendDirect, 1) << c.name << ": the direction kept for the next start";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
    }
}

// No keeps sending: the window stays open, and stays so when the send is over.
TEST_F(SendTest, ClosingDuringASendAnsweredNoKeepsSending)
{
    CVanecraftDlg& dlg = OpenOnTheClock();
    ASSERT_TRUE(SendingHeldAt(5));

    boxes.answers = {IDNO};
    EXPECT_FALSE(dlg.close());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(Cancel().isEnabled()) << "still sending";
    clock.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Said(u"Send OK."); }, 5000));
    ASSERT_TRUE(TransferOver());

    EXPECT_EQ(boxes.Texts(), (std::vector<std::u16string>{kStopAndExit, u"Send OK."}));
    EXPECT_TRUE(dlg.isVisible());
}

} // namespace
