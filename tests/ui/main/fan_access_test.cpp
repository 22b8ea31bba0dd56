#include "app/vanecraft_app.h"
#include "platform/hidapi_link.h"
#include "res/resources.h"
#include "ui/main/fan_panel.h"

#include "support/instant_clock.h"
#include "support/unopenable_fan.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The main window's fan controls over the real USB link, whose list of devices holds a fan that
// cannot be opened: after the start-up guard the indicator takes its look and says why, in the
// current language, and Send stays greyed.
TEST(FanAccessTest, AFanThisUserMayNotOpenHasItsOwnLookAndTooltipAndSendStaysGreyed)
{
    CVanecraftApp app;
    QWidget window;
    QLabel indicator(&window);
    QAction send(&window);
    QProgressBar progress(&window);
    QAction cancel(&window);
    QWidget list(&window);
    QWidget editorFrame(&window);
    InstantClock clock;
    FanPanel panel(window, {indicator, send, progress, cancel, list, editorFrame},
                   std::make_unique<HidapiLink>(HidapiLink::kReadTimeout, ListUnopenableFan), clock);
    clock.Advance(FanTiming::kPollStartGuard);
    const QImage denied = ResourcePixmap(kBmpUsbDenied, 20, window.devicePixelRatioF()).toImage();
    EXPECT_NE(indicator.pixmap().toImage(), denied);

    ASSERT_TRUE(QTest::qWaitFor([&] { return indicator.pixmap().toImage() == denied; }, 5000));
    EXPECT_TRUE(indicator.toolTip().startsWith("The fan is connected, but this user may not open it. "))
        << indicator.toolTip().toStdString();
    EXPECT_TRUE(indicator.toolTip().contains("70-spinvane.rules"));
    EXPECT_FALSE(send.isEnabled());

    app.m_languages.m_nCurLang = 1;
    indicator.setToolTip("Lit while the fan is connected");
    panel.Retranslate();
    EXPECT_TRUE(indicator.toolTip().startsWith(QStringLiteral("风扇已连接,但当前用户无权打开它。")))
        << indicator.toolTip().toStdString();
}

} // namespace
