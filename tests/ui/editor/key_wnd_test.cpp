/*
 * Tests for CKeyWnd, a window of symbol keys laid out 16 to a row beside a vertical scroll bar.
 * Each test opens the window at a chosen client height and loads the keys. It then drives the
 * window with Qt mouse and leave events or with the bar's own actions. It checks which key is lit,
 * which character the KeyChar signal carries, the bar's range and the painted pixels. Key
 * positions come from kPitch, so the tests follow the image size and gap constants.
 */
#include "ui/editor/key_wnd.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The step from one key to the next, across or down; KeyCentre moves by it once per row and
// column.
constexpr int kPitch = CKeyWnd::kKeyImageSize + KeyGrid::kGap;
// A client area that holds all 16 keys of a row beside the bar.
constexpr int kClientWidth = 16 * kPitch + 2 * KeyGrid::kMargin + KeyGrid::kBarWidth;

class KeyWnd : public testing::Test {
protected:
    // A window whose client area, inside the 1-pixel border, is `clientHeight` pixels high.
    void Open(int clientHeight)
    {
        // The rectangle is 2 pixels wider and higher than the client area, one border pixel on
        // each edge, so the client area is exactly kClientWidth by clientHeight. LoadKeys is
        // called on the window Create has just made.
        wnd.Create(nullptr, QRect(0, 0, kClientWidth + 2, clientHeight + 2), 107);
        wnd.LoadKeys();
    }
    // The window point of a client point.
    QPoint At(int x, int y) const { return wnd.ClientRect().topLeft() + QPoint(x, y); }
    // The middle of the key in a shown row and column.
    QPoint KeyCentre(int row, int column) const { return At(2 + column * kPitch + 14, 2 + row * kPitch + 14); }
    // Grabs the window as it paints now, so pixel checks see the current highlight and scroll
    // position.
    QImage Shot() { return wnd.grab().toImage(); }

    CKeyWnd wnd;
};

} // namespace

TEST_F(KeyWnd, AllRowsFitWithTheBarDisabledAndTheLastRowBlankPastItsKey)
{
    Open(7 * kPitch);
    EXPECT_FALSE(wnd.ScrollBar().isEnabled());
    // The bar fills the full client height at the right edge, 20 pixels wide.
    EXPECT_EQ(wnd.ScrollBar().geometry(), QRect(At(kClientWidth - 20, 0), QSize(20, 7 * kPitch)));

    const QImage shot = Shot();
    const QRgb white = qRgb(255, 255, 255);
    // The last row's first column is painted, checked 12 pixels up and left of its centre, while
    // every later column's centre stays white.
    EXPECT_NE(shot.pixel(KeyCentre(6, 0) + QPoint(-12, -12)), white);
    for (int column = 1; column < 16; ++column)
        EXPECT_EQ(shot.pixel(KeyCentre(6, column)), white) << column;
    EXPECT_EQ(shot.pixel(At(1 + kPitch, 10)), white); // a gap
}

TEST_F(KeyWnd, ClickSendsTheKeysCharacterAndAGapSendsNothing)
{
    // At 60 pixels high, two rows show at a time, as the bar test below shows with page step 2.
    Open(60);
    QSignalSpy sent(&wnd, &CKeyWnd::KeyChar);
    // None of these points may hit a key: each click leaves no lit and no hot key.
    for (QPoint gap : {At(30, 10), At(31, 10), At(10, 30), At(10, 31), At(1, 10)}) {
        QTest::mouseClick(&wnd, Qt::LeftButton, Qt::NoModifier, gap);
        EXPECT_EQ(wnd.Feedback().LitKey(), -1);
        EXPECT_EQ(wnd.Feedback().HotKey(), -1);
    }
    EXPECT_EQ(sent.count(), 0);

    // Row 1, column 2 is key 18, because each row holds 16 keys.
    QTest::mouseClick(&wnd, Qt::LeftButton, Qt::NoModifier, KeyCentre(1, 2));
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.takeFirst().at(0).value<char16_t>(), u'\u2620');
}

TEST_F(KeyWnd, HoverHighlightsPressShowsTheNormalFaceAndReleaseElsewhereSendsThatKey)
{
    Open(60);
    QSignalSpy sent(&wnd, &CKeyWnd::KeyChar);
    const QImage normal = Shot();
    const QPoint face = KeyCentre(0, 3) + QPoint(-10, -10);

    // Hover alone lights key 3 and repaints its face away from the unlit shot.
    QTest::mouseMove(&wnd, KeyCentre(0, 3));
    EXPECT_EQ(wnd.Feedback().LitKey(), 3);
    EXPECT_NE(Shot().pixel(face), normal.pixel(face));

    // While the button is held, the pressed key's face shows its normal colours again.
    QTest::mousePress(&wnd, Qt::LeftButton, Qt::NoModifier, KeyCentre(0, 3));
    EXPECT_EQ(Shot().pixel(face), normal.pixel(face));

    // A move with the left button held onto row 1, column 0, which is key 16, the first key of the
    // second row.
    QMouseEvent drag(QEvent::MouseMove, KeyCentre(1, 0), wnd.mapToGlobal(KeyCentre(1, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&wnd, &drag);
    EXPECT_EQ(wnd.Feedback().LitKey(), 16);
    // Release over key 16 sends that key's character, not the character of key 3, where the press
    // began.
    QTest::mouseRelease(&wnd, Qt::LeftButton, Qt::NoModifier, KeyCentre(1, 0));
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.takeFirst().at(0).value<char16_t>(), SymbolKeys()[16]);

    // Leaving clears the lit key, and the picture matches the first shot pixel for pixel.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&wnd, &leave);
    EXPECT_EQ(wnd.Feedback().LitKey(), -1);
    EXPECT_EQ(Shot(), normal);
}

TEST_F(KeyWnd, BarPagesToTheLastFullPageAndAResizeScrollsBack)
{
    Open(60);
    QScrollBar& bar = wnd.ScrollBar();
    EXPECT_TRUE(bar.isEnabled());
    // Seven rows with two shown give a maximum of 7 - 2 = 5 and a page step of 2.
    EXPECT_EQ(bar.maximum(), 5);
    EXPECT_EQ(bar.pageStep(), 2);

    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(wnd.Grid().FirstRow(), 2);
    // Two more steps would reach 6 but stop at 5, so the last page shows rows 5 and 6.
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(wnd.Grid().FirstRow(), 5);
    EXPECT_EQ(bar.value(), 5);

    QSignalSpy sent(&wnd, &CKeyWnd::KeyChar);
    // Rows now count from the first shown row, so row 1 is the seventh row, whose only key is
    // column 0; the click on column 1 lands on blank space and sends nothing.
    QTest::mouseClick(&wnd, Qt::LeftButton, Qt::NoModifier, KeyCentre(1, 0));
    QTest::mouseClick(&wnd, Qt::LeftButton, Qt::NoModifier, KeyCentre(1, 1));
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.takeFirst().at(0).value<char16_t>(), u'\u266F');

    // One more pixel of height lays the grid out again, and both the first row and the bar go back
    // to 0.
    wnd.resize(wnd.width(), wnd.height() + 1);
    EXPECT_EQ(wnd.Grid().FirstRow(), 0);
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(KeyWnd, AQuickSecondClickTypesTheKeyAgain)
{
    Open(60);
    QSignalSpy sent(&wnd, &CKeyWnd::KeyChar);
    // A double-click counts as two clicks on key 4, and each click sends its character.
    QTest::mouseDClick(wnd.windowHandle(), Qt::LeftButton, Qt::NoModifier, KeyCentre(0, 4));
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent.at(1).at(0).value<char16_t>(), u'\u2604');
}
