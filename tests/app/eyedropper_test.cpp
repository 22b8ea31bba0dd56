/*
 * Tests Alt and a click on the canvas as a colour picker. The first test paints one green and one
 * blue LED. Then, for four drawing tools, Alt with the left button must take the foreground colour
 * and press its palette button. Alt with the right button must take the background colour without
 * a popup menu. Neither click may draw or add an undo step. The second test shows that the select
 * tool ignores Alt.
 */
#include "window_input_fixture.h"

#include "frame/palette.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

namespace {

class Eyedropper : public WindowInput {
protected:
    // Pressed reports whether the palette button of `command` in the toolbar is checked.
    bool Pressed(int command) { return dialog->MakeWnd().ToolBar().Button(command)->isChecked(); }
    void AltClick(Qt::MouseButton button, Point at) { QTest::mouseClick(Window(), button, Qt::AltModifier, OnCanvas(at)); }
    int Undos() { return List().List().UndoCount(); }
};

TEST_F(Eyedropper, AltClickTakesTheLedsColourWithoutDrawing)
{
    const Point green{140, 280};
    const Point blue{400, 280};
    dialog->MakeWnd().OnCommand(kCmdColourGreen);
    Click(OnCanvas(green));
    dialog->MakeWnd().OnCommand(kCmdColourBlue);
    Click(OnCanvas(blue));
    dialog->MakeWnd().OnCommand(kCmdColourRed);
    // Pixels and undo count are taken before the loop, so each tool's Alt-clicks are held to them.
    const Pixels drawn = EditorPixels();
    const int undos = Undos();

    for (const int tool : {kCmdToolPencil, kCmdToolLine, kCmdToolFill, kCmdToolRing}) {
        dialog->MakeWnd().OnCommand(tool);
        // Red is picked again on each round, so the left Alt-click always has a colour to change.
        dialog->MakeWnd().OnCommand(kCmdColourRed);
        AltClick(Qt::LeftButton, green);
        EXPECT_EQ(g_crCurColor, LedPalette[2]) << tool;
        EXPECT_TRUE(Pressed(kCmdColourGreen)) << tool;
        EXPECT_FALSE(Pressed(kCmdColourRed)) << tool;

        // The right button takes the background colour, and opens no menu.
        bool menuShown = false;
        // The timer fires while the right click is being handled and closes any popup menu it
        // finds. A menu would then be open when it fires, so the flag records it.
        QTimer::singleShot(50, [&] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                menuShown = true;
                menu->close();
            }
        });
        AltClick(Qt::RightButton, blue);
        // The wait lets the 50 ms timer run before the flag is read.
        QTest::qWait(100);
        EXPECT_FALSE(menuShown) << tool;
        EXPECT_EQ(g_crBkColor, LedPalette[4]) << tool;
        EXPECT_EQ(EditorPixels(), drawn) << tool;
        EXPECT_EQ(Undos(), undos) << tool;
        // The background goes back to black, so the next tool's right Alt-click again has blue to
        // take.
        dialog->MakeWnd().OnCommand(kCmdBackBlack);
    }
}

// With the select tool, Alt and a click selects as without Alt.
TEST_F(Eyedropper, TakesNothingWithTheSelectTool)
{
    dialog->MakeWnd().OnCommand(kCmdToolSelect);
    AltClick(Qt::LeftButton, {140, 280});
    // The foreground stays at the palette's red, the colour the click would otherwise have
    // replaced.
    EXPECT_EQ(g_crCurColor, LedPalette[kPaletteRed]);
}

} // namespace
