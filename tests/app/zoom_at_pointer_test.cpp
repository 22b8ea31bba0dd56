#include "window_input_fixture.h"

#include "editor/disc_geometry.h"

#include <QApplication>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace {

class ZoomAtPointer : public WindowInput {
protected:
    // The ring and column position of the disc under a client point of the view.
    PolarPosition DiscUnder(QPoint client)
    {
        const ScrollPoint scroll = View().GetScrollPosition();
        return PolarOfPoint(View().Editor().Geometry(), {client.x() + scroll.x, client.y() + scroll.y});
    }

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

TEST_F(ZoomAtPointer, CtrlWheelKeepsThePointedLedUnderThePointerAtEveryStep)
{
    // From zoom 11, the first at which the disc is larger than the view both ways, so that the view
    // can scroll to keep the point; on the ninth ring or so.
    View().SetZoom(11, true);
    ASSERT_TRUE(View().Scroll().Horizontal().shown && View().Scroll().Vertical().shown);
    const QPoint pointer(200, 300);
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
    for (int zoom = 12; zoom <= 20; ++zoom)
        step(120, zoom);
    for (int zoom = 19; zoom >= 11; --zoom)
        step(-120, zoom);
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
    View().SetZoom(12, true);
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
