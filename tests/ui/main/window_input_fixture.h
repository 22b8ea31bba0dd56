#pragma once

#include "ui/main/main_window_fixture.h"

#include "model/led_palette.h"

#include <QTest>
#include <QWindow>

#include <vector>

using Pixels = std::vector<COLORREF>;

// The main window driven as the window system drives it: the mouse goes to its window, so that Qt
// makes a double-click of a quick second press and a popup takes the mouse as it does for a user.
class WindowInput : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        app.m_editorSettings.SetDrawingColour(LedPalette[kPaletteRed]);
        Open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QWindow* Window() { return dialog->windowHandle(); }
    CEditCBmpView& View() { return dialog->MakeWnd().View(); }
    CListCBmpView& List() { return dialog->ListView(); }
    // The window's point of a point of one of its widgets.
    QPoint At(QWidget& widget, QPoint point) { return widget.mapTo(dialog.get(), point); }
    QPoint OnCanvas(Point canvas) { return At(*View().viewport(), View().ClientPoint(canvas)); }
    Pixels EditorPixels() { return {View().Editor().Pixels().begin(), View().Editor().Pixels().end()}; }

    void Click(QPoint at) { QTest::mouseClick(Window(), Qt::LeftButton, {}, at); }
    // A click right after the one before, within the double-click time (the test clock otherwise
    // keeps clicks that far apart).
    void QuickClick(QPoint at)
    {
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        Click(at);
    }
};
