/*
 * Tests the text tool of CMakeCBmpWnd through FakeTextDialog, a TextDialogLink that counts the
 * frame's calls. On Type it stores a picture and sends kCmdTextReady to the frame. The fixture
 * connects the frame to a Project and a ScreenList, so each typed picture ends up in the LEDs of
 * the project's current screen, read back with ListLed. The tests cover undo steps, showing and
 * placing the dialog, opaque, transparent and square text, composing again on colour commands, and
 * a change of screen.
 */
#include "app/vanecraft_app.h"
#include "editor/edit_tool.h"
#include "frame/palette.h"
#include "frame/text_dialog_link.h"
#include "model/led_palette.h"
#include "model/screen_list.h"
#include "model/text_mode.h"
#include "platform/surface.h"
#include "ui/editor/make_cbmp_wnd.h"

#include "editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The text dialog as the frame sees it. "Typing" composes a picture and sends the dialog's command
// to the frame, as the dialog does.
class FakeTextDialog : public TextDialogLink {
public:
    // The frame is held by reference; SetUp then hands ownership of this object to that same
    // frame.
    explicit FakeTextDialog(CMakeCBmpWnd& frame) : m_frame(frame) {}

    bool IsShown() const override { return shown; }
    void Show(bool show) override { shown = show; }
    void MoveTo(Point screenPoint) override { moves.push_back(screenPoint); }
    void FocusInput() override { ++focuses; }
    void RefreshText() override
    {
        ++refreshes;
        // With text typed, a refresh types it again, and the frame gets kCmdTextReady once more.
        // The text is resent unchanged if the drawing colour is still the one it was typed in,
        // recoloured otherwise.
        if (hasText)
            Type(lastColour == m_frame.Settings().DrawingColour() ? picture : Recoloured());
    }
    void LoadLabels() override { ++labelLoads; }
    const Surface& TextPicture() const override { return picture; }

    // Composes `typed` as the text picture and hands it to the editor.
    void Type(const Surface& typed)
    {
        // The picture and colour are stored before the command, so any TextPicture call made while
        // the frame handles it sees the new picture.
        picture = typed;
        hasText = true;
        lastColour = m_frame.Settings().DrawingColour();
        m_frame.OnCommand(kCmdTextReady);
    }

    bool shown = false;
    bool hasText = false;
    std::vector<Point> moves;
    int focuses = 0;
    int refreshes = 0;
    int labelLoads = 0;
    // 256 by 128 pixels on black, the same size as every picture the tests type.
    Surface picture{256, 128, kBlack};

private:
    // The picture with its text pixels in the current drawing colour.
    Surface Recoloured() const
    {
        // Every pixel not equal to the current background takes the drawing colour; a red dot on
        // black becomes blue once blue is the drawing colour.
        Surface recoloured = picture;
        for (COLORREF& pixel : recoloured.Pixels())
            if (pixel != m_frame.Settings().BackgroundColour())
                pixel = m_frame.Settings().DrawingColour();
        return recoloured;
    }

    CMakeCBmpWnd& m_frame;
    // The drawing colour at the last Type, compared against in RefreshText.
    COLORREF lastColour = kBlack;
};

class TextTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.m_editorSettings.SetDrawingColour(kRed);
        app.m_editorSettings.SetBackgroundColour(kBlack);
        // Strip mode by default; one test switches to square.
        app.m_editorSettings.SetTextMode(kTextStrip);
        auto owned = std::make_unique<FakeTextDialog>(frame);
        // A raw pointer keeps the counters readable after the frame takes ownership.
        dialog = owned.get();
        frame.SetTextDialog(std::move(owned));
        // The list is initialised and the project attached before any test sends a command to the
        // frame.
        list.OnInitialUpdate();
        frame.SetProject(&project);
        // Resized but not shown; tests that need a screen position show it themselves.
        frame.resize(630, 580);
    }

    // A text picture on black with one pixel of the drawing colour.
    Surface PictureWithDot(int x, int y)
    {
        Surface picture(256, 128, kBlack);
        picture.SetPixel(x, y, app.m_editorSettings.DrawingColour());
        return picture;
    }

    COLORREF ListLed(int row, int column) const
    {
        // LEDs are stored row by row, kScreenColumns per row; row 3, column 5 is index 3 *
        // kScreenColumns + 5. A picture's x gives the column and its y the row.
        return project.CurrentScreenColors()[static_cast<std::size_t>(row * kScreenColumns + column)];
    }

    CVanecraftApp app;
    Project project;
    CMakeCBmpWnd frame{app.m_editorSettings};
    QuietListWindow listWindow;
    ScreenList list{listWindow, project};
    FakeTextDialog* dialog = nullptr;
};

TEST_F(TextTool, ChoosingItPushesOneUndoStepAndShowsTheDialog)
{
    ASSERT_TRUE(frame.ToolBar().Button(kCmdToolText)->isEnabled());
    const int undoSteps = project.UndoCount();
    frame.OnCommand(kCmdToolText);
    EXPECT_EQ(frame.Settings().Tool(), kToolText);
    EXPECT_TRUE(dialog->shown);
    EXPECT_EQ(dialog->focuses, 1);
    // Choosing the tool adds one undo step before anything is typed.
    EXPECT_EQ(project.UndoCount(), undoSteps + 1);

    // Choosing it again only shows the dialog again, hidden by a change of screen.
    frame.SetTool(-1);
    EXPECT_FALSE(dialog->shown);
    EXPECT_EQ(frame.Settings().Tool(), kToolText);
    frame.OnCommand(kCmdToolText);
    EXPECT_TRUE(dialog->shown);
    EXPECT_EQ(dialog->focuses, 2);
    // A second choice of the same tool adds no further step.
    EXPECT_EQ(project.UndoCount(), undoSteps + 1);

    // Choosing any other tool hides the dialog.
    frame.OnCommand(kCmdToolLine);
    EXPECT_FALSE(dialog->shown);
}

TEST_F(TextTool, TheFillButtonAndEndingThePendingOperationHideTheDialog)
{
    frame.OnCommand(kCmdToolText);
    frame.OnCommand(kCmdToolFill);
    EXPECT_FALSE(dialog->shown);
    frame.OnCommand(kCmdToolText);
    // Unlike SetTool(-1), ending the pending operation also switches to the arrow tool.
    frame.EndPendingOperation();
    EXPECT_FALSE(dialog->shown);
    EXPECT_EQ(frame.Settings().Tool(), kToolArrow);
}

TEST_F(TextTool, TheFirstChangeOfToolOnTheScreenPlacesTheDialogAtTheFramesCentre)
{
    frame.SetTool(-1);
    EXPECT_TRUE(dialog->moves.empty()) << "a frame not yet shown has no place to give";
    frame.show();
    // Once the frame is shown, the first change places the dialog; the next two changes don't move
    // it, so moves holds a single entry.
    frame.SetTool(-1);
    frame.OnCommand(kCmdToolText);
    frame.OnCommand(kCmdToolPencil);
    const QPoint origin = frame.mapToGlobal(QPoint(0, 0));
    // 315 and 290 are half of the 630 by 580 size set in SetUp, so the point is the frame's centre
    // in screen coordinates.
    EXPECT_EQ(dialog->moves, (std::vector<Point>{{origin.x() + 315, origin.y() + 290}}));
}

TEST_F(TextTool, TypingLaysTheTextOverTheScreenAsItWasWhenTheToolWasChosen)
{
    app.m_editorSettings.SetBackgroundColour(kGreen);
    // The screen is cleared to green so it shows what the text covers.
    frame.OnCommand(kCmdEditClearAll);
    frame.OnCommand(kCmdToolText);
    dialog->Type(PictureWithDot(5, 3));
    EXPECT_EQ(ListLed(3, 5), kRed);
    // Each Type replaces the earlier text over the screen as it was when the tool was chosen, so
    // LED (3, 5) now holds the new picture's black.
    dialog->Type(PictureWithDot(6, 3));
    EXPECT_EQ(ListLed(3, 5), kBlack) << "the earlier text is gone";
    EXPECT_EQ(ListLed(3, 6), kRed);
    EXPECT_EQ(ListLed(0, 0), kBlack) << "opaque paste lays the text's background too";
}

TEST_F(TextTool, TransparentPasteLeavesTheBackgroundOut)
{
    app.m_editorSettings.SetBackgroundColour(kGreen);
    frame.OnCommand(kCmdEditClearAll);
    // With black as the background again, the picture's black pixels count as background and
    // transparent paste leaves them out.
    app.m_editorSettings.SetBackgroundColour(kBlack);
    frame.OnCommand(kCmdToolText);
    frame.OnCommand(kCmdPasteTransparent);
    dialog->Type(PictureWithDot(5, 3));
    EXPECT_EQ(ListLed(3, 5), kRed);
    EXPECT_EQ(ListLed(0, 0), kGreen);
}

TEST_F(TextTool, SquareTextIsMappedOntoTheDisc)
{
    app.m_editorSettings.SetTextMode(kTextSquare);
    frame.OnCommand(kCmdToolText);
    Surface picture(256, 128, kBlack);
    // A 70 by 70 blue square at the picture's origin; square mode maps it onto the disc, turning
    // the outer ring and over 99% of all LEDs blue.
    picture.FillRect({0, 0, 70, 70}, kBlue);
    dialog->Type(picture);
    const std::vector<COLORREF> screen = project.CurrentScreenColors();
    EXPECT_TRUE(std::all_of(screen.begin(), screen.begin() + kScreenColumns, [](COLORREF c) { return c == kBlue; }))
        << "the outer ring";
    EXPECT_GT(std::count(screen.begin(), screen.end(), kBlue), kScreenPixels * 99 / 100);
}

TEST_F(TextTool, ColourCommandsComposeTheTextAgainWhileTheDialogIsShown)
{
    frame.OnCommand(kCmdColourGreen);
    // While the text tool is not chosen, colour commands don't refresh the dialog.
    EXPECT_EQ(dialog->refreshes, 0);
    frame.OnCommand(kCmdToolText);
    dialog->Type(PictureWithDot(5, 3));
    // With the dialog shown, Blue recomposes the dot in blue as refresh 1, White is refresh 2 and
    // transparent paste is refresh 3.
    frame.OnCommand(kCmdColourBlue);
    EXPECT_EQ(ListLed(3, 5), kBlue);
    frame.OnCommand(kCmdBackWhite);
    EXPECT_EQ(dialog->refreshes, 2);
    frame.OnCommand(kCmdPasteTransparent);
    EXPECT_EQ(dialog->refreshes, 3);
    EXPECT_EQ(frame.Settings().PasteMode(), kPasteTransparent);
    // Chosen again, each composes the text again, which takes over what the dialog's fields hold.
    for (const int command : {kCmdColourBlue, kCmdBackWhite, kCmdPasteTransparent})
        frame.OnCommand(command);
    // The three repeated commands add one refresh each: 3 + 3 = 6.
    EXPECT_EQ(dialog->refreshes, 6);
}

// A change of screen while the text tool stays chosen: text typed next is laid over the screen now
// shown, not over the one the tool was chosen on.
TEST_F(TextTool, TextAfterAChangeOfScreenIsLaidOverTheNewScreen)
{
    app.m_editorSettings.SetBackgroundColour(kGreen);
    frame.OnCommand(kCmdEditClearAll);
    app.m_editorSettings.SetBackgroundColour(kBlack);
    frame.OnCommand(kCmdToolText);
    // Adding a screen through the list hides the dialog, while the text tool stays chosen.
    list.OnCommand(kCmdAddNew);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_FALSE(dialog->shown);
    frame.OnCommand(kCmdToolText);
    dialog->Type(PictureWithDot(5, 3));
    EXPECT_EQ(ListLed(3, 5), kRed);
    // LED (0, 0) is black, not the first screen's green: the text went over the new screen.
    EXPECT_EQ(ListLed(0, 0), kBlack);
}

TEST_F(TextTool, ShowingTheFrameAppliesTheLanguageTextsToTheDialog)
{
    frame.show();
    // Showing the frame loads the dialog's labels exactly once.
    EXPECT_EQ(dialog->labelLoads, 1);
}

} // namespace
