/*
 * Drives the editor's select tool through strokes, keys and commands, with the system clipboard
 * replaced by a fake that the tests both read and fill. Each test shows a screen to the project
 * and the editor alike, selects cells by dragging at zoom 8 (8 pixels a cell), then moves,
 * resizes, copies, pastes or drops the selection. It then compares the editor's pixels with the
 * list's screen. LedsOf finds which LEDs a range of cells feeds, so checks can look only at those
 * LEDs.
 */
#include "editor/editor_clipboard.h"
#include "editor/floating_content.h"
#include "editor/selection.h"
#include "editor/selection_block.h"
#include "editor/square_map.h"
#include "model/led_palette.h"
#include "model/render_square.h"
#include "platform/surface.h"

#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// The system clipboard as the editor sees it, kept in the test.
class FakeClipboard : public EditorClipboard {
public:
    // Holds a copy of the last block put, or nullopt when Put got none; tests also set it directly
    // to feed a paste.
    std::optional<std::vector<std::uint8_t>> block;
    std::optional<QImage> picture;
    int puts = 0;

    void Put(const QImage& image, const std::vector<std::uint8_t>* selectionBlock) override
    {
        ++puts;
        picture = image;
        // The bytes are copied, so the caller's vector need not outlive the call.
        block = selectionBlock ? std::optional(*selectionBlock) : std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> SelectionBlock() const override { return block; }
    std::optional<QImage> Picture() const override { return picture; }
};

const SquareMap& Map()
{
    // Built once, on the first call, and shared by every test after that.
    static const std::unique_ptr<SquareMap> map = [] {
        auto built = std::make_unique<SquareMap>();
        BuildSquareMap(*built);
        return built;
    }();
    return *map;
}

// Whether each LED takes its colour from a square pixel inside the cells (what a square picture
// laid over exactly those cells changes).
std::array<bool, kScreenPixels> LedsOf(const InclusiveRect& cells)
{
    // A red square over a white screen: only the LEDs that the cells feed turn red, which relies
    // on red and white being different colours.
    Surface square(kSquareSize, kSquareSize, kRed);
    ScreenArray screen = ScreenOf(kWhite);
    // Rect is half-open, so a single cell 10 … 10 becomes 10 … 11.
    SquareToDisc(Map(), square, Rect{cells.left, cells.top, cells.right + 1, cells.bottom + 1}, PasteRule{}, screen);
    std::array<bool, kScreenPixels> owned{};
    for (std::size_t i = 0; i < owned.size(); ++i)
        owned[i] = screen[i] == kRed;
    return owned;
}

class SelectionTest : public EditorFixture {
protected:
    FakeClipboard clipboard;

    void SetUp() override
    {
        EditorFixture::SetUp();
        // Set before each test, so every copy and paste reaches the fake.
        editor.SetClipboard(&clipboard);
    }

    // Every LED in one of the eight colours at random, in the editor and the list alike.
    ScreenArray ShowPattern()
    {
        // A fixed seed gives the same pattern on every run.
        std::mt19937 random(7);
        ScreenArray screen;
        for (COLORREF& colour : screen)
            colour = LedPalette[random() % LedPalette.size()];
        ShowScreen(screen);
        return screen;
    }

    void ShowScreen(const ScreenArray& screen)
    {
        // The list and the editor start from the same screen, so later comparisons measure only
        // what the selection did.
        project.SetCurrentScreenPixels(screen.data());
        editor.SetScreenPixels(screen.data(), sizeof screen);
    }

    // A click (press and release at one point) with the select tool.
    void Click(Point point)
    {
        Stroke(kToolSelect, {point, point});
    }

    // The cells with corners at the given cells' pixel rectangle, dragged at zoom 8.
    void SelectCells(int left, int top, int right, int bottom)
    {
        const int zoom = editor.Zoom();
        // The +1 lands inside the cell rather than on its border. For example, cell 20 at zoom 8
        // gives pixel 161. A failed ASSERT returns only from this helper.
        Stroke(kToolSelect, {{left * zoom + 1, top * zoom + 1}, {right * zoom + 1, bottom * zoom + 1}});
        ASSERT_TRUE(editor.HasSelection());
        ASSERT_EQ(editor.CurrentSelection().Cells(), (InclusiveRect{left, top, right, bottom}));
    }
};

TEST_F(SelectionTest, ASelectionLeftWhereItWasRestoresTheScreenExactly)
{
    const ScreenArray before = ShowPattern();
    SelectCells(20, 20, 45, 40);
    EXPECT_FALSE(SameCells(Pixels(), before)) << "the lift clears the area under the selection";
    // A click inside the selection (cell 30) does not move it; the click at (2, 2), outside, drops
    // it.
    Click({30 * 8, 30 * 8});
    Click({2, 2});
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_TRUE(SameCells(Pixels(), before));
    EXPECT_TRUE(SameCells(ListScreen(), before));
}

TEST_F(SelectionTest, AMoveByOneCellCommitsAndLeavesTheBackgroundBehind)
{
    ShowScreen(ScreenOf(kWhite));
    settings.SetBackgroundColour(kBlue);
    SelectCells(10, 40, 29, 59);
    // Grabbed at cell 20 and moved 8 pixels in two steps of 4, which is one cell at zoom 8, so 10
    // … 29 becomes 11 … 30.
    Stroke(kToolSelect, {{160, 400}, {164, 400}, {168, 400}});
    EXPECT_EQ(editor.CurrentSelection().Cells(), (InclusiveRect{11, 40, 30, 59}));
    EXPECT_TRUE(editor.CurrentSelection().FloatMoved());
    Click({2, 2});
    EXPECT_FALSE(editor.HasSelection());
    // Column 10, left uncovered, must show the background. The count guards against a check that
    // tested no LED.
    const auto left = LedsOf({10, 40, 10, 59});
    int count = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i]) {
            ++count;
            EXPECT_EQ(Pixels()[i], kBlue) << "LED " << i;
        }
    }
    EXPECT_GT(count, 0);
    const auto moved = LedsOf({11, 40, 30, 59});
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (moved[i]) {
            EXPECT_EQ(Pixels()[i], kWhite) << "LED " << i;
        }
    }
    EXPECT_TRUE(SameCells(ListScreen(), Pixels()));
}

TEST_F(SelectionTest, UndoAfterAMoveBringsTheScreenBack)
{
    const ScreenArray before = ShowPattern();
    SelectCells(10, 30, 50, 60);
    // Grabbed at cell (25, 50), inside the selection, and moved by (-50, -20) pixels.
    Stroke(kToolSelect, {{200, 400}, {150, 380}});
    EXPECT_FALSE(SameCells(ListScreen(), before));
    editor.Undo();
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_TRUE(SameCells(Pixels(), before));
    EXPECT_TRUE(SameCells(ListScreen(), before));
}

TEST_F(SelectionTest, AMovedSelectionStaysWithinOneZoomUnitOfTheCanvas)
{
    ShowPattern();
    SelectCells(20, 20, 29, 29);
    settings.SetTool(kToolSelect);
    editor.Press({200, 200}, MouseButton::Left);
    // The canvas is 560 pixels wide, so the left edge is held at 568, which is cell 71. The bottom
    // edge is held at -8, so the rows are -10 … -1.
    editor.Move({5000, -5000});
    EXPECT_EQ(editor.CurrentSelection().Cells(), (InclusiveRect{71, -10, 80, -1}));
    // The pointer returns 4800 pixels left and 5200 down, counted from the held position. That
    // carries the selection far past the other edges, where it is held again.
    editor.Move({200, 200});
    editor.Release({200, 200}, MouseButton::Left);
    EXPECT_EQ(editor.CurrentSelection().Cells(), (InclusiveRect{-10, 71, -1, 80}))
        << "the way back counts from where the selection was held, not from the pointer's start";
}

TEST_F(SelectionTest, ASingleCellIsNotKept)
{
    const ScreenArray before = ShowPattern();
    // Pixels 81 … 86 and 81 … 87 all lie in cell 10 (80 … 87).
    Stroke(kToolSelect, {{81, 81}, {86, 87}});
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_TRUE(SameCells(Pixels(), before));

    SelectCells(20, 20, 29, 29);
    // The top-left handle, grabbed two pixels before the edge at 160, is dragged to 236, which is
    // cell 29. That leaves the single cell 29.
    Stroke(kToolSelect, {{158, 158}, {236, 236}});
    EXPECT_FALSE(editor.HasSelection()) << "resized down to one cell";
    EXPECT_TRUE(SameCells(ListScreen(), Pixels()));
}

TEST_F(SelectionTest, EachHandleResizesItsCornerOrEdge)
{
    struct Case {
        Point grab;
        CursorSlot cursor;
        Point to;
        InclusiveRect cells;
    };
    // Cells 20 … 39 at zoom 8: pixels 160 … 319, the middle at 240.
    const Case cases[] = {
        {{158, 158}, CursorSlot{0}, {120, 128}, {15, 16, 39, 39}}, {{158, 320}, CursorSlot{1}, {120, 400}, {15, 20, 39, 50}},
        {{320, 320}, CursorSlot{2}, {400, 400}, {20, 20, 50, 50}}, {{320, 158}, CursorSlot{3}, {400, 120}, {20, 15, 50, 39}},
        {{240, 158}, CursorSlot{4}, {240, 120}, {20, 15, 39, 39}}, {{158, 240}, CursorSlot{5}, {120, 240}, {15, 20, 39, 39}},
        {{240, 320}, CursorSlot{6}, {240, 400}, {20, 20, 39, 50}}, {{320, 240}, CursorSlot{7}, {400, 240}, {20, 20, 50, 39}},
        {{158, 240}, CursorSlot{5}, {400, 240}, {39, 20, 50, 39}},
    };
    ShowPattern();
    for (const Case& c : cases) {
        SelectCells(20, 20, 39, 39);
        settings.SetTool(kToolSelect);
        EXPECT_EQ(editor.CursorAt(c.grab), c.cursor);
        Stroke(kToolSelect, {c.grab, c.to});
        ASSERT_TRUE(editor.HasSelection());
        EXPECT_EQ(editor.CurrentSelection().Cells(), c.cells) << "handle " << c.cursor;
        EXPECT_TRUE(editor.CurrentSelection().FloatMoved());
        // Each case starts again from a fresh selection of the same cells.
        editor.DropSelection();
    }
    SelectCells(20, 20, 39, 39);
    EXPECT_EQ(editor.CursorAt({200, 200}), kCursorMoveSelection);
    // (400, 400) is cell 50, outside the selection and beyond its handles' reach.
    EXPECT_EQ(editor.CursorAt({400, 400}), kCursorSelect);
}

// The lifted content is the list's square picture, which blends colours where cells meet: the copy
// carries LED colours alone, in the block and in the picture beside it.
TEST_F(SelectionTest, SelectAllThenCopyWritesTheWholeGridInLedColours)
{
    ShowPattern();
    settings.SetTool(kToolSelect);
    EXPECT_TRUE(editor.OnCommand(kCmdEditSelectAll));
    EXPECT_EQ(project.UndoCount(), 1) << "Select All is one undo step";
    EXPECT_EQ(editor.CurrentSelection().Cells(), (InclusiveRect{0, 0, 69, 69}));
    const Surface& lifted = editor.CurrentSelection().Floating();
    // At least one lifted pixel is not an LED colour.
    EXPECT_TRUE(std::ranges::any_of(lifted.Pixels(), [](COLORREF c) { return PaletteIndex(c) < 0; }))
        << "the square picture blends where cells meet";
    EXPECT_TRUE(editor.OnControlCharacter(kCtrlC));
    ASSERT_TRUE(clipboard.block);
    // 8 + 4 × 70 × 70 bytes.
    EXPECT_EQ(clipboard.block->size(), 19608u);
    const std::optional<Surface> cells = DecodeSelectionBlock(*clipboard.block);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->Width(), 70);
    ASSERT_TRUE(clipboard.picture);
    // Converted so that each pixel reads back as plain RGB.
    const QImage picture = clipboard.picture->convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(70, 70));
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 70; ++x) {
            // Both the block and the picture must carry the lifted pixel reduced to an LED colour.
            const COLORREF expected = ReducedToLeds(lifted.Pixel(x, y));
            ASSERT_EQ(cells->Pixel(x, y), expected) << x << ", " << y;
            const QRgb shown = picture.pixel(x, y);
            ASSERT_EQ(RGB(qRed(shown), qGreen(shown), qBlue(shown)), expected) << x << ", " << y;
        }
    }
}

// Until the floating content moves the list keeps the screen as it was, whatever lifted it and
// whatever is laid again: dropping it then gives back that screen.
TEST_F(SelectionTest, ContentThatHasNotMovedLeavesTheListsScreenAsItWas)
{
    const ScreenArray before = ShowPattern();
    // Lifting, laying again in transparent mode, a zoom change and Select All each leave the
    // list's screen untouched while nothing has moved.
    SelectCells(5, 5, 60, 60);
    EXPECT_TRUE(SameCells(ListScreen(), before));
    settings.SetPasteMode(kPasteTransparent);
    editor.ApplyFloating();
    settings.SetZoom(12);
    EXPECT_TRUE(SameCells(ListScreen(), before));
    settings.SetZoom(8);
    editor.OnCommand(kCmdEditSelectAll);
    EXPECT_TRUE(SameCells(ListScreen(), before));

    // 8 pixels is one cell at zoom 8.
    Stroke(kToolSelect, {{200, 200}, {208, 200}});
    EXPECT_TRUE(editor.CurrentSelection().FloatMoved());
    EXPECT_FALSE(SameCells(ListScreen(), before)) << "moved, the list shows the composite";
    const ScreenArray moved = ListScreen();
    editor.DropSelection();
    EXPECT_TRUE(SameCells(ListScreen(), moved));
    EXPECT_TRUE(SameCells(Pixels(), moved));
}

TEST_F(SelectionTest, PasteFloatsAtTheFirstCellWithTheSelectTool)
{
    ShowScreen(ScreenOf(kBlack));
    Surface content(3, 2, kWhite);
    clipboard.block = EncodeSelectionBlock(content);
    settings.SetTool(kToolPencil);
    EXPECT_TRUE(editor.OnControlCharacter(kCtrlV));
    EXPECT_EQ(settings.Tool(), kToolSelect);
    ASSERT_TRUE(editor.HasSelection());
    EXPECT_EQ(editor.CurrentSelection().Cells(), (InclusiveRect{0, 0, 2, 1}));
    EXPECT_EQ(editor.CurrentSelection().Scale(), 8);
    EXPECT_EQ(project.UndoCount(), 1);

    // The header claims 70×70 but only 3 colour bytes follow, so the paste is refused and the
    // earlier selection stays.
    clipboard.block = std::vector<std::uint8_t>{70, 0, 0, 0, 70, 0, 0, 0, 1, 2, 3};
    editor.OnCommand(kCmdEditPaste);
    EXPECT_EQ(editor.CurrentSelection().Cells(), (InclusiveRect{0, 0, 2, 1})) << "a short block is refused";
}

TEST_F(SelectionTest, ALargePictureIsCutToTheFloatingSizeAndCentred)
{
    QImage picture(1000, 600, QImage::Format_RGB32);
    picture.fill(QColor(200, 10, 10));
    clipboard.picture = picture;
    editor.PasteBitmap();
    ASSERT_TRUE(editor.HasSelection());
    // The picture is cut to 800 wide and centred on the canvas's middle at 280 (560 pixels at zoom
    // 8): 280 − 400 = −120 and 280 − 300 = −20.
    EXPECT_EQ(editor.CurrentSelection().Cells(), (InclusiveRect{-120, -20, 679, 579}));
    EXPECT_EQ(editor.CurrentSelection().Scale(), 1);
    EXPECT_EQ(editor.CurrentSelection().Floating().Pixel(0, 0), kRed);
    const ScreenArray shown = ListScreen();
    // The picture covers the whole disc, so every LED shows red.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kRed), kScreenPixels);

    settings.SetZoom(12);
    EXPECT_EQ(editor.CurrentSelection().Scale(), 1) << "a picture keeps one pixel a cell";
    editor.ContextMenuAt(Point{}, false);
    const auto menu = editor.ContextMenuAt(Point{100, 100}, false);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->popup, kPopupSelection);
    // The item is present with its enabled flag false.
    EXPECT_FALSE(std::ranges::find(menu->items, EditorMenuItem{kCmdEditCopy, false}) == menu->items.end())
        << "Copy is greyed for a picture";
    EXPECT_TRUE(editor.OnControlCharacter(kCtrlC));
    // A picture copies as a picture only, cut to 800 × 600.
    EXPECT_FALSE(clipboard.block);
    ASSERT_TRUE(clipboard.picture);
    EXPECT_EQ(clipboard.picture->size(), QSize(800, 600));
}

TEST_F(SelectionTest, AZoomChangeKeepsAGridSelection)
{
    ShowPattern();
    SelectCells(20, 20, 39, 39);
    settings.SetZoom(20);
    ASSERT_TRUE(editor.HasSelection());
    EXPECT_EQ(editor.CurrentSelection().Cells(), (InclusiveRect{20, 20, 39, 39}));
    EXPECT_EQ(editor.CurrentSelection().Scale(), 20);
    // Cell 20 starts at pixel 400 at zoom 20.
    EXPECT_EQ(editor.CursorAt({20 * 20, 20 * 20}), kCursorMoveSelection);
}

TEST_F(SelectionTest, TransparentPasteLeavesTheLedsUnderTheBackgroundColour)
{
    Surface content(70, 70, kBlack);
    content.FillRect({30, 30, 40, 40}, kWhite);
    clipboard.block = EncodeSelectionBlock(content);
    // In transparent mode every LED that is not white stays green; in opaque mode the content's
    // black covers more than half.
    for (const int mode : {int{kPasteTransparent}, int{kPasteOpaque}}) {
        ShowScreen(ScreenOf(kGreen));
        settings.SetPasteMode(mode);
        editor.OnCommand(kCmdEditPaste);
        const ScreenArray shown = ListScreen();
        const auto white = std::count(shown.begin(), shown.end(), kWhite);
        EXPECT_GT(white, 0);
        if (mode == kPasteTransparent)
            EXPECT_EQ(std::count(shown.begin(), shown.end(), kGreen), kScreenPixels - white);
        else
            EXPECT_GT(std::count(shown.begin(), shown.end(), kBlack), kScreenPixels / 2);
        // Dropped so that the next mode pastes onto a fresh green screen.
        editor.DropSelection();
    }
}

TEST_F(SelectionTest, CutAndDeleteLeaveTheBackgroundWhereTheSelectionWas)
{
    ShowScreen(ScreenOf(kWhite));
    settings.SetBackgroundColour(kBlue);
    SelectCells(10, 10, 60, 60);
    EXPECT_TRUE(editor.OnControlCharacter(kCtrlX));
    EXPECT_FALSE(editor.HasSelection());
    ASSERT_TRUE(clipboard.block);
    // Cells 10 … 60 are 51 across: 8 + 4 × 51 × 51.
    EXPECT_EQ(clipboard.block->size(), 8u + 4u * 51 * 51);
    const auto cleared = std::count(editor.Pixels().begin(), editor.Pixels().end(), kBlue);
    EXPECT_GT(cleared, 0);
    EXPECT_TRUE(SameCells(ListScreen(), Pixels()));

    ShowScreen(ScreenOf(kWhite));
    SelectCells(10, 10, 60, 60);
    editor.OnDeleteKey();
    EXPECT_FALSE(editor.HasSelection());
    // Delete leaves as many background LEDs as Cut did.
    EXPECT_EQ(std::count(editor.Pixels().begin(), editor.Pixels().end(), kBlue), cleared);
    EXPECT_TRUE(SameCells(ListScreen(), Pixels()));
}

TEST_F(SelectionTest, EscapeEndsTheSelectionKeepingItsContentWhereItIs)
{
    const ScreenArray before = ShowPattern();
    SelectCells(20, 20, 40, 40);
    EXPECT_TRUE(editor.InProgress());
    editor.EndOperation();
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_FALSE(editor.InProgress());
    EXPECT_TRUE(SameCells(Pixels(), before));

    SelectCells(20, 20, 40, 40);
    // Moved 40 pixels, which is 5 cells; ending keeps the content there.
    Stroke(kToolSelect, {{200, 200}, {240, 200}});
    const ScreenArray moved = ListScreen();
    editor.EndOperation();
    EXPECT_TRUE(SameCells(Pixels(), moved));
}

// Escape in the middle of a drag ends it as a release where the button was last seen held would;
// the rest of the drag does nothing.
TEST_F(SelectionTest, EscapeEndsADragWhereItIs)
{
    const struct {
        int tool;
        Point from;
        Point to;
    } cases[] = {
        {kToolPencil, {140, 280}, {200, 250}},
        {kToolSelect, {100, 100}, {300, 300}},  // making a selection
        {kToolSelect, {200, 200}, {260, 200}},  // moving the selection made before
    };
    ShowPattern();
    for (const auto& c : cases) {
        settings.SetTool(c.tool);
        editor.Press(c.from, MouseButton::Left);
        editor.Move(c.to);
        EXPECT_TRUE(editor.InProgress()) << c.tool;
        editor.EndOperation();
        EXPECT_FALSE(editor.InProgress()) << c.tool;
        const ScreenArray shown = ListScreen();
        // After ending, the rest of the drag must change nothing on screen.
        editor.Move({400, 420});
        editor.Release({400, 420}, MouseButton::Left);
        EXPECT_TRUE(SameCells(ListScreen(), shown)) << c.tool;
        EXPECT_TRUE(SameCells(Pixels(), shown)) << c.tool;
        // After the case that made a selection, cells 20 … 40 are selected, so the next case's
        // press at (200, 200), which is cell 25, lands inside them.
        if (c.tool == kToolSelect && c.from.x == 100)
            SelectCells(20, 20, 40, 40);
    }
}

} // namespace
