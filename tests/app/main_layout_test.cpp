/*
 * Checks the conversion of dialog units to pixels, the template rectangles of the controls, and
 * how LayoutControls places them for a client size.
 */
#include "app/main_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(MainLayout, DialogUnitsBecomeSevenPixelsForFour)
{
    EXPECT_EQ(DialogUnitsToPixels(kDialogWidthUnits), 863);
    EXPECT_EQ(DialogUnitsToPixels(kDialogHeightUnits), 698);
    EXPECT_EQ(TemplateRect(kIdOpen), (PixelRect{7, 5, 96, 54}));
    EXPECT_EQ(TemplateRect(kIdSend), (PixelRect{483, 5, 581, 54}));
    EXPECT_EQ(TemplateRect(kIdExit), (PixelRect{5, 625, 124, 670}));
    EXPECT_EQ(TemplateRect(kIdUsbIndicator).Width(), 23);
    // An id with no template gives an empty rectangle.
    EXPECT_EQ(TemplateRect(4242), PixelRect{});
    EXPECT_EQ(InitialListRect(), (PixelRect{8, 44, 114, 624}));
    EXPECT_EQ(InitialEditorRect(), (PixelRect{120, 44, 750, 624}));
}

TEST(MainLayout, FollowsTheClientSizeKeepingHeightsAndLeftEdges)
{
    const MainLayout start{TemplateRect(kIdProgress), {}, InitialListRect(), TemplateRect(kIdExit),
                           TemplateRect(kIdClear), InitialEditorRect()};
    // The sizes are the template's own, a smaller one and a larger one.
    for (const auto& [w, h] : {std::pair{863, 698}, std::pair{820, 600}, std::pair{1600, 1000}}) {
        const MainLayout next = LayoutControls(w, h, TemplateRect(kIdOpen), start);
        // The progress bar is 23 high along the bottom. It stops 84 short of the right, where the
        // 80-wide cancel button sits after a 4-pixel gap. At 863 × 698 the bar is {0, 675, 779,
        // 698}.
        EXPECT_EQ(next.progress, (PixelRect{0, h - 23, w - 84, h})) << w << " × " << h;
        EXPECT_EQ(next.cancelSend, (PixelRect{w - 80, h - 23, w, h})) << w << " × " << h;
        const int progressTop = h - 23;
        // Exit sits 4 above the progress bar and is 45 high: at h = 698 it runs from 626 to 671.
        // Clear sits 8 above Exit.
        EXPECT_EQ(next.exit, (PixelRect{8, progressTop - 4 - 45, 114, progressTop - 4}));
        EXPECT_EQ(next.clear, (PixelRect{8, next.exit.top - 8 - 45, 114, next.exit.top - 8}));
        // The list keeps top 62 and ends two button heights and 20 more above the bar: 675 − 90 −
        // 20 = 565.
        EXPECT_EQ(next.list, (PixelRect{8, 62, 114, progressTop - 2 * 45 - 20}));
        EXPECT_EQ(next.editor, (PixelRect{120, 62, w - 8, progressTop - 4}));
        // Laying out from the result gives the same result.
        EXPECT_EQ(LayoutControls(w, h, TemplateRect(kIdOpen), next), next) << "a second pass changes nothing";
    }
}

} // namespace
