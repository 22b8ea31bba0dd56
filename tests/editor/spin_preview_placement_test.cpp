#include "editor/spin_preview_placement.h"

#include <gtest/gtest.h>

namespace {

// The main window and the preview as they open, frames included, the preview's picture 600 pixels
// across; at its smallest 400.
constexpr QSize kMain(865, 725);
constexpr QSize kPreferred(602, 680);
constexpr QSize kSmallest(402, 480);
// From the main window's top to the first line under its top row of controls.
constexpr int kTopRow = 92;

struct Case {
    const char* what;
    QRect available;
    QRect main;
    QRect expected;
};

TEST(SpinPreviewPlacement, BesideTheMainWindowWhereThereIsRoomElseOverItsFarSideBelowTheTopRow)
{
    const Case cases[] = {
        {"room on the right", {0, 0, 1920, 1050}, {{100, 50}, kMain}, {973, 50, 602, 680}},
        {"room on the left only", {0, 0, 1920, 1050}, {{1035, 50}, kMain}, {425, 50, 602, 680}},
        {"level with the main window as far as the screen goes", {0, 0, 1920, 1050}, {{100, 400}, kMain}, {973, 370, 602, 680}},
        {"a narrower room takes a smaller preview", {0, 0, 1400, 900}, {{20, 20}, kMain}, {893, 20, 507, 585}},
        {"a screen right of another, its task bar at the left, no room either side", {1968, 0, 1318, 728},
         {{2218, 0}, kMain}, {2525, 92, 558, 636}},
        {"a main window that fills the screen", {0, 0, 1366, 728}, {0, 0, 1366, 728}, {808, 92, 558, 636}},
        {"a screen smaller than the main window", {0, 0, 800, 600}, {{0, 0}, kMain}, {370, 92, 430, 508}},
    };
    for (const Case& c : cases) {
        const QRect& main = c.main;
        const QRect placed = PlaceSpinPreview(c.available, main, main.top() + kTopRow, kPreferred, kSmallest);
        EXPECT_EQ(placed, c.expected) << c.what;
        EXPECT_TRUE(c.available.contains(placed)) << c.what;
        // Either beside the main window or clear of its top row.
        EXPECT_TRUE(!placed.intersects(main) || placed.top() >= main.top() + kTopRow) << c.what;
        EXPECT_EQ(placed.width() - placed.height(), kPreferred.width() - kPreferred.height()) << c.what << ": a square picture";
    }
}

} // namespace
