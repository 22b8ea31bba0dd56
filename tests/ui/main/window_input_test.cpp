#include "ui/main/window_input_fixture.h"

#include "editor/cell_lookup.h"
#include "frame/palette.h"
#include "model/led_palette.h"

#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

TEST_F(WindowInput, AQuickSecondPencilClickOnANearbyCellDrawsThere)
{
    // Five pixels apart, close enough for a double-click, in two rings.
    const Point first{140, 280};
    const Point second{135, 280};
    Pixels expected(kScreenPixels, 0);
    auto paint = [&](Point point) {
        for (const CellIndex& cell : CellsAtPoint(View().Editor().Geometry(), point))
            expected[static_cast<std::size_t>(PixelNumber(cell.row, cell.column))] = app.m_editorSettings.DrawingColour();
    };
    paint(first);
    const Pixels firstOnly = expected;
    paint(second);
    ASSERT_NE(expected, firstOnly) << "the second point lies in other cells";

    Click(OnCanvas(first));
    QuickClick(OnCanvas(second));
    EXPECT_EQ(EditorPixels(), expected);
    EXPECT_EQ(dialog->Document().CurrentScreenColors(), expected);
    EXPECT_EQ(dialog->Document().UndoCount(), 2);
}

// The wheel between two quick clicks at one place puts another thumbnail under the second.
TEST_F(WindowInput, TwoQuickClicksOnTwoThumbnailsChooseEach)
{
    for (int i = 1; i < 21; ++i)
        List().OnCommand(kCmdAddNew);
    SetScreenByte(dialog->Document(), 2, 0, 0x07);  // the first LED of screen 3 white
    List().ScrollToPosition({0, 0});
    const QPoint place = At(*List().viewport(), QPoint(40, 50));

    Click(place);
    EXPECT_EQ(List().List().m_nCur, 0);
    QWheelEvent notch(QPointF(40, 50), List().viewport()->mapToGlobal(QPointF(40, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(List().viewport(), &notch);
    ASSERT_EQ(List().GetScrollPosition().y, 201);
    QuickClick(place);
    EXPECT_EQ(List().List().m_nCur, 2);
    EXPECT_EQ(List().Screens().m_nCurIndex, 2);
    EXPECT_EQ(View().Editor().Pixels()[0], LedPalette[kPaletteWhite]);
}

TEST_F(WindowInput, AQuickSecondClickOnAPaletteButtonCountsAgain)
{
    QToolButton* zoomIn = dialog->MakeWnd().ToolBar().Button(kCmdZoomIn);
    ASSERT_NE(zoomIn, nullptr);
    const QPoint at = At(*zoomIn, zoomIn->rect().center());
    Click(at);
    QuickClick(at);
    EXPECT_EQ(View().Zoom(), 10);
}

// A right click during a drag would open the context menu, which would take the drag's release
// and leave the stroke running: a line would follow the pointer with no button held, the pencil
// would paint along the pointer's way.
TEST_F(WindowInput, ARightClickDuringADragOpensNoMenuAndTheStrokeEndsWithItsRelease)
{
    const struct {
        int tool;
        Point held;  // where the drag is when the right button goes down
    } cases[] = {
        {kCmdToolLine, {300, 120}},
        {kCmdToolPencil, {565, 280}},  // beside the canvas, where the pencil's right button has the menu
    };
    for (const auto& c : cases) {
        dialog->MakeWnd().OnCommand(c.tool);
        QTest::mousePress(Window(), Qt::LeftButton, {}, OnCanvas({140, 280}));
        QTest::mouseMove(Window(), OnCanvas({200, 250}));
        QTest::mouseMove(Window(), OnCanvas(c.held));
        const Pixels dragged = EditorPixels();
        ASSERT_NE(dragged, Pixels(kScreenPixels, 0)) << c.tool;

        // The left button goes up a moment after the right one went down: to the menu, if any.
        bool menuShown = false;
        QTimer::singleShot(50, [&] {
            QWidget* menu = QApplication::activePopupWidget();
            menuShown = menu != nullptr;
            QTest::mouseRelease(Window(), Qt::LeftButton, {}, OnCanvas(c.held));
            if (menu)
                menu->close();
        });
        QTest::mousePress(Window(), Qt::RightButton, {}, OnCanvas(c.held));
        QTest::qWait(100);
        QTest::mouseRelease(Window(), Qt::RightButton, {}, OnCanvas(c.held));
        EXPECT_FALSE(menuShown) << c.tool;

        QTest::mouseMove(Window(), OnCanvas({280, 450}));
        QTest::mouseMove(Window(), OnCanvas({400, 300}));
        EXPECT_EQ(EditorPixels(), dragged) << c.tool;
        EXPECT_EQ(dialog->Document().CurrentScreenColors(), dragged) << c.tool;
        View().OnCommand(kCmdEditClearAll);
    }
}

// One notch of the wheel over a view's bar goes as far as over the view itself, and with Ctrl held
// nowhere, as the scrolling base's rule says, not as far as the bar itself would go.
TEST_F(WindowInput, TheWheelOverEitherViewsBarFollowsTheScrollingRule)
{
    for (int i = 1; i < 7; ++i)
        List().OnCommand(kCmdAddNew);
    List().ScrollToPosition({0, 0});
    View().SetZoom(20);
    const struct {
        CScrollWnd* view;
        int notch;  // ten lines, at most a page
    } cases[] = {
        {&List(), 67},  // 7 screens: 672 pixels, a page of 67
        {&View(), 10},  // zoom 20: a line of 1 pixel
    };
    for (const auto& c : cases) {
        QScrollBar* bar = c.view->verticalScrollBar();
        ASSERT_TRUE(c.view->Scroll().Vertical().shown);
        auto wheel = [&](Qt::KeyboardModifiers modifiers) {
            const QPointF at(bar->width() / 2, bar->height() / 2);
            QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &event);
        };
        wheel(Qt::NoModifier);
        EXPECT_EQ(c.view->GetScrollPosition().y, c.notch);
        EXPECT_EQ(bar->value(), c.notch);
        wheel(Qt::ControlModifier);
        wheel(Qt::ShiftModifier);
        EXPECT_EQ(c.view->GetScrollPosition().y, c.notch);
        EXPECT_EQ(bar->value(), c.notch);
    }
}

} // namespace
