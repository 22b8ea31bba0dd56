/*
 * Checks that Ctrl or Alt with a click picks a colour from the canvas instead of drawing. The
 * helpers click through Window() at canvas points, and read the toolbar's checked buttons and the
 * document's undo count. A pick changes the settings' colour and the pressed colour button. A pick
 * also leaves the pixels and the undo count as they were, which tells it apart from a stroke.
 */
#include "ui/main/window_input_fixture.h"

#include "frame/palette.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

namespace {

class Eyedropper : public WindowInput {
protected:
    bool Pressed(int command) { return dialog->MakeWnd().ToolBar().Button(command)->isChecked(); }
    void PickClick(Qt::MouseButton button, Qt::KeyboardModifier key, Point at)
    {
        QTest::mouseClick(Window(), button, key, OnCanvas(at));
    }
    int Undos() { return dialog->Document().UndoCount(); }
};

// Alt and a click, and Ctrl and a click where the window manager keeps Alt for itself.
TEST_F(Eyedropper, CtrlOrAltClickTakesTheLedsColourWithoutDrawing)
{
    // One LED is painted green and one blue, then red is chosen, so a pick shows as a change away
    // from red.
    const Point green{140, 280};
    const Point blue{400, 280};
    dialog->MakeWnd().OnCommand(kCmdColourGreen);
    Click(OnCanvas(green));
    dialog->MakeWnd().OnCommand(kCmdColourBlue);
    Click(OnCanvas(blue));
    dialog->MakeWnd().OnCommand(kCmdColourRed);
    const Pixels drawn = EditorPixels();
    const int undos = Undos();

    for (const Qt::KeyboardModifier key : {Qt::AltModifier, Qt::ControlModifier}) {
        for (const int tool : {kCmdToolPencil, kCmdToolLine, kCmdToolFill, kCmdToolRing}) {
            SCOPED_TRACE(testing::Message() << "modifier " << key << ", tool " << tool);
            dialog->MakeWnd().OnCommand(tool);
            dialog->MakeWnd().OnCommand(kCmdColourRed);
            // Every tool in the list is tried, so the pick must take precedence over what each
            // tool does with a plain click.
            PickClick(Qt::LeftButton, key, green);
            // The picked colour is the one painted at the green point, and the green button is
            // pressed in place of red.
            EXPECT_EQ(app.m_editorSettings.DrawingColour(), LedPalette[2]);
            EXPECT_TRUE(Pressed(kCmdColourGreen));
            EXPECT_FALSE(Pressed(kCmdColourRed));

            // The right button takes the background colour, and opens no menu.
            bool menuShown = false;
            // If the right click had opened a context menu, it would be the active popup when this
            // fires. It is recorded and closed so the test cannot hang.
            QTimer::singleShot(50, [&] {
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    menuShown = true;
                    menu->close();
                }
            });
            PickClick(Qt::RightButton, key, blue);
            QTest::qWait(100);
            EXPECT_FALSE(menuShown);
            EXPECT_EQ(app.m_editorSettings.BackgroundColour(), LedPalette[4]);
            EXPECT_EQ(EditorPixels(), drawn);
            EXPECT_EQ(Undos(), undos);
            // Resetting the background to black makes the next round's right-click pick a visible
            // change again.
            dialog->MakeWnd().OnCommand(kCmdBackBlack);
        }
    }
}

// With the select tool, Ctrl or Alt and a click selects as a click does.
TEST_F(Eyedropper, TakesNothingWithTheSelectTool)
{
    dialog->MakeWnd().OnCommand(kCmdToolSelect);
    for (const Qt::KeyboardModifier key : {Qt::AltModifier, Qt::ControlModifier}) {
        PickClick(Qt::LeftButton, key, {140, 280});
        EXPECT_EQ(app.m_editorSettings.DrawingColour(), LedPalette[kPaletteRed]);
    }
}

} // namespace
