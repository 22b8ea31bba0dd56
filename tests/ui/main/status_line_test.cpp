#include "ui/main/window_input_fixture.h"

#include "frame/palette.h"
#include "support/temp_dir.h"
#include "ui/editor/status_line.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class StatusLineTest : public WindowInput {
protected:
    CStatusLine& Status() { return dialog->MakeWnd().StatusLine(); }
};

// Rows are numbered as the screen holds them: 0 the outermost ring, 31 the innermost; columns
// from straight down, clockwise.
TEST_F(StatusLineTest, NamesTheRingAndColumnOfTheLedUnderThePointer)
{
    // Zoom 8: the centre at (280, 280), rings 8 pixels wide from radius 24 to 280.
    const struct {
        Point at;
        const char* text;
    } cases[] = {
        {{277, 556}, "Ring 0  Column 0"},      // just clockwise of straight down, in the outer ring
        {{280, 100}, "Ring 12  Column 128"},   // straight up, 180 pixels out: ring position 12.5
        {{100, 277}, "Ring 12  Column 64"},    // a quarter turn clockwise from the bottom: to the left
        {{460, 283}, "Ring 12  Column 192"},   // just short of three quarters of a turn
    };
    for (const auto& c : cases) {
        QTest::mouseMove(Window(), OnCanvas(c.at));
        EXPECT_EQ(Status().CellText().toStdString(), c.text);
    }
    QTest::mouseMove(Window(), OnCanvas({2, 2}));
    EXPECT_EQ(Status().CellText(), QString());
}

TEST_F(StatusLineTest, ShowsTheZoomTheColoursAndTheLanguage)
{
    EXPECT_EQ(Status().ZoomText(), QStringLiteral("Zoom 8"));
    dialog->MakeWnd().OnCommand(kCmdZoomIn);
    EXPECT_EQ(Status().ZoomText(), QStringLiteral("Zoom 9"));

    dialog->MakeWnd().OnCommand(kCmdColourBlue);
    dialog->MakeWnd().OnCommand(kCmdBackYellow);
    EXPECT_EQ(Status().DrawingSwatch(), LedPalette[4]);
    EXPECT_EQ(Status().BackgroundSwatch(), LedPalette[3]);

    Control<QComboBox>(kIdLanguage).setCurrentIndex(1);
    EXPECT_EQ(Status().ZoomText(), QStringLiteral("缩放 9"));
}

TEST_F(StatusLineTest, TheTitleNamesTheProjectAndMarksUnsavedChanges)
{
    TempDir temp;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Gyrolux"));
    Click(OnCanvas({140, 280}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->windowTitle() == QStringLiteral("Gyrolux*"); }, 2000));

    files.answers = {temp.Path("show.bin").u16string()};
    Control<QPushButton>(kIdSave).click();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Gyrolux - show.bin"));
    EXPECT_EQ(Status().FileNameText(), QStringLiteral("show.bin"));

    Click(OnCanvas({400, 280}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->windowTitle() == QStringLiteral("Gyrolux - show.bin*"); }, 2000));
}

} // namespace
