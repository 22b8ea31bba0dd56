/*
 * Checks FloodFillSurface on small pictures drawn as text. Each test builds a surface with
 * PictureFromArt and fills from a start point whose colour must equal the third argument. It then
 * checks both the returned flag and every pixel with SamePixels.
 */
#include "platform/flood_fill.h"
#include "platform/surface.h"

#include "pixel_expect.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kWall = RGB(255, 255, 255);
constexpr COLORREF kPaint = RGB(255, 0, 0);
// Dots are black by PictureFromArt's default, so black is the colour each start below names as the
// one to replace.
const std::map<char, COLORREF> kLegend{{'#', kWall}, {'o', kPaint}, {'g', RGB(0, 255, 0)}};

TEST(FloodFill, FillsTheFourConnectedRegionOfTheStartColour)
{
    // The diagonal gap between the two walls does not let the fill through; the green pixel is
    // another colour and stays.
    Surface surface = PictureFromArt({"..#....", "..#....", "...#...", "g...#..", "#####.."}, kLegend);
    EXPECT_TRUE(FloodFillSurface(surface, {0, 0}, RGB(0, 0, 0), kPaint));
    EXPECT_TRUE(SamePixels(surface, PictureFromArt({"oo#....", "oo#....", "ooo#...", "gooo#..", "#####.."}, kLegend)));
}

TEST(FloodFill, ReachesAroundWindingWalls)
{
    Surface surface = PictureFromArt({"......", ".####.", ".#..#.", ".#.##.", ".#....", ".#####"}, kLegend);
    EXPECT_TRUE(FloodFillSurface(surface, {2, 2}, RGB(0, 0, 0), kPaint));
    EXPECT_TRUE(SamePixels(surface, PictureFromArt({"oooooo", "o####o", "o#oo#o", "o#o##o", "o#oooo", "o#####"}, kLegend)));
}

TEST(FloodFill, RefusesAStartOffThePictureOrOfAnotherColour)
{
    const Surface original = PictureFromArt({".#", "#."}, kLegend);
    // These starts lie left of, right of and below the 2 × 2 picture, then at (1, 0), a wall pixel
    // rather than black. Each start gets a fresh copy of the picture.
    for (const Point start : {Point{-1, 0}, Point{2, 0}, Point{0, 5}, Point{1, 0}}) {
        Surface surface = original;
        EXPECT_FALSE(FloodFillSurface(surface, start, RGB(0, 0, 0), kPaint)) << start.x << "," << start.y;
        EXPECT_TRUE(SamePixels(surface, original));
    }
    Surface same = original;
    // Painting with the colour already there still counts as success, yet it changes nothing.
    EXPECT_TRUE(FloodFillSurface(same, {0, 0}, RGB(0, 0, 0), RGB(0, 0, 0)));
    EXPECT_TRUE(SamePixels(same, original));
}

} // namespace
