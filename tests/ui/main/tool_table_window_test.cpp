#include "ui/main/window_input_fixture.h"

#include "app/main_layout.h"
#include "editor/tool_table.h"
#include "lang/tool_tips.h"
#include "model/screen_format.h"
#include "res/resources.h"

#include <QComboBox>
#include <QToolButton>

#include <set>

namespace {

class ToolTableInTheWindow : public WindowInput {
protected:
    void SetUp() override
    {
        WindowInput::SetUp();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    CMakeCBmpWnd& Frame() { return dialog->MakeWnd(); }
    int Tool() { return Frame().Settings().Tool(); }
    // Another tool than the row's, to choose it from.
    static int OtherThan(const ToolRow& row) { return row.tool == kToolPencil ? kCmdToolLine : kCmdToolPencil; }

    static QString TipOf(const ToolRow& row, const ToolTipTexts& texts)
    {
        return QString::fromStdU16String(std::u16string(texts.Text(row.tip))) + QStringLiteral(" (") +
               QKeySequence(row.key).toString(QKeySequence::NativeText) + QStringLiteral(")");
    }
};

// Every row of the tool table reaches the user: its button shows its picture and chooses it, its
// key chooses it wherever it came from, its tooltip names it and its key in both built-in
// languages, the pointer over the disc takes its cursor, and a drag across the disc with a tool
// that has a stroke changes the screen.
TEST_F(ToolTableInTheWindow, EveryToolIsChosenByItsButtonAndKeyExplainsItselfShowsItsCursorAndDraws)
{
    const Pixels band = [] {
        Pixels screen(kScreenPixels, LedPalette[kPaletteBlack]);
        for (int row = 0; row < kScreenRows; ++row)
            for (int column = 0; column <= 10; ++column)
                screen[static_cast<std::size_t>(row * kScreenColumns + column)] = LedPalette[2];
        return screen;
    }();
    std::set<int> pictures;
    for (const ToolRow& row : ToolTable()) {
        SCOPED_TRACE(row.tool);
        QToolButton* button = Frame().ToolBar().Button(row.command);
        ASSERT_NE(button, nullptr);
        const QImage picture = StripImage(kToolBarPalette, row.picture, 1.0).toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(button->icon().pixmap(StripImageSize(kToolBarPalette), 1.0).toImage(), picture);
        EXPECT_TRUE(pictures.insert(row.picture).second) << "a picture of its own";

        Frame().OnCommand(OtherThan(row));
        button->click();
        EXPECT_EQ(Tool(), row.tool) << "its button";
        Frame().OnCommand(OtherThan(row));
        dialog->activateWindow();
        QTest::keyClick(Window(), row.key.key(), row.key.keyboardModifiers());
        EXPECT_EQ(Tool(), row.tool) << "its key";

        const QString english = TipOf(row, BuiltInEnglishTips());
        EXPECT_GT(english.size(), 4);
        EXPECT_EQ(button->toolTip(), english);

        // Away from where the last drag ended, so that the pointer moves.
        QTest::mouseMove(Window(), OnCanvas({200, 200}));
        const QCursor shown = View().viewport()->cursor();
        const QCursor& wanted = app.m_hCursors[static_cast<std::size_t>(row.cursor)];
        EXPECT_EQ(shown.shape(), wanted.shape());
        EXPECT_EQ(shown.hotSpot(), wanted.hotSpot());

        View().Editor().SetScreenPixels(band.data(), band.size() * sizeof(COLORREF));
        QTest::mousePress(Window(), Qt::LeftButton, {}, OnCanvas({140, 280}));
        QTest::mouseMove(Window(), OnCanvas({180, 180}));
        QTest::mouseMove(Window(), OnCanvas({280, 140}));
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, OnCanvas({280, 140}));
        EXPECT_EQ(EditorPixels() != band, row.stroke != nullptr) << "draws";
        View().DropSelection();
    }

    Frame().OnCommand(kCmdToolPencil);
    Control<QComboBox>(kIdLanguage).setCurrentIndex(1);
    for (const ToolRow& row : ToolTable()) {
        SCOPED_TRACE(row.tool);
        const QString chinese = TipOf(row, BuiltInChineseTips());
        EXPECT_NE(chinese, TipOf(row, BuiltInEnglishTips()));
        EXPECT_EQ(Frame().ToolBar().Button(row.command)->toolTip(), chinese);
    }
}

} // namespace
