/*
 * Checks rendering at a device pixel ratio of 2 for the editor disc, the thumbnails and the icons.
 * Where the process is not at ratio 2, RunAtRatioTwo reruns the same test in a child with
 * QT_SCALE_FACTOR=2 and judges it by exit code and output. In the child the checks themselves run.
 * ShowPattern puts one fixed random screen into both the view and the document, so every pixel has
 * a palette colour to compare.
 */
#include "ui/main/main_window_fixture.h"

#include "model/led_palette.h"
#include "model/list_layout.h"
#include "model/render_square.h"
#include "platform/surface_image.h"
#include "res/resources.h"

#include <QProcess>
#include <QTest>

#include <random>

namespace {

constexpr qreal kRatio = 2.0;

// A screen of the device pixel ratio 2 shows every pixel of the disc and the thumbnails as a 2 × 2
// block of its own colour: nothing smoothed in between.
class HighDensity : public MainWindowTest {
protected:
    // The ratio belongs to the process's screens: the checks run in a process of their own whose
    // screens have it.
    static bool RunAtRatioTwo()
    {
        // In the child the ratio is already 2, and false lets the test body run there; in the
        // parent, true means the child did the checking.
        if (qFuzzyCompare(qApp->devicePixelRatio(), kRatio))
            return false;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        const QString test = QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        // The filter names this test alone, so the child's summary must read exactly "1 test".
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HighDensity.") + test});
        // The child has 120000 ms, two minutes, to start and finish.
        EXPECT_TRUE(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        return true;
    }

    void ShowPattern()
    {
        // The fixed seed gives the same pattern on every run, so a failure can be reproduced.
        std::mt19937 random(11);
        std::vector<COLORREF> screen(kScreenPixels);
        for (COLORREF& colour : screen)
            colour = LedPalette[random() % LedPalette.size()];
        // The view takes its pixels as a byte count, kScreenPixels × sizeof(COLORREF). The
        // document gets the same pixels.
        dialog->MakeWnd().View().SetScreenPixels(screen.data(), screen.size() * sizeof(COLORREF));
        dialog->Document().SetCurrentScreenPixels(screen.data());
    }
};

TEST_F(HighDensity, TheDiscShowsEachCanvasPixelAsACrispBlock)
{
    if (RunAtRatioTwo())
        return;
    Open();
    ShowPattern();
    CEditCBmpView& view = dialog->MakeWnd().View();
    const QImage canvas = SurfaceToImage(view.Editor().Canvas()).convertToFormat(QImage::Format_RGB32);
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.devicePixelRatio(), kRatio);
    // The corner is where canvas pixel 0, 0 lies in the viewport in logical pixels. The compared
    // area is clipped to what the viewport shows.
    const QPoint corner = view.ClientPoint({0, 0});
    const int width = std::min(canvas.width(), view.viewport()->width() - corner.x());
    const int height = std::min(canvas.height(), view.viewport()->height() - corner.y());
    ASSERT_GT(width, 100);
    // Canvas pixel (x, y) maps to a 2 × 2 device block whose corners are reached by adding d % 2
    // and d / 2. For example, d = 3 is its lower-right pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(shown.pixel(2 * (corner.x() + x) + d % 2, 2 * (corner.y() + y) + d / 2), canvas.pixel(x, y))
                    << "canvas pixel " << x << ", " << y;
}

TEST_F(HighDensity, ThumbnailsShowEachPixelOfTheSquareAsACrispBlock)
{
    if (RunAtRatioTwo())
        return;
    Open();
    ShowPattern();
    SquarePicture square;
    // The reference picture for thumbnail 0 is rendered separately from screen 0 with a default
    // SquareClip.
    ASSERT_TRUE(RenderSquare(dialog->ListView().Screens(), 0, SquareClip{}, square));
    const QImage shown = dialog->ListView().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.devicePixelRatio(), kRatio);
    const ItemRect thumb = ThumbnailRect(0);
    for (int y = 0; y < kThumbSize; ++y)
        for (int x = 0; x < kThumbSize; ++x) {
            // The square's COLORREF is converted channel by channel with qRgb to match the grabbed
            // image's format.
            const COLORREF c = square[static_cast<std::size_t>(y * kThumbSize + x)];
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(shown.pixel(2 * (thumb.left + x) + d % 2, 2 * (thumb.top + y) + d / 2),
                          qRgb(GetRValue(c), GetGValue(c), GetBValue(c)))
                    << "square pixel " << x << ", " << y;
        }
}

TEST_F(HighDensity, IconsAreDrawnForTheScreensPixels)
{
    if (RunAtRatioTwo())
        return;
    Open();
    for (int id : {kIdOpen, kIdSave, kIdLoadPic, kIdSavePic, kIdImport, kIdSend, kIdClear, kIdExit}) {
        auto& button = Control<QAbstractButton>(id);
        // Asking for the icon at ratio 2 must give twice the logical icon size for every listed
        // button.
        const QPixmap icon = button.icon().pixmap(button.iconSize(), kRatio);
        EXPECT_EQ(icon.size(), button.iconSize() * 2) << "button " << id;
    }
    // The palette toolbar's strip image is checked the same way, at its own size.
    const QPixmap strip = StripIcon(kToolBarPalette, 0).pixmap(StripImageSize(kToolBarPalette), kRatio);
    EXPECT_EQ(strip.size(), StripImageSize(kToolBarPalette) * 2);
}

} // namespace
