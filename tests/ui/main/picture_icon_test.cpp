/*
 * Checks PictureIcon, which turns a drawing function into a QIcon that calls the function only
 * when a pixel size is first needed. It also checks StripIcon, which must show exactly the image
 * StripImage gives for the same index. Finally it checks that an index past the strip, or an
 * unknown resource id, gives a null icon.
 */
#include "res/picture_icon.h"
#include "res/resources.h"

#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

namespace {

// An icon draws only the sizes shown, each once; its other looks come from the normal picture.
TEST(PictureIcon, DrawsASizeWhenItIsFirstAskedFor)
{
    // Every size the drawing function is asked for is recorded in drawn, so the test can count the
    // calls.
    std::vector<QSize> drawn;
    const QIcon icon = PictureIcon([&](QSize size) {
        drawn.push_back(size);
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        return picture;
    });
    EXPECT_FALSE(icon.isNull());
    // Building the icon draws nothing yet.
    EXPECT_TRUE(drawn.empty());

    const QPixmap normal = icon.pixmap(QSize(24, 24), 1.0);
    EXPECT_EQ(normal.size(), QSize(24, 24));
    EXPECT_EQ(normal.toImage().pixelColor(3, 3), QColor(Qt::red));
    // A repeated request for the same size, and the disabled look, must both reuse the first
    // drawing; the single entry in drawn proves it.
    icon.pixmap(QSize(24, 24), 1.0);
    const QPixmap disabled = icon.pixmap(QSize(24, 24), 1.0, QIcon::Disabled);
    EXPECT_NE(disabled.toImage(), normal.toImage()) << "disabled looks different";
    EXPECT_EQ(drawn, std::vector<QSize>{QSize(24, 24)});

    // At a device pixel ratio of 2.0 the 24 × 24 request is drawn at 48 × 48, which is a new size
    // and so a second call.
    const QPixmap sharp = icon.pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(sharp.size(), QSize(48, 48)) << "drawn for the screen's pixels";
    EXPECT_EQ(drawn, (std::vector<QSize>{QSize(24, 24), QSize(48, 48)}));
}

TEST(PictureIcon, StripIconsShowTheirPictureOfTheStrip)
{
    for (const int index : {0, 7, 34}) {
        const QPixmap shown = StripIcon(kToolBarPalette, index).pixmap(StripImageSize(kToolBarPalette), 1.0);
        EXPECT_EQ(shown.toImage(), StripImage(kToolBarPalette, index, 1.0).toImage()) << "picture " << index;
    }
    // Index 35 gives a null icon while 34 still draws, and an unknown resource id gives null too.
    EXPECT_TRUE(StripIcon(kToolBarPalette, 35).isNull());
    EXPECT_TRUE(ResourceIcon(12345).isNull());
}

} // namespace
