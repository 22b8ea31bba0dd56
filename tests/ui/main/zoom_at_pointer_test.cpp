#include "ui/main/window_input_fixture.h"

#include "editor/disc_geometry.h"
#include "frame/palette.h"

#include <QApplication>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

class ZoomAtPointer : public WindowInput {
protected:
    // The ring and column position of the disc under a client point of the view.
    PolarPosition DiscUnder(QPoint client) { return PolarOfPoint(View().Editor().Geometry(), View().CanvasPoint(client)); }

    void CtrlWheel(QPoint client, int delta)
    {
        QWheelEvent event(client, View().viewport()->mapToGlobal(client), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View().viewport(), &event);
    }

    // Within one cell: less than a ring apart and less than a column round the disc.
    static void ExpectSameCell(PolarPosition a, PolarPosition b, int zoom)
    {
        EXPECT_LT(std::abs(a.ring - b.ring), 1.0) << "zoom " << zoom;
        const double columns = std::abs(a.column - b.column);
        EXPECT_LT(std::min(columns, kScreenColumns - columns), 1.0) << "zoom " << zoom;
    }
};

// From the smallest zoom, where the disc is far smaller than the view, to the largest and back,
// with the pointer at places all over the view and the disc.
TEST_F(ZoomAtPointer, CtrlWheelKeepsThePointedLedUnderThePointerAtEveryStep)
{
    const QSize view = View().viewport()->size();
    const QPoint pointers[] = {{200, 300}, {60, 70}, {view.width() - 40, view.height() - 30}, {view.width() / 2 + 90, 120}};
    for (const QPoint pointer : pointers) {
        SCOPED_TRACE(testing::Message() << "pointer " << pointer.x() << ", " << pointer.y());
        View().SetZoom(kMinZoom);
        const PolarPosition start = DiscUnder(pointer);
        PolarPosition previous = start;
        auto step = [&](int delta, int zoom) {
            CtrlWheel(pointer, delta);
            ASSERT_EQ(View().Zoom(), zoom);
            const PolarPosition now = DiscUnder(pointer);
            ExpectSameCell(now, previous, zoom);
            ExpectSameCell(now, start, zoom);
            previous = now;
        };
        for (int zoom = kMinZoom + 1; zoom <= kMaxZoom; ++zoom)
            step(120, zoom);
        for (int zoom = kMaxZoom - 1; zoom >= kMinZoom; --zoom)
            step(-120, zoom);
    }
}

// A canvas smaller than the view stands in its middle, with the view's grey all round it.
TEST_F(ZoomAtPointer, ASmallCanvasStandsInTheMiddleOfTheView)
{
    const QSize view = View().viewport()->size();
    for (const int zoom : {kMinZoom, 6}) {
        View().SetZoom(zoom);
        const int side = 70 * zoom;
        ASSERT_LT(side, std::min(view.width(), view.height()));
        const QPoint corner = View().ClientPoint({0, 0});
        EXPECT_EQ(corner, QPoint((view.width() - side) / 2, (view.height() - side) / 2)) << zoom;
        const QImage shown = View().viewport()->grab().toImage();
        EXPECT_EQ(shown.pixelColor(corner), QColor(3, 3, 3)) << "the canvas' corner, outside the disc";
        for (const QPoint beside : {corner - QPoint(1, 1), corner + QPoint(side, side)})
            EXPECT_EQ(shown.pixelColor(beside), QColor(210, 210, 215)) << zoom;
    }
}

// Zooming out at the pointer from the canvas' top-left part leaves room before the canvas; the
// bars reach it and the whole canvas, and once scrolled away the room is given up.
TEST_F(ZoomAtPointer, TheRoomBesideTheCanvasLastsUntilItIsScrolledAway)
{
    View().SetZoom(kMaxZoom);
    View().ScrollToPosition({0, 0});
    // The canvas pixel 500 under the pointer becomes 475 at zoom 19.
    CtrlWheel({500, 500}, -120);
    ASSERT_EQ(View().Zoom(), 19);
    EXPECT_EQ(View().ClientPoint({0, 0}), QPoint(25, 25));
    ASSERT_TRUE(View().Scroll().Horizontal().shown);
    EXPECT_EQ(View().Scroll().Horizontal().total, 1330 + 25);
    View().ScrollToPosition({1 << 20, 1 << 20});
    EXPECT_EQ(View().ClientPoint({1330, 0}).x(), View().viewport()->width());

    QScrollBar* bar = View().horizontalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(View().ClientPoint({0, 0}).x(), 25) << "the room is still shown";
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_LT(View().ClientPoint({0, 0}).x(), 0);
    EXPECT_EQ(View().Scroll().Horizontal().total, 1330);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(View().ClientPoint({0, 0}).x(), 0);
}

TEST_F(ZoomAtPointer, AFineWheelZoomsOnceItHasTurnedANotch)
{
    CtrlWheel({200, 300}, 60);
    EXPECT_EQ(View().Zoom(), 8);
    CtrlWheel({200, 300}, 60);
    EXPECT_EQ(View().Zoom(), 9);
}

TEST_F(ZoomAtPointer, TheZoomButtonsKeepTheMiddleOfTheView)
{
    View().SetZoom(12);
    View().ScrollToPosition({100, 150});
    const QPoint middle = View().ClientCentre();
    const PolarPosition before = DiscUnder(middle);
    QToolButton* zoomIn = dialog->MakeWnd().ToolBar().Button(kCmdZoomIn);
    Click(At(*zoomIn, zoomIn->rect().center()));
    ASSERT_EQ(View().Zoom(), 13);
    ExpectSameCell(DiscUnder(middle), before, 13);
    EXPECT_NE(View().GetScrollPosition(), (ScrollPoint{100, 150}));
}

} // namespace
