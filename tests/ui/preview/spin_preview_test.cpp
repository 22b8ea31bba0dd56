/*
 * Tests the spin preview window opened from the main window's preview button: opening and closing
 * it by F5, by the button and by its close box; playback round the screens with the list's mark;
 * stepping, keys and rate limits; where it opens; how it follows strokes and changes to the screen
 * list; its direction, language and size. The SpinPreview fixture activates the main window so F5
 * reaches its shortcuts. It fills the document with screens of one palette colour each, and it
 * reads back the colour the preview's frame has at an LED's spot and whether the list paints the
 * mark beside an item. The preview window exists only once it has first been opened.
 */
#include "ui/main/window_input_fixture.h"

#include "app/main_layout.h"
#include "editor/spin_preview_playback.h"
#include "model/list_layout.h"
#include "ui/preview/spin_preview_button.h"
#include "ui/preview/spin_preview_wnd.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QScreen>

#include <cmath>

namespace {

class SpinPreview : public WindowInput {
protected:
    void SetUp() override
    {
        WindowInput::SetUp();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    SpinPreviewButton& Button() { return dialog->PreviewButton(); }
    // Only valid after the first opening, since the button holds no preview until then.
    CSpinPreviewWnd& Preview() { return *Button().Preview(); }
    ScreenList& Screens() { return List().List(); }

    // The button toggles, so this opens only a closed preview. The asserts make sure the window
    // exists and is exposed before a test reads it.
    void OpenPreview()
    {
        Button().click();
        ASSERT_NE(Button().Preview(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Preview()));
    }

    // n screens, screen i all in palette colour i + 1, the first current.
    void MakeScreens(int n)
    {
        // The screen count is set to n, and each screen is packed from a full array of one colour:
        // with n = 3, screens 0, 1 and 2 are palette colours 1, 2 and 3, and ScreenColour(i) gives
        // the same mapping.
        dialog->Document().ReplaceScreens([n](CCBmpData& screens) {
            screens.SetCount(n);
            for (int i = 0; i < n; ++i) {
                const Pixels colours(kScreenPixels, LedPalette[static_cast<std::size_t>(i + 1)]);
                screens.PackPixels(colours.data(), screens.Screen(i));
            }
        });
    }

    // The colour the preview shows at the spot of an LED.
    QRgb SpotColour(int row, int column)
    {
        // The spot centre is rounded down to a pixel of the canvas's frame image, so the check
        // reads what the preview drew without grabbing the window.
        const QPointF spot = Preview().Canvas().Layout().SpotCentre(row, column);
        return Preview().Canvas().Frame().pixel(static_cast<int>(std::floor(spot.x())), static_cast<int>(std::floor(spot.y())));
    }
    static QRgb Rgb(COLORREF colour) { return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }
    static QRgb ScreenColour(int screen) { return Rgb(LedPalette[static_cast<std::size_t>(screen + 1)]); }

    // Whether the list shows the preview's mark beside item i.
    bool Marked(int item)
    {
        // Grabs the list's viewport and tests the pixel one in from the mark's left edge, halfway
        // down it, against the mark colour.
        const ItemRect mark = PreviewMarkRect(item);
        const QImage client = List().viewport()->grab().toImage();
        return client.pixel(mark.left + 1, (mark.top + mark.bottom) / 2) == kPreviewMarkColour.rgb();
    }
};

TEST_F(SpinPreview, F5OrTheButtonOpensItPlayingFromTheFirstScreenAndClosingLeavesNothingRunning)
{
    MakeScreens(3);
    EXPECT_TRUE(Button().toolTip().endsWith(QStringLiteral("(F5)"))) << Button().toolTip().toStdString();
    EXPECT_EQ(Button().Preview(), nullptr) << "nothing is made before it is first opened";
    // Counted before the first opening, so each way of closing can be checked to remove every
    // observer the preview added.
    const std::size_t watching = dialog->Document().ObserverCount();

    // Choosing the thumbnail one row down takes the editor off screen 0, so the checks below show
    // the preview starts at screen 0 and not at the editor's screen.
    Screens().LeftButtonDown(40, 96 + 40);
    QTest::keyClick(Window(), Qt::Key_F5);
    ASSERT_NE(Button().Preview(), nullptr);
    EXPECT_TRUE(Preview().isVisible());
    EXPECT_TRUE(Button().isChecked());
    EXPECT_TRUE(Preview().IsPlaying());
    EXPECT_TRUE(Preview().IsTimerRunning());
    EXPECT_EQ(Preview().ShownScreen(), 0) << "the cycle starts where the fan starts it";
    EXPECT_EQ(Screens().PreviewedItem(), 0);
    EXPECT_TRUE(Marked(0));
    EXPECT_EQ(SpotColour(0, 0), ScreenColour(0));

    // F5 in the preview closes it again, as does the button and the window's close box.
    QTest::keyClick(&Preview(), Qt::Key_F5);
    // Each way of closing must hide the window, uncheck the button, stop the timer, restore the
    // observer count, leave the list with no previewed item (-1) and remove its mark.
    const auto closedCleanly = [&](const char* how) {
        EXPECT_FALSE(Preview().isVisible()) << how;
        EXPECT_FALSE(Button().isChecked()) << how;
        EXPECT_FALSE(Preview().IsTimerRunning()) << how;
        EXPECT_EQ(dialog->Document().ObserverCount(), watching) << how;
        EXPECT_EQ(Screens().PreviewedItem(), -1) << how;
        EXPECT_FALSE(Marked(0)) << how;
    };
    closedCleanly("F5");
    OpenPreview();
    EXPECT_TRUE(Preview().IsTimerRunning());
    Button().click();
    closedCleanly("button");
    OpenPreview();
    Preview().close();
    closedCleanly("close box");
}

TEST_F(SpinPreview, PlayGoesRoundTheScreensWithTheListsMarkAndPauseStopsIt)
{
    MakeScreens(3);
    OpenPreview();
    // At the highest rate the three screens go round within each two-second wait, and the order 1,
    // 2, 0 checks that playback wraps.
    Preview().SetRate(kMaxScreensPerSecond);
    for (int expected : {1, 2, 0}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Preview().ShownScreen() == expected; }, 2000)) << expected;
        EXPECT_EQ(Screens().PreviewedItem(), expected);
        EXPECT_EQ(SpotColour(5, 40), ScreenColour(expected));
    }
    EXPECT_EQ(Screens().m_nCur, 0) << "the editor stays on its screen";

    // The play button toggles: one click pauses and stops the timer, the wait shows the screen
    // stays put, and Space resumes.
    Preview().PlayButton().click();
    EXPECT_FALSE(Preview().IsPlaying());
    EXPECT_FALSE(Preview().IsTimerRunning());
    const int paused = Preview().ShownScreen();
    QTest::qWait(100);
    EXPECT_EQ(Preview().ShownScreen(), paused);
    QTest::keyClick(&Preview(), Qt::Key_Space);
    EXPECT_TRUE(Preview().IsTimerRunning());
}

TEST_F(SpinPreview, StepsGoEitherWayRoundTheSetAndPause)
{
    MakeScreens(3);
    OpenPreview();
    // A step pauses playback. Two Back steps from screen 1 go to 0 and then wrap to 2; Right from
    // 2 wraps to 0 and Left goes back to 2.
    Preview().ForwardButton().click();
    EXPECT_FALSE(Preview().IsPlaying());
    EXPECT_EQ(Preview().ShownScreen(), 1);
    EXPECT_EQ(SpotColour(0, 0), ScreenColour(1));
    Preview().BackButton().click();
    Preview().BackButton().click();
    EXPECT_EQ(Preview().ShownScreen(), 2);
    EXPECT_TRUE(Marked(2));
    QTest::keyClick(&Preview(), Qt::Key_Right);
    EXPECT_EQ(Preview().ShownScreen(), 0);
    QTest::keyClick(&Preview(), Qt::Key_Left);
    EXPECT_EQ(Preview().ShownScreen(), 2);
}

// The keys as the window system gives them, to whatever has the focus in the preview.
TEST_F(SpinPreview, SpaceAndTheArrowsWorkThePlaybackWhereverTheFocusIsAndTheRateBoxTakesItsKeysOnlyWhileTyped)
{
    MakeScreens(3);
    // The keys must work the same in both languages; each pass sets the language before opening.
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        Control<QComboBox>(kIdLanguage).setCurrentIndex(language);
        OpenPreview();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Preview()));
        QWindow* window = Preview().windowHandle();
        QDoubleSpinBox& rate = Preview().RateBox();
        EXPECT_FALSE(rate.hasFocus()) << "the picture has the keys when the window opens";
        const QString rateText = rate.text();

        // First with the picture focused, then after a click into the rate box. Either way Space
        // toggles play, Right steps on one and pauses, and two Lefts leave the preview one back:
        // from 0, Right gives 1, then Left gives 0 and then 2, which is (0 + 2) % 3. The rate's
        // text and value must not change.
        for (const bool inRateBox : {false, true}) {
            if (inRateBox)
                QTest::mouseClick(window, Qt::LeftButton, {}, rate.mapTo(&Preview(), rate.rect().center()));
            ASSERT_EQ(rate.hasFocus(), inRateBox);
            const bool playing = Preview().IsPlaying();
            QTest::keyClick(window, Qt::Key_Space);
            EXPECT_NE(Preview().IsPlaying(), playing) << inRateBox;
            QTest::keyClick(window, Qt::Key_Space);
            EXPECT_EQ(Preview().IsPlaying(), playing) << inRateBox;
            const int shown = Preview().ShownScreen();
            QTest::keyClick(window, Qt::Key_Right);
            EXPECT_FALSE(Preview().IsPlaying()) << inRateBox;
            EXPECT_EQ(Preview().ShownScreen(), (shown + 1) % 3) << inRateBox;
            QTest::keyClick(window, Qt::Key_Left);
            QTest::keyClick(window, Qt::Key_Left);
            EXPECT_EQ(Preview().ShownScreen(), (shown + 2) % 3) << inRateBox;
            EXPECT_EQ(rate.text(), rateText) << inRateBox;
            EXPECT_EQ(Preview().Rate(), kDefaultScreensPerSecond) << inRateBox;
        }

        // Typed into, the rate box takes digits and its own Up and Down; Enter ends the typing.
        QTest::keyClick(window, Qt::Key_Up);
        // Once clicked into, the rate box's Up raises the rate by one step.
        EXPECT_EQ(Preview().Rate(), kDefaultScreensPerSecond + kScreensPerSecondStep);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, '1');
        QTest::keyClick(window, '2');
        QTest::keyClick(window, Qt::Key_Return);
        // Ctrl+A, 1, 2 and Return type a rate of 12 and take the focus out of the box. After that,
        // Up, Down and 3 no longer change the rate, and Right steps the playback again.
        EXPECT_EQ(Preview().Rate(), 12);
        EXPECT_FALSE(rate.hasFocus());
        for (const auto key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_3})
            QTest::keyClick(window, key);
        EXPECT_EQ(Preview().Rate(), 12);
        const int before = Preview().ShownScreen();
        QTest::keyClick(window, Qt::Key_Right);
        EXPECT_EQ(Preview().ShownScreen(), (before + 1) % 3);

        // The default rate is restored and the window closed, so the next language starts as this
        // one did.
        Preview().SetRate(kDefaultScreensPerSecond);
        Preview().close();
    }
}

TEST_F(SpinPreview, ItOpensInsideTheScreensRoomAndLeavesTheMainWindowsTopRowInSight)
{
    OpenPreview();
    const QRect room = dialog->screen()->availableGeometry();
    const QRect preview = Preview().frameGeometry();
    EXPECT_TRUE(room.contains(preview)) << preview.x() << ", " << preview.y() << " " << preview.width() << " x " << preview.height();
    // The strip from the main window's top-left corner, across its width and BelowTopRow() high,
    // must not be covered.
    const QRect topRow(dialog->mapToGlobal(QPoint(0, 0)), QSize(dialog->width(), BelowTopRow()));
    EXPECT_FALSE(preview.intersects(topRow));
}

TEST_F(SpinPreview, TheRateIsInScreensPerSecondWithinItsRange)
{
    MakeScreens(2);
    OpenPreview();
    EXPECT_EQ(Preview().Rate(), kDefaultScreensPerSecond);
    // Out-of-range rates are clamped: 1000 gives the highest, 0 the lowest.
    Preview().SetRate(1000);
    EXPECT_EQ(Preview().Rate(), kMaxScreensPerSecond);
    Preview().SetRate(0);
    EXPECT_EQ(Preview().Rate(), kMinScreensPerSecond);
    // Half a screen a second: nothing moves on for well over a second.
    QTest::qWait(600);
    EXPECT_EQ(Preview().ShownScreen(), 0);
    Preview().SetRate(kMaxScreensPerSecond);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Preview().ShownScreen() == 1; }, 1000));
}

TEST_F(SpinPreview, AStrokeShowsAtOnceOnTheScreenShownAndNotOnAnother)
{
    OpenPreview();
    // Paused on screen 0, which is also the editor's screen, so a change can come only from the
    // stroke.
    Preview().PlayButton().click();
    ASSERT_EQ(Preview().ShownScreen(), 0);
    const QImage before = Preview().Canvas().Frame();
    // A pencil dot on the outer rings of the editor's screen, the one the preview shows.
    Click(OnCanvas({View().Editor().Geometry().Centre().x, View().Editor().Geometry().OuterRadius() * 2 - 20}));
    const Pixels drawn = EditorPixels();
    // The first red LED's index gives its row and column, and the preview's spot for it must turn
    // red.
    const auto lit = std::find(drawn.begin(), drawn.end(), LedPalette[kPaletteRed]);
    ASSERT_NE(lit, drawn.end());
    const int led = static_cast<int>(lit - drawn.begin());
    EXPECT_EQ(SpotColour(PixelRow(led), PixelColumn(led)), qRgb(255, 0, 0));
    EXPECT_NE(Preview().Canvas().Frame(), before);

    // On another screen than the one shown, a stroke changes nothing in the preview.
    List().OnCommand(kCmdAddNew);
    ASSERT_EQ(Screens().m_nCur, 1);
    ASSERT_EQ(Preview().ShownScreen(), 0);
    const QImage shown = Preview().Canvas().Frame();
    Click(OnCanvas({200, 200}));
    EXPECT_EQ(Preview().Canvas().Frame(), shown);
}

TEST_F(SpinPreview, ItKeepsShowingTheSameScreenWhenScreensAreInsertedMovedOrDeleted)
{
    MakeScreens(4);
    OpenPreview();
    Preview().Step(1);  // screen 1, all in colour 2
    Screens().LeftButtonDown(40, 40);
    // The four screens s0 to s3 have colours 1 to 4, and s1 is shown. After the insert the list is
    // new, s0, s1, s2, s3, and the preview follows s1 to index 2.
    List().OnCommand(kCmdInsertNew);  // before screen 0: the shown one is now at 2
    EXPECT_EQ(Preview().ShownScreen(), 2);
    EXPECT_TRUE(Marked(2));
    EXPECT_EQ(SpotColour(0, 0), ScreenColour(1));
    // The press is offset by the list's scroll, so it lands on item 2, the shown one.
    Screens().LeftButtonDown(40, 2 * 96 + 40 - List().GetScrollPosition().y);
    List().OnCommand(kCmdMoveUp);
    EXPECT_EQ(Preview().ShownScreen(), 1);
    EXPECT_EQ(SpotColour(0, 0), ScreenColour(1));
    // After the move the list is new, s1, s0, s2, s3; deleting s1 leaves s0 at index 1, so the
    // preview shows ScreenColour(0) there.
    List().OnCommand(kCmdDeleteItem);  // the shown one: the screen after it takes its place
    EXPECT_EQ(Preview().ShownScreen(), 1);
    EXPECT_EQ(SpotColour(0, 0), ScreenColour(0));
    EXPECT_TRUE(Marked(1));
}

TEST_F(SpinPreview, TheDirectionNamesTheTurnAndLeavesEveryColumnInItsPlace)
{
    MakeScreens(1);
    Pixels colours(kScreenPixels, LedPalette[kPaletteBlack]);
    // A black screen with one red LED at row 0, column 10, so any turning or mirroring of the
    // picture would show up.
    colours[PixelNumber(0, 10)] = LedPalette[kPaletteRed];
    dialog->Document().SetCurrentScreenPixels(colours.data());
    OpenPreview();
    Preview().PlayButton().click();
    const QImage clockwise = Preview().Canvas().Frame();
    const QString clockwiseText = Preview().DirectionLabel().text();
    EXPECT_EQ(SpotColour(0, 10), qRgb(255, 0, 0));

    // Only the label changes: the frame stays identical, and column 255 - 10, where a mirrored
    // image would put the red LED, stays unlit.
    Control<QRadioButton>(kIdCounterClockwise).click();
    EXPECT_NE(Preview().DirectionLabel().text(), clockwiseText);
    EXPECT_EQ(Preview().Canvas().Frame(), clockwise) << "the fan shows the same picture either way it turns";
    EXPECT_NE(SpotColour(0, 255 - 10), qRgb(255, 0, 0)) << "not mirrored";
}

TEST_F(SpinPreview, ItsTextsFollowTheLanguage)
{
    OpenPreview();
    EXPECT_EQ(Preview().windowTitle(), QStringLiteral("Spin preview"));
    // Index 1 changes the open preview's texts at once, without reopening it.
    Control<QComboBox>(kIdLanguage).setCurrentIndex(1);
    EXPECT_EQ(Preview().windowTitle(), QStringLiteral("旋转预览"));
    EXPECT_EQ(Preview().PlayButton().text(), QStringLiteral("暂停")) << "it plays: the button pauses";
    EXPECT_TRUE(Preview().DirectionLabel().text().endsWith(QStringLiteral("风扇顺时针旋转")));
}

TEST_F(SpinPreview, TheDiscFollowsTheWindowsSize)
{
    OpenPreview();
    EXPECT_EQ(Preview().Canvas().size(), QSize(600, 600)) << "at first";
    // After the resize the wait lets the layout settle. The layout and the frame must match the
    // canvas, and the disc's diameter must be within 10 pixels of the canvas's shorter side.
    Preview().resize(420, 300);
    QTest::qWait(20);
    const QSize canvas = Preview().Canvas().size();
    EXPECT_EQ(Preview().Canvas().Layout().Size(), canvas);
    EXPECT_EQ(Preview().Canvas().Frame().size(), canvas);
    EXPECT_NEAR(Preview().Canvas().Layout().OuterRadius() * 2, std::min(canvas.width(), canvas.height()), 10);
}

} // namespace
