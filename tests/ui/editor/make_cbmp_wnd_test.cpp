/*
 * Tests for CMakeCBmpWnd, the editor frame that holds a tool bar, the editing view and a status
 * line, all working from the app's EditorSettings. The fixture sets the drawing colour to red and
 * the background to black, then shows the frame. The tests click tool bar buttons or call
 * OnCommand and SetTool, and some change the settings directly. They then check which buttons are
 * checked or enabled, the zoom and scroll extent, the editor's pixels and the layout. A last test
 * checks when the frame creates its text dialog child.
 */
#include "ui/editor/make_cbmp_wnd.h"

#include "app/vanecraft_app.h"
#include "editor/disc_geometry.h"
#include "editor/edit_tool.h"
#include "frame/palette.h"
#include "model/led_palette.h"

#include <QDialog>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MakeCBmpWnd : public testing::Test {
protected:
    void SetUp() override
    {
        // The colours are set before the first test step, and the start-up test expects red and
        // black to show pressed.
        app.m_editorSettings.SetDrawingColour(LedPalette[kPaletteRed]);
        app.m_editorSettings.SetBackgroundColour(LedPalette[kPaletteBlack]);
        frame.resize(630, 580);
        frame.show();
    }

    QToolButton& Button(int command)
    {
        // Records a failure naming the command when the tool bar has no button for it.
        QToolButton* button = frame.ToolBar().Button(command);
        EXPECT_NE(button, nullptr) << command;
        return *button;
    }
    // The commands whose buttons show pressed, of those given.
    std::vector<int> Pressed(std::initializer_list<int> commands)
    {
        // Keeps the order of the commands given, so a result compares directly with a vector in
        // that order.
        std::vector<int> pressed;
        for (int command : commands)
            if (Button(command).isChecked())
                pressed.push_back(command);
        return pressed;
    }

    CVanecraftApp app;
    // Declared after app because it is built from app's settings; members are constructed in
    // declaration order.
    CMakeCBmpWnd frame{app.m_editorSettings};
};

// The fourteen tool buttons; in these tests exactly one of them shows pressed at any time.
constexpr std::initializer_list<int> kToolButtons = {
    kCmdToolArrow, kCmdToolSelect,   kCmdToolPencil,      kCmdToolLine,   kCmdToolRectangle,
    kCmdToolFilledRectangle, kCmdToolEllipse, kCmdToolFilledEllipse, kCmdToolFill, kCmdToolRadialLine,
    kCmdToolRing,  kCmdToolSector,   kCmdToolRotateRings, kCmdToolText,
};

TEST_F(MakeCBmpWnd, StartsWithThePencilAndOpaquePaste)
{
    EXPECT_EQ(frame.Settings().Tool(), kToolPencil);
    EXPECT_EQ(frame.Settings().PasteMode(), kPasteOpaque);
    EXPECT_EQ(Pressed(kToolButtons), std::vector<int>{kCmdToolPencil});
    EXPECT_TRUE(Button(kCmdPasteOpaque).isChecked());
    // Opaque paste shows pressed but disabled: with the pencil, the paste-mode buttons are off.
    EXPECT_FALSE(Button(kCmdPasteOpaque).isEnabled());
    EXPECT_TRUE(Button(kCmdBackRed).isEnabled());
    // Of the colour buttons checked, only the drawing colour red and the background black show
    // pressed.
    EXPECT_EQ(Pressed({kCmdColourRed, kCmdColourBlack, kCmdBackRed, kCmdBackBlack}),
              (std::vector<int>{kCmdColourRed, kCmdBackBlack}));
    EXPECT_TRUE(Button(kCmdToolText).isEnabled());
}

TEST_F(MakeCBmpWnd, EachToolButtonPressesItselfAndSetsWhatGoesWithIt)
{
    // Each row holds the button to click, the tool it must set, and whether the paste-mode and
    // background buttons are enabled with that tool. Only Select enables paste modes, and only
    // Select and Pencil enable backgrounds. Drawing colours stay enabled for every tool.
    const struct {
        int command;
        int tool;
        bool pasteModes;
        bool backgrounds;
    } cases[] = {
        {kCmdToolArrow, kToolArrow, false, false},
        {kCmdToolSelect, kToolSelect, true, true},
        {kCmdToolLine, kToolLine, false, false},
        {kCmdToolRectangle, kToolRectangle, false, false},
        {kCmdToolFilledRectangle, kToolFilledRectangle, false, false},
        {kCmdToolEllipse, kToolEllipse, false, false},
        {kCmdToolFilledEllipse, kToolFilledEllipse, false, false},
        {kCmdToolFill, kToolFill, false, false},
        {kCmdToolRadialLine, kToolRadialLine, false, false},
        {kCmdToolRing, kToolRing, false, false},
        {kCmdToolSector, kToolSector, false, false},
        {kCmdToolRotateRings, kToolRotateRings, false, false},
        {kCmdToolPencil, kToolPencil, false, true},
    };
    for (const auto& c : cases) {
        Button(c.command).click();
        EXPECT_EQ(frame.Settings().Tool(), c.tool) << c.command;
        EXPECT_EQ(Pressed(kToolButtons), std::vector<int>{c.command});
        EXPECT_EQ(Button(kCmdPasteOpaque).isEnabled(), c.pasteModes) << c.command;
        EXPECT_EQ(Button(kCmdPasteTransparent).isEnabled(), c.pasteModes) << c.command;
        for (int background : {kCmdBackBlack, kCmdBackCyan, kCmdBackWhite})
            EXPECT_EQ(Button(background).isEnabled(), c.backgrounds) << c.command << " " << background;
        EXPECT_TRUE(Button(kCmdColourGreen).isEnabled());
    }
}

TEST_F(MakeCBmpWnd, ClickingTheCurrentToolKeepsItPressed)
{
    Button(kCmdToolPencil).click();
    Button(kCmdToolFill).click();
    // A second click on the pressed tool must not uncheck it, as a plain checkable button would.
    Button(kCmdToolFill).click();
    EXPECT_EQ(Pressed(kToolButtons), std::vector<int>{kCmdToolFill});
}

TEST_F(MakeCBmpWnd, EndingThePendingOperationKeepsTheTool)
{
    Button(kCmdToolRing).click();
    // SetTool(-1) ends the pending operation without choosing a tool, so the ring stays chosen and
    // pressed.
    frame.SetTool(-1);
    EXPECT_EQ(frame.Settings().Tool(), kToolRing);
    EXPECT_EQ(Pressed(kToolButtons), std::vector<int>{kCmdToolRing});
}

TEST_F(MakeCBmpWnd, ColoursChangeAtOnceAndShowPressedAtTheNextRefresh)
{
    Button(kCmdColourCyan).click();
    // Select is chosen between the colour clicks so that the background buttons are enabled when
    // Yellow is clicked.
    Button(kCmdToolSelect).click();
    Button(kCmdBackYellow).click();
    EXPECT_EQ(app.m_editorSettings.DrawingColour(), LedPalette[6]);
    EXPECT_EQ(app.m_editorSettings.BackgroundColour(), LedPalette[3]);
    // The settings changed at once; the pressed states are checked only after UpdateToolBar.
    frame.UpdateToolBar();
    EXPECT_EQ(Pressed({kCmdColourRed, kCmdColourCyan, kCmdBackBlack, kCmdBackYellow}),
              (std::vector<int>{kCmdColourCyan, kCmdBackYellow}));
}

TEST_F(MakeCBmpWnd, PasteModeChangesOnlyWithTheSelectTool)
{
    // Sent as a command because the button is disabled with the pencil; the mode must stay opaque.
    frame.OnCommand(kCmdPasteTransparent);
    EXPECT_EQ(frame.Settings().PasteMode(), kPasteOpaque) << "the pencil has no paste mode";
    Button(kCmdToolSelect).click();
    Button(kCmdPasteTransparent).click();
    EXPECT_EQ(frame.Settings().PasteMode(), kPasteTransparent);
    EXPECT_EQ(Pressed({kCmdPasteOpaque, kCmdPasteTransparent}), std::vector<int>{kCmdPasteTransparent});
}

TEST_F(MakeCBmpWnd, ZoomCommandsStayWithinTheLimits)
{
    CEditCBmpView& view = frame.View();
    // Every later step counts from kDefaultZoom, so the test stops if the view starts elsewhere.
    ASSERT_EQ(view.Zoom(), kDefaultZoom);
    Button(kCmdZoomIn).click();
    EXPECT_EQ(view.Zoom(), kDefaultZoom + 1);
    // Setting the limit directly, then clicking Zoom In, checks the upper clamp. The scroll extent
    // is 70 times the zoom in each direction.
    view.SetZoom(kMaxZoom);
    Button(kCmdZoomIn).click();
    EXPECT_EQ(view.Zoom(), kMaxZoom);
    EXPECT_EQ(view.Scroll().TotalSize(), (ScrollExtent{70 * kMaxZoom, 70 * kMaxZoom}));
    Button(kCmdZoomStandard).click();
    EXPECT_EQ(view.Zoom(), kDefaultZoom);
    Button(kCmdZoomOut).click();
    EXPECT_EQ(view.Zoom(), kDefaultZoom - 1);
    view.SetZoom(kMinZoom);
    Button(kCmdZoomOut).click();
    EXPECT_EQ(view.Zoom(), kMinZoom);
    // At the lowest zoom, neither scroll bar shows.
    EXPECT_FALSE(view.Scroll().Horizontal().shown || view.Scroll().Vertical().shown) << "the disc fits the view";
}

TEST_F(MakeCBmpWnd, CommandsSentToTheFrameReachTheEditorFirst)
{
    app.m_editorSettings.SetBackgroundColour(LedPalette[4]);
    // The frame passes Clear All to the editor, which fills every pixel with the background just
    // set.
    frame.OnCommand(kCmdEditClearAll);
    const auto pixels = frame.View().Editor().Pixels();
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](COLORREF c) { return c == LedPalette[4]; }));
}

// Whoever changes the settings (the eyedropper, the input line's colour menu, a key), the palette,
// the status line and the editor show it at once, without a refresh of their own.
TEST_F(MakeCBmpWnd, PaletteStatusLineAndEditorFollowTheSettings)
{
    EditorSettings& settings = app.m_editorSettings;
    // Changes go straight to the settings, not through the frame. Each view must show them with no
    // UpdateToolBar call, unlike the colour test above.
    settings.SetDrawingColour(LedPalette[5]);
    settings.SetBackgroundColour(LedPalette[7]);
    settings.SetTool(kToolSelect);
    settings.SetPasteMode(kPasteTransparent);
    EXPECT_EQ(Pressed({kCmdColourRed, kCmdColourMagenta, kCmdBackBlack, kCmdBackWhite}),
              (std::vector<int>{kCmdColourMagenta, kCmdBackWhite}));
    EXPECT_EQ(Pressed(kToolButtons), std::vector<int>{kCmdToolSelect});
    EXPECT_EQ(Pressed({kCmdPasteOpaque, kCmdPasteTransparent}), std::vector<int>{kCmdPasteTransparent});
    EXPECT_TRUE(Button(kCmdPasteTransparent).isEnabled());
    EXPECT_EQ(frame.StatusLine().DrawingSwatch(), LedPalette[5]);
    EXPECT_EQ(frame.StatusLine().BackgroundSwatch(), LedPalette[7]);

    // The zoom reaches the view, its extent (70 × 12 = 840 each way) and the status line's text.
    settings.SetZoom(12);
    EXPECT_EQ(frame.View().Zoom(), 12);
    EXPECT_EQ(frame.View().Scroll().TotalSize(), (ScrollExtent{70 * 12, 70 * 12}));
    EXPECT_TRUE(frame.StatusLine().ZoomText().endsWith(QStringLiteral(" 12"))) << frame.StatusLine().ZoomText().toStdString();
}

TEST_F(MakeCBmpWnd, PaletteAndEditorShareTheFrame)
{
    const QRect client = frame.contentsRect();
    // The tool bar is a 56-pixel column down the whole left side of the contents rect.
    EXPECT_EQ(frame.ToolBar().geometry(), QRect(client.left(), client.top(), 56, client.height()));
    QWidget* host = frame.View().parentWidget();
    // The status line takes the bottom of the editor's side.
    const int editorHeight = client.height() - CStatusLine::kHeight;
    EXPECT_EQ(host->geometry(), QRect(client.left() + 56, client.top(), client.width() - 56, editorHeight));
    EXPECT_EQ(frame.StatusLine().geometry(),
              QRect(client.left() + 56, client.top() + editorHeight, client.width() - 56, CStatusLine::kHeight));
    // The view starts at its host's origin and is 2 pixels wider and higher than the host.
    EXPECT_EQ(frame.View().geometry(), QRect(0, 0, host->width() + 2, host->height() + 2));
}

} // namespace

namespace {

// The text dialog, whose fonts the window's first picture does not need, is made only once the
// frame has painted, and at once when the text tool is chosen before that.
TEST(MakeCBmpWndTextDialog, IsMadeAfterTheFirstPaintOrAtTheTextToolBeforeIt)
{
    // No fixture here. The first frame lives in a block, so the second frame starts unpainted with
    // the same app.
    CVanecraftApp app;
    {
        CMakeCBmpWnd frame{app.m_editorSettings};
        // Before the first show, the frame has no dialog child.
        EXPECT_TRUE(frame.findChildren<QDialog*>().isEmpty());
        frame.resize(630, 580);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // QTRY_COMPARE keeps processing events until the dialog appears, since it is made after
        // the paint, not within show().
        QTRY_COMPARE(frame.findChildren<QDialog*>().size(), 1);
    }
    CMakeCBmpWnd frame{app.m_editorSettings};
    // Choosing the text tool before any paint makes the dialog at once, with no show.
    frame.SetTool(kToolText);
    EXPECT_EQ(frame.findChildren<QDialog*>().size(), 1);
    frame.SetTool(kToolPencil);
}

} // namespace
