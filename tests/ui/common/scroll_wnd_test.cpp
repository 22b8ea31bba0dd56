/*
 * Tests CScrollWnd through MarkerView, a subclass whose 100 × 700 content has one red pixel to
 * find. The fixture turns off the frame and creates the window 200 × 300, which calls
 * OnInitialUpdate and so SetScrollSizes. The tests then read the Qt scroll bars, the window's own
 * scroll position and grabbed viewport pixels, and drive scrolling through ScrollToPosition, bar
 * actions, wheel events and resizes.
 */
#include "ui/common/scroll_wnd.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Content 100 × 700 of blue with one red pixel at (5, 350).
class MarkerView : public CScrollWnd {
public:
    int initialUpdates = 0;

protected:
    void OnInitialUpdate() override
    {
        ++initialUpdates;
        // Content 100 × 700 with a line step of 1 pixel in each direction; the steps seen below
        // (70 a page, 1 a line, 10 lines a wheel notch) all come from these sizes.
        SetScrollSizes({100, 700}, {1, 1});
    }
    void OnDraw(QPainter& painter) override
    {
        painter.fillRect(0, 0, 100, 700, Qt::blue);
        painter.fillRect(5, 350, 1, 1, Qt::red);
    }
};

QRgb ClientPixel(CScrollWnd& view, int x, int y)
{
    // Grabs only the viewport, so coordinates are client coordinates without the bar.
    return view.viewport()->grab().toImage().pixel(x, y);
}

void Wheel(CScrollWnd& view, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

class ScrollWnd : public testing::Test {
protected:
    void SetUp() override
    {
        view.setFrameShape(QFrame::NoFrame);
        // Without a frame the viewport is the full 300 pixels tall, which makes the vertical
        // maximum 700 − 300 = 400.
        view.Create(nullptr, QRect(0, 0, 200, 300), 106);
    }
    MarkerView view;
};

TEST_F(ScrollWnd, SizesSetBeforeCreationOnlyWaitForTheWindow)
{
    MarkerView early;
    early.SetScrollSizes({100, 700}, {1, 1});
    // Before Create, the sizes are only stored: the bar stays off and is not shown.
    EXPECT_EQ(early.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(early.Scroll().Vertical().shown);

    EXPECT_EQ(view.initialUpdates, 1);
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The maximum is content height minus viewport height: 700 − 300 = 400.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 400);
    EXPECT_EQ(view.verticalScrollBar()->pageStep(), 300);
    EXPECT_EQ(view.viewport()->height(), 300);
}

TEST_F(ScrollWnd, DrawsInContentCoordinatesShiftedByThePosition)
{
    EXPECT_EQ(ClientPixel(view, 5, 299), qRgb(0, 0, 255));
    view.ScrollToPosition({0, 300});
    EXPECT_EQ(view.verticalScrollBar()->value(), 300);
    EXPECT_EQ(ClientPixel(view, 5, 50), qRgb(255, 0, 0));
    // Column 150 lies past the content's width of 100, so it shows white rather than content.
    EXPECT_EQ(ClientPixel(view, 150, 50), qRgb(255, 255, 255));
}

TEST_F(ScrollWnd, BarRequestsUseTheWindowsOwnSteps)
{
    // The bar's own pageStep is 300, yet a page request moves 70: the window handles the request
    // with its own step.
    view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(view.GetScrollPosition().y, 70);
    EXPECT_EQ(view.verticalScrollBar()->value(), 70);
    view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(view.GetScrollPosition().y, 400);
    view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(view.GetScrollPosition().y, 399);
}

TEST_F(ScrollWnd, WheelScrollsTenLinesUnlessShiftOrCtrlIsHeld)
{
    Wheel(view, -120);
    // One notch down (−120) scrolls 10 lines of 1 pixel each, giving 10.
    EXPECT_EQ(view.GetScrollPosition().y, 10);
    Wheel(view, -120, Qt::ControlModifier);
    Wheel(view, -120, Qt::ShiftModifier);
    EXPECT_EQ(view.GetScrollPosition().y, 10);
}

TEST_F(ScrollWnd, GrowingTheWindowOverTheContentHidesTheBarAndResetsThePosition)
{
    view.ScrollToPosition({0, 400});
    view.resize(200, 600);
    // At 600 pixels high the maximum drops to 700 − 600 = 100, so the position of 400 is clamped
    // to 100.
    EXPECT_EQ(view.GetScrollPosition().y, 100);
    view.resize(200, 800);
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // At 800 pixels the 700-pixel content fits, so the bar is turned off and the position returns
    // to 0.
    EXPECT_EQ(view.GetScrollPosition().y, 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

} // namespace
