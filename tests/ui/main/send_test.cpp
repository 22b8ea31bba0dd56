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

    InstantClock clock;
};

TEST_F(SendTest, FanFoundAfterTheGuardThenOneScreenSentWithTheListOutOfReach)
{
    CVanecraftDlg& dlg = OpenOnTheClock();
    auto& send = Control<QPushButton>(kIdSend);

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.ListView().isEnabled(); }, 1500));
    EXPECT_FALSE(Control(kIdEditorFrame).isEnabled());
    EXPECT_FALSE(send.isEnabled());

    clock.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Said(u"Send OK."); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.ListView().isEnabled(); }, 1000));
    EXPECT_TRUE(Control(kIdEditorFrame).isEnabled());
    EXPECT_EQ(Control<QProgressBar>(kIdProgress).maximum(), 70);
    EXPECT_EQ(Control<QProgressBar>(kIdProgress).value(), 70);
    EXPECT_EQ(boxes.shown.back().icon, MessageIcon::Information);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dlg.isVisible());
}

// The close box during a transfer: the window stays open, under the wait cursor, until the
// transfer is over and its result was answered; then it asks about the changes and closes.
TEST_F(SendTest, ClosingDuringATransferWaitsForItsResultThenAsksAboutChanges)
{
    CVanecraftDlg& dlg = OpenOnTheClock();
    ASSERT_TRUE(FanFound());
    // Sent the other way round than the working image was kept: a change to ask about.
    Control<QRadioButton>(kIdCounterClockwise).click();
    clock.Hold();
    dlg.OnCommand(kIdSend);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.ListView().isEnabled(); }, 1500));

    EXPECT_FALSE(dlg.close());
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    std::vector<bool> openAtEachBox;
    boxes.onShow = [&] { openAtEachBox.push_back(dlg.isVisible()); };
    boxes.answers = {IDOK, IDNO};
    clock.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.isVisible(); }, 5000));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::u16string>{u"Send OK.", kModified}));
    EXPECT_EQ(openAtEachBox, (std::vector<bool>{true, true}));
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(app.m_nSendDirect, 1) << "the direction kept for the next start";
}

} // namespace
