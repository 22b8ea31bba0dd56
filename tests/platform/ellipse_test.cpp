/*
 * Checks DrawEllipse on a Surface with a pen colour and an optional brush. Boxes include their
 * left and top edges and exclude their right and bottom ones, so {2, 3, 3, 4} is the single pixel
 * at (2, 3). The pictures are compared against ASCII art, checked for whole-range properties over
 * many sizes, and drawn with boxes far outside the picture.
 */
#include "platform/ellipse.h"
#include "platform/surface.h"

#include "pixel_expect.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr COLORREF kPen = RGB(255, 0, 0);
constexpr COLORREF kBrush = RGB(0, 0, 255);

// Draws into a new surface, 7 × 7 unless told otherwise, whose untouched pixels read as RGB(0, 0,
// 0).
Surface Ellipse(const Rect& box, std::optional<COLORREF> brush, int width = 7, int height = 7)
{
    Surface surface(width, height);
    DrawEllipse(surface, box, kPen, brush);
    return surface;
}

TEST(Ellipse, HandCheckedSmallBoxes)
{
    struct Case {
        const char* name;
        Rect box;
        std::initializer_list<std::string_view> outline;
        std::initializer_list<std::string_view> filled;
    };
    // Rows run top to bottom: '#' is the pen, 'o' the brush and '.' untouched; {1, 1, 6, 6} spans
    // columns and rows 1 to 5.
    const Case cases[] = {
        {"1 × 1", {2, 3, 3, 4}, {".......", ".......", ".......", "..#....", ".......", ".......", "......."},
         {".......", ".......", ".......", "..#....", ".......", ".......", "......."}},
        {"horizontal line", {1, 1, 6, 2}, {".......", ".#####.", ".......", ".......", ".......", ".......", "......."},
         {".......", ".#####.", ".......", ".......", ".......", ".......", "......."}},
        {"vertical line", {0, 2, 1, 6}, {".......", ".......", "#......", "#......", "#......", "#......", "......."},
         {".......", ".......", "#......", "#......", "#......", "#......", "......."}},
        {"2 × 2", {0, 0, 2, 2}, {"##.....", "##.....", ".......", ".......", ".......", ".......", "......."},
         {"##.....", "##.....", ".......", ".......", ".......", ".......", "......."}},
        {"5 × 5 circle", {1, 1, 6, 6}, {".......", "..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", "......."},
         {".......", "..###..", ".#ooo#.", ".#ooo#.", ".#ooo#.", "..###..", "......."}},
        {"3 × 3, a ring without corners", {0, 0, 3, 3}, {".#.....", "#.#....", ".#.....", ".......", ".......", ".......", "......."},
         {".#.....", "#o#....", ".#.....", ".......", ".......", ".......", "......."}},
        {"4 × 4", {3, 3, 7, 7}, {".......", ".......", ".......", "....##.", "...#..#", "...#..#", "....##."},
         {".......", ".......", ".......", "....##.", "...#oo#", "...#oo#", "....##."}},
        {"7 × 4", {0, 1, 7, 5}, {".......", "..###..", "##...##", "##...##", "..###..", ".......", "......."},
         {".......", "..###..", "##ooo##", "##ooo##", "..###..", ".......", "......."}},
        {"2 × 7", {3, 0, 5, 7}, {"...##..", "...##..", "...##..", "...##..", "...##..", "...##..", "...##.."},
         {"...##..", "...##..", "...##..", "...##..", "...##..", "...##..", "...##.."}},
    };
    for (const Case& c : cases) {
        // Each box is drawn twice, once outline-only and once with the brush, against its two
        // pictures.
        EXPECT_TRUE(SamePixels(Ellipse(c.box, std::nullopt), PictureFromArt(c.outline, {{'#', kPen}}))) << c.name;
        EXPECT_TRUE(SamePixels(Ellipse(c.box, kBrush), PictureFromArt(c.filled, {{'#', kPen}, {'o', kBrush}}))) << c.name;
    }
}

TEST(Ellipse, EmptyBoxesDrawNothing)
{
    // A box of zero width, one of zero height, and one whose right and bottom lie before its left
    // and top.
    for (const Rect& box : {Rect{2, 2, 2, 5}, Rect{2, 2, 5, 2}, Rect{5, 5, 2, 2}})
        EXPECT_TRUE(SamePixels(Ellipse(box, kBrush), Surface(7, 7)));
}

// Over many boxes: the outline stays in the box, touches its four sides, is symmetric, is a
// closed curve around the brushed inside, and the brushed pixels never touch the outside.
TEST(Ellipse, OutlineIsAClosedSymmetricCurveInscribedInTheBox)
{
    for (int width = 1; width <= 24; ++width) {
        for (int height = 1; height <= 24; ++height) {
            // The box starts at (2, 3) and reaches at most (26, 27), so every neighbour looked at
            // below stays inside the 30 × 30 picture.
            const Rect box{2, 3, 2 + width, 3 + height};
            const Surface filled = Ellipse(box, kBrush, 30, 30);
            const Surface outline = Ellipse(box, std::nullopt, 30, 30);
            bool touches[4] = {};
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 30; ++x) {
                    const COLORREF c = filled.Pixel(x, y);
                    // The outline-only picture must equal the filled one with its brush pixels
                    // left blank, so the brush never covers the pen.
                    ASSERT_EQ(outline.Pixel(x, y), c == kPen ? kPen : RGB(0, 0, 0)) << width << "×" << height << " at " << x << "," << y;
                    if (c == RGB(0, 0, 0))
                        continue;
                    ASSERT_TRUE(box.Contains({x, y})) << width << "×" << height;
                    // Mirrors across the box's middle: with left 2 and right 7, x = 2 pairs with 2
                    // + 7 − 1 − 2 = 6.
                    ASSERT_EQ(c, filled.Pixel(box.left + box.right - 1 - x, y)) << width << "×" << height;
                    ASSERT_EQ(c, filled.Pixel(x, box.top + box.bottom - 1 - y)) << width << "×" << height;
                    touches[0] |= x == box.left;
                    touches[1] |= x == box.right - 1;
                    touches[2] |= y == box.top;
                    touches[3] |= y == box.bottom - 1;
                    if (c == kBrush) {
                        // Every brushed pixel's four neighbours are painted, so no gap in the
                        // outline lets the inside reach the blank outside.
                        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                            ASSERT_NE(filled.Pixel(x + dx, y + dy), RGB(0, 0, 0)) << width << "×" << height;
                    }
                }
            }
            EXPECT_TRUE(touches[0] && touches[1] && touches[2] && touches[3]) << width << "×" << height;
        }
    }
}

TEST(Ellipse, HugeBoxesAreClippedToThePicture)
{
    // Only the middle of the left side of an enormous ellipse crosses this small picture.
    Surface surface(3, 3);
    // INT_MIN + INT_MAX is −1, so the box's vertical middle falls at about y = 0 and the picture's
    // three rows sit beside the widest part of the ellipse.
    DrawEllipse(surface, {0, INT_MIN, INT_MAX, INT_MAX}, kPen, kBrush);
    EXPECT_EQ(surface.Pixel(0, 1), kPen);
    EXPECT_EQ(surface.Pixel(2, 1), kBrush);
    Surface untouched(3, 3);
    // The whole box lies above and to the left of the picture, so nothing is drawn.
    DrawEllipse(untouched, {-50, -50, -10, -10}, kPen, kBrush);
    EXPECT_TRUE(SamePixels(untouched, Surface(3, 3)));
}

} // namespace
