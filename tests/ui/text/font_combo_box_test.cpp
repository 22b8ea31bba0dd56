/*
 * Checks CFontComboBox against the shared font list. The box must hold one line per item of that
 * list, start with nothing chosen, and keep its names in case-insensitive order. SelectFace must
 * pick a line only on an exact, case-sensitive name. The item delegate must draw each name in its
 * own face after a type mark, and the last test checks this by painting one line into a white
 * image and looking for ink in column bands.
 */
#include "ui/text/font_combo_box.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

TEST(FontComboBox, ListsEveryFamilyOnceWithNothingSelected)
{
    CFontComboBox list;
    // The box's size is compared with the items of the shared font list, so the box adds no line
    // of its own and drops none.
    EXPECT_EQ(static_cast<std::size_t>(list.count()), ListItems(*AcquireSharedFontList()).size());
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_TRUE(list.currentText().isEmpty());
    // Neighbours are compared from index 1, so an empty or one-line box passes with no comparison;
    // equal names compare as 0 and are allowed.
    for (int i = 1; i < list.count(); ++i)
        EXPECT_LE(QString::compare(list.itemText(i - 1), list.itemText(i), Qt::CaseInsensitive), 0);
}

TEST(FontComboBox, SelectsOnlyTheExactFace)
{
    CFontComboBox list;
    // A prefix of a family name is no match, and the failed call leaves the box with no line
    // chosen.
    EXPECT_FALSE(list.SelectFace(QStringLiteral("DejaVu")));
    EXPECT_EQ(list.currentIndex(), -1);

    EXPECT_TRUE(list.SelectFace(QStringLiteral("DejaVu Sans")));
    EXPECT_EQ(list.currentText(), QStringLiteral("DejaVu Sans"));
    // Case matters here: the lower-case name fails and the earlier choice stays.
    EXPECT_FALSE(list.SelectFace(QStringLiteral("dejavu sans mono")));
    EXPECT_EQ(list.currentText(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(list.SelectFace(QStringLiteral("DejaVu Sans Mono")));
    EXPECT_EQ(list.currentText(), QStringLiteral("DejaVu Sans Mono"));
}

TEST(FontComboBox, LinesDrawTheirNameInTheirOwnFaceAfterTheTypeMark)
{
    CFontComboBox list;
    QFont interfaceFont(QStringLiteral("DejaVu Serif"));
    interfaceFont.setPixelSize(12);
    list.setFont(interfaceFont);
    ASSERT_TRUE(list.SelectFace(QStringLiteral("DejaVu Sans")));
    const QModelIndex line = list.model()->index(list.currentIndex(), 0);

    // The name font takes the line's family but not the interface font's size: 12 pixels are set
    // on the box, yet 16 are drawn.
    const QFont drawn = list.ItemDelegate().NameFont(line, interfaceFont);
    EXPECT_EQ(QFontInfo(drawn).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(drawn.pixelSize(), 16);

    // The picture is 200 by 20 and starts all white, so any pixel that is not white was drawn by
    // the delegate.
    QImage picture(200, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = picture.rect();
    option.font = interfaceFont;
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::Text, Qt::black);
    {
        QPainter painter(&picture);
        list.ItemDelegate().paint(&painter, option, line);
    }
    // The TrueType mark within the first 16 columns, the name from column 22 on.
    auto inked = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (picture.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(0, 16));
    // Columns 16 to 21 are the gap between the mark and the name and must stay white.
    EXPECT_FALSE(inked(16, 22));
    EXPECT_TRUE(inked(22, 200));
    // A line is as tall as the taller of 16 pixels and the 12-pixel interface font's line height.
    EXPECT_EQ(list.ItemDelegate().sizeHint(option, line).height(), std::max(16, QFontMetrics(interfaceFont).height()));
}
