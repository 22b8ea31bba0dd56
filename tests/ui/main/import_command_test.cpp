#include "ui/main/main_window_fixture.h"

#include "device/picture_import.h"
#include "editor/disc_dither.h"
#include "editor/floating_content.h"
#include "editor/imported_screen.h"
#include "editor/selection.h"
#include "frame/palette.h"
#include "model/led_palette.h"
#include "support/temp_dir.h"
#include "support/tiny_gif.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <random>

#include <sys/stat.h>
#include <set>

namespace {

class ImportCommand : public MainWindowTest {
protected:
    std::u16string PathOf(const std::string& name) { return temp.Path(name).u16string(); }
    void Click(int id) { Control<QPushButton>(id).click(); }
    CEditCBmpView& View() { return dialog->MakeWnd().View(); }
    std::vector<COLORREF> ListScreen() { return dialog->Document().CurrentScreenColors(); }
    void ShowScreen(const std::vector<COLORREF>& screen)
    {
        View().SetScreenPixels(screen.data(), screen.size() * sizeof(COLORREF));
        dialog->Document().SetCurrentScreenPixels(screen.data());
    }
    // The colours that occur on the list's current screen.
    std::set<COLORREF> ColoursOnScreen()
    {
        const std::vector<COLORREF> screen = ListScreen();
        return {screen.begin(), screen.end()};
    }

    // A picture of one colour saved under the name; its path.
    std::u16string SavedPicture(const std::string& name, QSize size, QRgb colour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        EXPECT_TRUE(picture.save(QString::fromStdU16String(PathOf(name))));
        return PathOf(name);
    }
    // A screen list of `count` screens of distinct colours with screen `current` current.
    void ListOf(int count, int current)
    {
        ScreenList& list = dialog->ListView().List();
        while (list.Count() < count)
            list.OnCommand(kCmdAddNew);
        for (int i = 0; i < count; ++i) {
            list.EnsureVisible(i);
            list.ShowCurrentInEditor();
            ShowScreen(std::vector<COLORREF>(kScreenPixels, LedPalette[static_cast<std::size_t>(i % 8)]));
        }
        list.EnsureVisible(current);
        list.ShowCurrentInEditor();
    }
    std::u16string Gif(const std::string& name, const std::vector<int>& colours)
    {
        WriteBytes(temp.Path(name), TinyAnimatedGif({1000, 250}, colours));
        return PathOf(name);
    }
    ScreenLeds ScreenAt(int i)
    {
        ScreenLeds leds;
        dialog->Document().Screens().UnpackPixels(dialog->Document().Screens().Screen(i), leds.data());
        return leds;
    }

    TempDir temp;
};

TEST_F(ImportCommand, APictureLandsCentredAsAFloatingSelectionThatCanBeUndone)
{
    Open();
    ASSERT_EQ(app.m_editorSettings.BackgroundColour(), LedPalette[kPaletteBlack]);
    const std::vector<COLORREF> blue(kScreenPixels, LedPalette[4]);
    ShowScreen(blue);

    // Twice the canvas: the left half see-through, the right half red.
    QImage picture(1120, 1120, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 560; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    ASSERT_TRUE(picture.save(QString::fromStdU16String(PathOf("half.png"))));
    files.answers = {PathOf("half.png")};
    Click(kIdImport);

    ASSERT_EQ(files.requests.size(), 1u);
    const FileDialogRequest& request = files.requests[0];
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(request.title, u"Import File");
    EXPECT_TRUE(request.filter.starts_with(u"BMP file(*.BMP)|*.bmp|JPG file(*.JPG)|*.jpg|PNG file(*.PNG)|*.png|"));
    EXPECT_EQ(request.defaultExtension, u"BMP");
    EXPECT_EQ(request.initialName, u"*.Bmp");
    EXPECT_TRUE(boxes.shown.empty());

    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), kToolSelect);
    ASSERT_TRUE(View().Editor().HasSelection());
    const Selection& selection = View().Editor().CurrentSelection();
    EXPECT_EQ(selection.Scale(), 1);
    EXPECT_EQ(selection.Cells(), (InclusiveRect{0, 0, 559, 559})) << "shrunk to the 560 × 560 canvas";
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(560, 560)) << "the clipboard holds the picture";
    // The see-through half is laid over black and covers the blue below it.
    EXPECT_EQ(ColoursOnScreen(), (std::set<COLORREF>{LedPalette[0], LedPalette[kPaletteRed]}));

    // A change of paste mode lays the picture again at once: now its black lets the blue through.
    const std::vector<COLORREF> opaque = ListScreen();
    dialog->MakeWnd().OnCommand(kCmdPasteTransparent);
    const std::vector<COLORREF> transparent = ListScreen();
    for (std::size_t i = 0; i < opaque.size(); ++i)
        ASSERT_EQ(transparent[i], opaque[i] == LedPalette[0] ? LedPalette[4] : opaque[i]) << "LED " << i;

    QTest::keyClick(&View(), Qt::Key_Escape);
    EXPECT_FALSE(View().Editor().HasSelection());
    EXPECT_EQ(ListScreen(), transparent) << "the dropped picture stays";
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ListScreen(), blue) << "one undo step takes the import back";
}

TEST_F(ImportCommand, AFileThatIsNoPictureChangesNothingButIsRemembered)
{
    Open();
    const std::vector<COLORREF> before = ListScreen();
    const std::u16string path = PathOf("notes.png");
    WriteBytes(temp.Path("notes.png"), std::vector<std::uint8_t>(2000, 'x'));
    files.answers = {path};
    Click(kIdImport);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, u"Open file error!\n" + path + u": not a picture");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_FALSE(View().Editor().HasSelection());
    EXPECT_EQ(dialog->MakeWnd().Settings().Tool(), kToolPencil);
    EXPECT_EQ(ListScreen(), before);

    Click(kIdImport);
    EXPECT_EQ(files.requests.back().initialName, path);
}

// The file ends half-way through the picture: importing what could be read would put a picture
// on the disc the user never made, so the import is refused with the reason before anything changes.
TEST_F(ImportCommand, ADamagedOrUnreadablePictureIsRefusedWithItsReason)
{
    Open();
    const std::vector<COLORREF> before = ListScreen();
    QImage photograph(600, 400, QImage::Format_RGB32);
    photograph.fill(qRgb(200, 30, 30));
    ASSERT_TRUE(photograph.save(QString::fromStdU16String(PathOf("whole.jpg")), "jpeg"));
    const std::vector<std::uint8_t> jpeg = ReadBytes(temp.Path("whole.jpg"));
    WriteBytes(temp.Path("cut.jpg"), {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)});
    const auto gif = TinyAnimatedGif({1000, 250}, {1, 2, 4});
    WriteBytes(temp.Path("cut.gif"), {gif.begin(), gif.begin() + static_cast<std::ptrdiff_t>(gif.size() * 7 / 10)});
    ASSERT_EQ(mkfifo(temp.Path("fifo.png").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::u16string reason;
    };
    for (const Case& c : {Case{"cut.jpg", u"the picture is cut short: the file ends before the picture does"},
                          Case{"cut.gif", u"the picture is cut short: the file ends before the picture does"},
                          Case{"fifo.png", u"a named pipe (FIFO), not a file"}}) {
        boxes.shown.clear();
        files.answers = {PathOf(c.name)};
        Click(kIdImport);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.name << ": no question about frames first";
        EXPECT_EQ(boxes.shown[0].text, u"Open file error!\n" + PathOf(c.name) + u": " + c.reason);
        EXPECT_FALSE(View().Editor().HasSelection()) << c.name;
        EXPECT_EQ(ListScreen(), before) << c.name;
        EXPECT_EQ(dialog->ListView().List().Count(), 1) << c.name;
    }
}

TEST_F(ImportCommand, OpeningAPictureDropsTheFloatingSelectionFirst)
{
    Open();
    files.answers = {SavedPicture("green.bmp", {300, 200}, qRgb(0, 255, 0))};
    Click(kIdImport);
    ASSERT_TRUE(View().Editor().HasSelection());
    EXPECT_EQ(View().Editor().CurrentSelection().Cells(), (InclusiveRect{130, 180, 429, 379})) << "unscaled, centred";
    const std::vector<COLORREF> composed = ListScreen();
    ASSERT_TRUE(std::count(composed.begin(), composed.end(), LedPalette[2]) > 0);

    Click(kIdLoadPic);  // cancelled
    EXPECT_FALSE(View().Editor().HasSelection());
    EXPECT_EQ(ListScreen(), composed);
    EXPECT_TRUE(std::equal(composed.begin(), composed.end(), View().Editor().Pixels().begin()))
        << "the editor keeps the dropped picture too";
}

// An animation, once the user agrees, fills the current screen and the ones after it, appending
// where the list ends; each frame lands as a still picture dropped in the middle at the standard
// zoom would, each screen takes one undo step, and the current screen stays current.
TEST_F(ImportCommand, AnAnimationBecomesScreensFromTheCurrentOne)
{
    Open();
    ListOf(2, 1);
    const ScreenLeds before = ScreenAt(1);
    const std::u16string gif = Gif("three.gif", {1, 2, 4});
    files.answers = {gif};
    boxes.answers = {IDYES};
    Click(kIdImport);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_NE(boxes.shown[0].text.find(u"3 frames"), std::u16string::npos);
    ScreenList& list = dialog->ListView().List();
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.m_nCur, 1);
    const auto frames = PictureFile(gif).Frames(StandardCanvasSize(), 3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(ScreenAt(1), ImportedScreen(frames[0], before));
    EXPECT_EQ(ScreenAt(2), ImportedScreen(frames[1], ScreenLeds{}));
    EXPECT_EQ(ScreenAt(3), ImportedScreen(frames[2], ScreenLeds{}));
    const ScreenLeds second = ScreenAt(2);
    EXPECT_GT(std::count(second.begin(), second.end(), LedPalette[2]), 256) << "the wide frame covers the middle rings";
    const ScreenLeds shown = ScreenAt(1);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), View().Editor().Pixels().begin()));

    View().Editor().Undo();
    EXPECT_EQ(ScreenAt(1), before);
    EXPECT_FALSE(View().Editor().HasSelection());
}

// Answering No imports the first frame alone, as a floating selection like any picture.
TEST_F(ImportCommand, RefusingTheScreensImportsTheFirstFrame)
{
    Open();
    files.answers = {Gif("two.gif", {4, 2})};
    boxes.answers = {IDNO};
    Click(kIdImport);
    EXPECT_EQ(dialog->ListView().List().Count(), 1);
    ASSERT_TRUE(View().Editor().HasSelection());
    EXPECT_TRUE(ColoursOnScreen().contains(LedPalette[4]));
    EXPECT_FALSE(ColoursOnScreen().contains(LedPalette[2]));
}

// The screens end at the limit; the frames that did not fit are counted in a message.
TEST_F(ImportCommand, FramesBeyondTheLastScreenAreSkippedAndSaid)
{
    Open();
    ListOf(kMaxScreens - 1, kMaxScreens - 2);
    files.answers = {Gif("five.gif", {1, 2, 3, 4, 5})};
    boxes.answers = {IDYES, IDOK};
    Click(kIdImport);
    EXPECT_EQ(dialog->ListView().List().Count(), kMaxScreens);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].icon, MessageIcon::Information);
    EXPECT_EQ(boxes.shown[1].text, u"Only 21 screens fit: 3 frames were skipped.");
    EXPECT_EQ(ScreenAt(kMaxScreens - 1)[PixelNumber(31, 0)], LedPalette[2]);
}

// With dithering chosen in the Import button's menu, a grey that the threshold turns black lights
// a share of white LEDs instead, and the choice goes to the settings.
TEST_F(ImportCommand, DitheringChosenInTheMenuMixesLedsForAGrey)
{
    Open();
    const std::u16string grey = SavedPicture("grey.png", {560, 560}, qRgb(100, 100, 100));
    files.answers = {grey};
    Click(kIdImport);
    EXPECT_EQ(ColoursOnScreen(), std::set<COLORREF>{LedPalette[kPaletteBlack]});
    View().DropSelection();

    QAction& dither = dialog->ImportOptionsArrow().DitherAction();
    EXPECT_FALSE(dither.isChecked());
    dither.trigger();
    EXPECT_TRUE(app.m_import.Dither());
    files.answers = {grey};
    Click(kIdImport);
    const std::vector<COLORREF> screen = ListScreen();
    const auto white = std::count(screen.begin(), screen.end(), LedPalette[kPaletteWhite]);
    EXPECT_EQ(white + std::count(screen.begin(), screen.end(), LedPalette[kPaletteBlack]), kScreenPixels);
    EXPECT_NEAR(static_cast<double>(white) / kScreenPixels, 100.0 / 255, 0.02);
}

// The disc a picture is fitted to is kept from one import to the next and made again when the
// zoom changes: the floating picture shows the LEDs of the zoom the editor shows, thresholded or
// dithered.
TEST_F(ImportCommand, TheFloatingPictureShowsTheLedsOfTheCurrentZoom)
{
    Open();
    QImage grainy(500, 400, QImage::Format_RGB32);
    std::mt19937 random(11);
    for (int y = 0; y < grainy.height(); ++y)
        for (int x = 0; x < grainy.width(); ++x)
            grainy.setPixel(x, y, qRgb(static_cast<int>(random() % 256), x * 255 / 499, static_cast<int>(random() % 256)));
    const std::u16string path = PathOf("grainy.png");
    ASSERT_TRUE(grainy.save(QString::fromStdU16String(path)));

    for (const bool dither : {false, true}) {
        if (dither)
            dialog->ImportOptionsArrow().DitherAction().trigger();
        for (const int command : {kCmdZoomStandard, kCmdZoomIn, kCmdZoomIn, kCmdZoomStandard}) {
            dialog->MakeWnd().OnCommand(command);
            files.answers = {path};
            Click(kIdImport);
            ASSERT_TRUE(View().Editor().HasSelection());
            const int zoom = View().Editor().Zoom();
            const QImage fitted = ImportPicture(path, QSize(70 * zoom, 70 * zoom));
            const Surface expected =
                FloatingFromPicture(dither ? DitheredForDisc(fitted, zoom) : ThresholdedForDisc(fitted, zoom));
            const Surface& floating = View().Editor().CurrentSelection().Floating();
            for (int y = 0; y < expected.Height(); ++y)
                for (int x = 0; x < expected.Width(); ++x)
                    ASSERT_EQ(floating.Pixel(x, y), expected.Pixel(x, y))
                        << "zoom " << zoom << (dither ? ", dithered" : ", thresholded") << ", pixel " << x << ", " << y;
        }
    }
}

} // namespace
