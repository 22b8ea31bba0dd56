/*
 * Drives the bitmap editor view inside its CMakeCBmpWnd frame with real Qt mouse and key events,
 * checking what it paints, what it draws into the editor's cells, the context menus it builds and
 * the clipboard data it writes. The EditView fixture builds an application, a project, the frame
 * and a ScreenList over a QuietListWindow. SetUp sets the colours, sizes and shows the frame,
 * initialises the list and then gives the project to the frame. Helpers map canvas points to
 * viewport points through ClientPoint, copy the editor's cells into a ScreenArray and predict the
 * cells a click covers with CellsAtPoint. Each test therefore checks against the editor's own
 * canvas and geometry rather than fixed images.
 */
#include "ui/editor/edit_cbmp_view.h"

#include "app/vanecraft_app.h"
#include "editor/cell_lookup.h"
#include "editor/selection.h"
#include "frame/palette.h"
#include "platform/clipboard_format.h"
#include "platform/profile.h"
#include "platform/surface.h"
#include "platform/surface_copy.h"
#include "ui/editor/make_cbmp_wnd.h"
#include "ui/editor/status_line.h"

#include "editor/editor_fixture.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The editor frame with its view as the program has it, beside a screen list of one black screen.
class EditView : public testing::Test {
protected:
    void SetUp() override
    {
        // Red draws and black is the background, so a left click must give red cells over the
        // screen of black that ScreenOf(kBlack) stands for.
        app.m_editorSettings.SetDrawingColour(kRed);
        app.m_editorSettings.SetBackgroundColour(kBlack);
        // The frame's first size, with room for the status line under the editor.
        frame.resize(630, 580 + CStatusLine::kHeight);
        frame.show();
        list.OnInitialUpdate();
        frame.SetProject(&project);
    }

    QWidget* Viewport() { return view.viewport(); }
    QPoint ClientOf(Point canvas) { return view.ClientPoint(canvas); }
    ScreenArray Pixels() const
    {
        ScreenArray colours;
        // Copies the editor's cell colours into a ScreenArray so they compare with ScreenOf,
        // CellsUnder and the project's stored screen.
        std::copy(view.Editor().Pixels().begin(), view.Editor().Pixels().end(), colours.begin());
        return colours;
    }
    ScreenArray CellsUnder(Point point, COLORREF colour) const
    {
        // Predicts a click from a black screen, putting the colour into each cell that
        // CellsAtPoint reports for the point in the editor's geometry.
        ScreenArray screen = ScreenOf(kBlack);
        for (const CellIndex& cell : CellsAtPoint(view.Editor().Geometry(), point))
            screen[CellAt(cell.row, cell.column)] = colour;
        return screen;
    }
    void MoveWithoutButtons(QPoint client)
    {
        // A hover with no button held, so the view only updates its cursor and draws nothing.
        QMouseEvent move(QEvent::MouseMove, client, Viewport()->mapToGlobal(client), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &move);
    }
    struct Item {
        QString text;
        bool enabled;
        friend bool operator==(const Item&, const Item&) = default;
        // Prints a greyed item with " (greyed)", so a failed menu comparison reads like the menu
        // itself.
        friend std::ostream& operator<<(std::ostream& out, const Item& item)
        {
            return out << item.text.toStdString() << (item.enabled ? "" : " (greyed)");
        }
    };
    // The menu's items in order, a separator as "|".
    static std::vector<Item> ItemsOf(const QMenu& menu)
    {
        std::vector<Item> items;
        for (const QAction* action : menu.actions())
            items.push_back({action->isSeparator() ? QStringLiteral("|") : action->text(), action->isEnabled()});
        return items;
    }

    CVanecraftApp app;
    Project project;
    CMakeCBmpWnd frame{app.m_editorSettings};
    CEditCBmpView& view = frame.View();
    QuietListWindow listWindow;
    ScreenList list{listWindow, project};
};

TEST_F(EditView, ShowsTheCanvasInTheMiddleOfTheViewsGrey)
{
    const QImage shown = Viewport()->grab().toImage();
    const Surface& canvas = view.Editor().Canvas();
    ASSERT_GT(shown.width(), canvas.Width());
    ASSERT_GT(shown.height(), canvas.Height());
    const QPoint corner = ClientOf({0, 0});
    // Integer division centres the canvas: if the viewport were 41 pixels wider than the canvas,
    // 20 would lie left of it and 21 right.
    EXPECT_EQ(corner, QPoint((shown.width() - canvas.Width()) / 2, (shown.height() - canvas.Height()) / 2));
    for (const Point at : {Point{0, 0}, Point{280, 300}, Point{100, 280}, Point{559, 559}}) {
        const COLORREF c = canvas.Pixel(at.x, at.y);
        // Each sampled client pixel must equal the canvas pixel at that point, turned from
        // COLORREF to qRgb one channel at a time.
        EXPECT_EQ(shown.pixel(ClientOf(at)), qRgb(GetRValue(c), GetGValue(c), GetBValue(c))) << at.x << "," << at.y;
    }
    EXPECT_EQ(shown.pixel(corner), qRgb(3, 3, 3)) << "outside the disc's cells";
    // The viewport's corner, a point just right of the canvas's top edge and the bottom-left
    // corner all lie beside the canvas and show the view's grey.
    for (const QPoint beside : {QPoint(0, 0), corner + QPoint(canvas.Width(), 5), QPoint(5, shown.height() - 1)})
        EXPECT_EQ(shown.pixel(beside), qRgb(210, 210, 215)) << beside.x() << "," << beside.y();
}

TEST_F(EditView, TheMouseDrawsAtTheCanvasPointUnderItWhereverTheViewIsScrolled)
{
    view.SetZoom(20);
    view.ScrollToPosition({500, 400});
    // At zoom 20 the position is not clamped, so ClientOf has to take the scroll position into
    // account for the click to land on the target.
    ASSERT_EQ(view.GetScrollPosition(), (ScrollPoint{500, 400}));
    const Point target{530, 440};
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, ClientOf(target));
    // The click colours exactly the cells under the target point red, nothing more.
    EXPECT_TRUE(SameCells(Pixels(), CellsUnder(target, kRed)));

    const QImage shown = Viewport()->grab().toImage();
    const COLORREF c = view.Editor().Canvas().Pixel(target.x, target.y);
    EXPECT_EQ(shown.pixel(ClientOf(target)), qRgb(GetRValue(c), GetGValue(c), GetBValue(c))) << "repainted";
}

TEST_F(EditView, ADragPaintsTheListsScreenAsItGoes)
{
    const Point from{150, 280};
    const Point to{200, 280};
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, ClientOf(from));
    QTest::mouseMove(Viewport(), ClientOf(to));
    // Cells change while the button is still held, and the list window has already been asked to
    // redraw during the drag.
    EXPECT_NE(Pixels(), ScreenOf(kBlack)) << "drawn before the release";
    EXPECT_GT(listWindow.redraws, 0);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, ClientOf(to));
    const auto stored = project.CurrentScreenColors();
    // After the release the project's current screen holds the same colours as the editor's cells.
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), Pixels().begin()));
}

TEST_F(EditView, TheRightButtonDrawsWithThePencilOnTheCanvasAndOpensTheMenuElsewhere)
{
    // With the frame's starting tool the right button draws in the background colour; blue makes
    // those cells differ from the black screen.
    app.m_editorSettings.SetBackgroundColour(kBlue);
    const Point point{120, 300};
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, ClientOf(point));
    EXPECT_TRUE(SameCells(Pixels(), CellsUnder(point, kBlue)));
    EXPECT_EQ(view.ContextMenuAt(ClientOf(point)), nullptr);
    // Point (565, 20) lies past the canvas's last pixel at 559, so it is outside the canvas.
    EXPECT_NE(view.ContextMenuAt(ClientOf({565, 20})), nullptr) << "beside the canvas";
    EXPECT_EQ(view.ContextMenuAt(std::nullopt), nullptr) << "the menu key shows nothing";

    // With the line tool, a right click on the canvas draws nothing and opens the menu instead.
    frame.OnCommand(kCmdToolLine);
    const ScreenArray before = Pixels();
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, ClientOf({300, 100}));
    EXPECT_TRUE(SameCells(Pixels(), before));
    EXPECT_NE(view.ContextMenuAt(ClientOf(point)), nullptr);
}

TEST_F(EditView, TheMenuOffersWhatTheToolAndTheHistoryAllow)
{
    // An empty clipboard greys Paste in the first menu.
    QApplication::clipboard()->clear();
    frame.OnCommand(kCmdToolLine);
    const QPoint inside = ClientOf({280, 100});
    // A fresh history greys Undo and Redo, and the line tool's menu has no selection items.
    EXPECT_EQ(ItemsOf(*view.ContextMenuAt(inside)),
              (std::vector<Item>{{"Undo", false}, {"Redo", false}, {"|", true}, {"Paste", false}, {"|", true},
                                 {"Clear All", true}}));

    app.m_editorSettings.SetBackgroundColour(kBlue);
    // Clear All is a history step, which turns Undo on.
    view.OnCommand(kCmdEditClearAll);
    auto* data = new QMimeData;
    // Any data in the editor's clipboard format turns Paste on; this test never pastes the four
    // zero bytes.
    data->setData(ClipboardFormatMime("TOVIBinaryBmpC"), QByteArray(4, '\0'));
    QApplication::clipboard()->setMimeData(data);
    frame.OnCommand(kCmdToolSelect);
    // The select tool without a selection adds Select All to the line tool's items.
    EXPECT_EQ(ItemsOf(*view.ContextMenuAt(inside)),
              (std::vector<Item>{{"Undo", true}, {"Redo", false}, {"|", true}, {"Paste", true}, {"|", true},
                                 {"Select All", true}, {"|", true}, {"Clear All", true}}));
    QApplication::clipboard()->clear();

    view.OnCommand(kCmdEditUndo);
    const auto menu = view.ContextMenuAt(inside);
    // Undoing the Clear All turns Redo on.
    EXPECT_EQ(ItemsOf(*menu).at(1), (Item{"Redo", true}));
    EXPECT_FALSE(menu->actions().at(0)->icon().isNull()) << "Undo has its picture";
    EXPECT_TRUE(menu->actions().back()->icon().isNull()) << "Clear All has none";

    app.m_languages.m_nCurLang = 1;
    // Each menu is kept between openings, so the Chinese text seen here shows that the item texts
    // are set again for the current language each time a menu opens.
    EXPECT_EQ(view.ContextMenuAt(inside)->actions().at(0)->text(), QString::fromUtf16(u"撤消"));
}

TEST_F(EditView, EachPopupIsMadeOnceOfTheViewsActionsWhichLeaveTheKeysToTheFrame)
{
    frame.OnCommand(kCmdToolLine);
    const QPoint inside = ClientOf({280, 100});
    QMenu* drawing = view.ContextMenuAt(inside);
    ASSERT_NE(drawing, nullptr);
    // Opening again in the same state gives back the same QMenu object.
    EXPECT_EQ(view.ContextMenuAt(inside), drawing);
    frame.OnCommand(kCmdToolSelect);
    QMenu* select = view.ContextMenuAt(inside);
    view.OnCommand(kCmdEditSelectAll);
    QMenu* selection = view.ContextMenuAt(inside);
    ASSERT_NE(select, nullptr);
    ASSERT_NE(selection, nullptr);
    EXPECT_NE(select, drawing);
    // The line tool, the select tool without a selection and the select tool with one each get
    // their own menu.
    EXPECT_NE(selection, select);
    EXPECT_EQ(view.ContextMenuAt(inside), selection);

    for (const QMenu* menu : {drawing, select, selection}) {
        // All three menus start with the very same Undo action object.
        EXPECT_EQ(menu->actions().first(), view.Actions().Action(kCmdEditUndo)) << "one Undo for all three";
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            EXPECT_TRUE(view.Actions().All().contains(action)) << action->text().toStdString();
            // No menu item carries a shortcut, so Ctrl+Z and the other keys are handled by the
            // frame's actions; 592 shows that the view's Select All is a different object from the
            // frame's.
            EXPECT_TRUE(action->shortcuts().isEmpty()) << action->text().toStdString();
        }
    }
    EXPECT_NE(view.Actions().Action(kCmdEditSelectAll), frame.Actions().Action(kCmdEditSelectAll));
}

// An item that two popups share, or that one popup shows greyed and then not, is greyed afresh at
// each opening.
TEST_F(EditView, EachOpeningGreysTheItemsForWhatIsOnTheDiscAndTheClipboard)
{
    QApplication::clipboard()->clear();
    frame.OnCommand(kCmdToolLine);
    const QPoint inside = ClientOf({280, 280});
    EXPECT_EQ(ItemsOf(*view.ContextMenuAt(inside)),
              (std::vector<Item>{{"Undo", false}, {"Redo", false}, {"|", true}, {"Paste", false}, {"|", true},
                                 {"Clear All", true}}));

    frame.OnCommand(kCmdToolSelect);
    // Undo turns on after Select All alone, so taking a selection is a history step; Paste stays
    // greyed because the clipboard was cleared.
    view.OnCommand(kCmdEditSelectAll);
    EXPECT_EQ(ItemsOf(*view.ContextMenuAt(inside)),
              (std::vector<Item>{{"Undo", true}, {"Redo", false}, {"|", true}, {"Cut", true}, {"Copy", true},
                                 {"Paste", false}, {"Delete", true}, {"|", true}, {"Select All", true}}));

    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C fills the clipboard and Escape drops the selection, so Paste turns on, Clear All
    // returns, and Cut, Copy and Delete go away.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(ItemsOf(*view.ContextMenuAt(inside)),
              (std::vector<Item>{{"Undo", true}, {"Redo", false}, {"|", true}, {"Paste", true}, {"|", true},
                                 {"Select All", true}, {"|", true}, {"Clear All", true}}));

    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    view.PastePicture(picture);
    // The pasted picture floats as the selection; Cut and Delete are on while Copy is greyed, so
    // each item's state is worked out on its own.
    EXPECT_EQ(ItemsOf(*view.ContextMenuAt(inside)),
              (std::vector<Item>{{"Undo", true}, {"Redo", false}, {"|", true}, {"Cut", true}, {"Copy", false},
                                 {"Paste", true}, {"Delete", true}, {"|", true}, {"Select All", true}}))
        << "a picture pasted at one pixel a cell is not copied again";

    frame.OnCommand(kCmdToolLine);
    // This is the same line-tool menu that first showed Undo and Paste greyed; now they are on, so
    // its items were greyed afresh.
    EXPECT_EQ(ItemsOf(*view.ContextMenuAt(inside)),
              (std::vector<Item>{{"Undo", true}, {"Redo", false}, {"|", true}, {"Paste", true}, {"|", true},
                                 {"Clear All", true}}));
}

TEST_F(EditView, CtrlZAndCtrlYUndoAndRedo)
{
    const Point point{100, 280};
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, ClientOf(point));
    const ScreenArray drawn = Pixels();
    ASSERT_NE(drawn, ScreenOf(kBlack));
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z takes the click back to an all-black screen, and Ctrl+Y brings back exactly the
    // drawn cells.
    EXPECT_TRUE(SameCells(Pixels(), ScreenOf(kBlack)));
    QTest::keyClick(&view, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(SameCells(Pixels(), drawn));
}

TEST_F(EditView, EscapeAndEnterStayWithTheEditor)
{
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        // An accepted key event stops at the view and is not passed on to its parent.
        EXPECT_TRUE(press.isAccepted()) << key;
    }
}

TEST_F(EditView, TheCursorFollowsTheToolOverTheCanvas)
{
    TempDir folder;
    app.m_strIniPath = folder.Path("Spinvane.ini").u16string();
    // The settings come from a fresh profile in a temporary folder, not from any existing file.
    app.LoadSettings(ProfileSnapshot{Profile(app.m_strIniPath)});
    const struct {
        int command;
        Qt::CursorShape shape;
        QPoint hotSpot;
    } cases[] = {
        {kCmdToolPencil, Qt::BitmapCursor, {4, 16}}, {kCmdToolRing, Qt::BitmapCursor, {15, 11}},
        {kCmdToolSelect, Qt::BitmapCursor, {7, 4}},  {kCmdToolFill, Qt::BitmapCursor, {6, 18}},
        {kCmdToolArrow, Qt::ArrowCursor, {}},
    };
    for (const auto& c : cases) {
        frame.OnCommand(c.command);
        // Over canvas point (300, 300) each drawing tool shows its own bitmap cursor with the hot
        // spot listed, and the arrow tool shows the plain arrow.
        MoveWithoutButtons(ClientOf({300, 300}));
        EXPECT_EQ(Viewport()->cursor().shape(), c.shape) << c.command;
        if (c.shape == Qt::BitmapCursor) {
            EXPECT_EQ(Viewport()->cursor().hotSpot(), c.hotSpot) << c.command;
        }
        MoveWithoutButtons(ClientOf({565, 300}));
        // At (565, 300), beside the canvas, every tool shows the arrow.
        EXPECT_EQ(Viewport()->cursor().shape(), Qt::ArrowCursor) << "beside the canvas";
    }
}

TEST_F(EditView, ASelectionShowsItsFrameAndTravelsThroughTheSystemClipboard)
{
    frame.OnCommand(kCmdToolSelect);
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, ClientOf({81, 81}));
    QTest::mouseMove(Viewport(), ClientOf({239, 239}));
    // Dragging from (81, 81) to (239, 239) selects the 20 × 20 cells that the clipboard sizes
    // below report.
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, ClientOf({239, 239}));
    ASSERT_TRUE(view.Editor().HasSelection());
    const QImage shown = Viewport()->grab().toImage();
    // The top-left handle at (79, 79), two pixels out from where the drag began, is painted as the
    // canvas pixel XORed with RGB(255, 255, 163).
    const COLORREF under = view.Editor().Canvas().Pixel(79, 79) ^ RGB(255, 255, 163);
    EXPECT_EQ(shown.pixel(ClientOf({79, 79}).x(), ClientOf({79, 79}).y()), qRgb(GetRValue(under), GetGValue(under), GetBValue(under)))
        << "the top left handle";

    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    // The editor's format holds 8 bytes ahead of 4 bytes for each of the 20 × 20 cells: 8 + 1600 =
    // 1608 bytes; a 20 × 20 image is stored beside it.
    EXPECT_EQ(data->data(ClipboardFormatMime("TOVIBinaryBmpC")).size(), 8 + 4 * 20 * 20);
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(20, 20));

    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(view.Editor().HasSelection());
    frame.OnCommand(kCmdToolPencil);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    // Pasting from the pencil switches the frame to the select tool and places the 20 × 20 cells
    // at the grid's top left, cells 0 to 19.
    EXPECT_EQ(frame.Settings().Tool(), kToolSelect) << "a paste switches to the select tool";
    ASSERT_TRUE(view.Editor().HasSelection());
    EXPECT_EQ(view.Editor().CurrentSelection().Cells(), (InclusiveRect{0, 0, 19, 19}));
}

// What the view paints over a floating selection is its content over the canvas, opaque or
// letting the canvas through, wherever the view is scrolled and whatever part is painted; a
// selection of the whole grid is framed along the canvas's edges, where the frame can be seen.
TEST_F(EditView, TheFloatingContentAndItsFrameArePaintedWhereTheViewShowsThem)
{
    ScreenArray screen;
    for (std::size_t i = 0; i < screen.size(); ++i)
        screen[i] = LedPalette[(i / kScreenColumns + i / 40) % LedPalette.size()];
    project.SetCurrentScreenPixels(screen.data());
    // The project and the view get the same screen, so the selection's content matches the
    // project's.
    view.SetScreenPixels(screen.data(), sizeof screen);
    frame.OnCommand(kCmdToolSelect);
    view.OnCommand(kCmdEditSelectAll);
    const Selection& selection = view.Editor().CurrentSelection();
    const auto expected = [&](Point p) {
        const int zoom = view.Zoom();
        const COLORREF under = view.Editor().Canvas().Pixel(p.x, p.y);
        // The floating picture is read at the canvas point divided by the zoom: at zoom 20 canvas
        // point (530, 440) reads floating pixel (26, 22).
        const COLORREF floating = selection.Floating().Pixel(p.x / zoom, p.y / zoom);
        // Opaque blends the floating colour over the canvas at weight 200; transparent blends at
        // weight 50, and a floating pixel in the background colour lets the canvas through.
        const COLORREF shown = frame.Settings().PasteMode() == kPasteOpaque
                                   ? BlendColour(floating, under, 200)
                                   : BlendColour(under, floating == app.m_editorSettings.BackgroundColour() ? under : floating, 50);
        return qRgb(GetRValue(shown), GetGValue(shown), GetBValue(shown));
    };

    const QImage whole = Viewport()->grab().toImage();
    // 0xFFFFA3 in qRgb order is the same XOR as RGB(255, 255, 163) above; the whole-grid frame
    // shows along canvas column 0.
    EXPECT_EQ(whole.pixel(ClientOf({0, 4})), (expected({0, 4}) ^ 0xFFFFA3u)) << "the left side of the frame";
    EXPECT_EQ(whole.pixel(ClientOf({0, 0})), (expected({0, 0}) ^ 0xFFFFA3u)) << "the top left handle";

    view.SetZoom(20);
    view.ScrollToPosition({500, 600});
    const ScrollPoint scroll = view.GetScrollPosition();
    // At zoom 20 the requested position is kept, and a client point plus this position gives the
    // canvas point expected is asked for.
    ASSERT_EQ(scroll, (ScrollPoint{500, 600}));
    const QRect part(30, 40, 200, 150);
    for (const int command : {kCmdPasteOpaque, kCmdPasteTransparent}) {
        frame.OnCommand(command);
        const QImage shown = Viewport()->grab().toImage();
        // A grab of only part of the viewport paints just that region; every seventh pixel must
        // agree with both the full grab and the prediction.
        const QImage piece = Viewport()->grab(part).toImage();
        for (int y = 0; y < part.height(); y += 7) {
            for (int x = 0; x < part.width(); x += 7) {
                const QPoint client = part.topLeft() + QPoint(x, y);
                const QRgb want = expected({client.x() + scroll.x, client.y() + scroll.y});
                // The mask drops the alpha byte, so only the red, green and blue values are
                // compared.
                ASSERT_EQ(shown.pixel(client) & 0xFFFFFF, want & 0xFFFFFF) << command << " at " << x << ", " << y;
                ASSERT_EQ(piece.pixel(x, y) & 0xFFFFFF, want & 0xFFFFFF) << command << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
