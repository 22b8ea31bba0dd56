#include "platform/surface.h"
#include "text/text_layout.h"

#include "text/fake_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr Rect kStrip{0, 0, 256, 32};

struct LayoutCase {
    const char* name;
    std::vector<int> widths;
    int lineHeight;
    Rect rect;
    int align;
    int valign;
    int spacing;
    std::vector<Point> expected;
};

class LayoutTextTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTextTest, PlacesEachCharacter)
{
    const LayoutCase& c = GetParam();
    std::vector<FakeLine::Char> chars;
    for (int width : c.widths)
        chars.push_back({width, RGB(255, 0, 0)});
    const FakeLine line(chars, c.lineHeight);
    Surface surface(256, 128, kWhite);
    LayoutText(line, c.rect, surface, c.align, c.valign, c.spacing, kWhite);
    EXPECT_EQ(line.drawnAt, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, LayoutTextTest,
    ::testing::Values(
        LayoutCase{"LeftTop", {10, 6}, 12, kStrip, kAlignLeft, kVAlignTop, 3, {{0, 0}, {13, 0}}},
        // trunc((256 − (2 × 2 + 30) + 1) × 0.5) = 111
        LayoutCase{"Centre", {10, 10, 10}, 12, kStrip, kAlignCentre, kVAlignTop, 2, {{111, 0}, {123, 0}, {135, 0}}},
        LayoutCase{"RightBottom", {10, 10}, 12, kStrip, kAlignRight, kVAlignBottom, 1, {{235, 20}, {246, 20}}},
        // Text wider than the picture starts left of its edge and loses its left part.
        LayoutCase{"RightWiderThanPicture", {100, 100, 100}, 32, kStrip, kAlignRight, kVAlignTop, 0,
                   {{-44, 0}, {56, 0}, {156, 0}}},
        // A character wholly left of the surface is not drawn; the others keep their places.
        LayoutCase{"RightOffTheSurface", {100, 100, 100, 100}, 32, kStrip, kAlignRight, kVAlignTop, 0,
                   {{-44, 0}, {56, 0}, {156, 0}}},
        LayoutCase{"DistributedTwo", {12, 8}, 32, kStrip, kAlignDistributed, kVAlignTop, 5, {{0, 0}, {248, 0}}},
        LayoutCase{"DistributedOneStaysLeft", {12}, 32, kStrip, kAlignDistributed, kVAlignTop, 5, {{0, 0}}},
        // A gap of 251 / 3 in single precision, cut where each character is drawn.
        LayoutCase{"DistributedFractionalGap", {1, 1, 1, 2}, 32, kStrip, kAlignDistributed, kVAlignTop, 0,
                   {{0, 0}, {84, 0}, {169, 0}, {254, 0}}},
        LayoutCase{"DistributedTooWideHasNoGap", {200, 100}, 32, kStrip, kAlignDistributed, kVAlignTop, 7,
                   {{0, 0}, {200, 0}}},
        LayoutCase{"VCentre", {10}, 10, kStrip, kAlignLeft, kVAlignCentre, 0, {{0, 11}}},
        // A row that reaches the width exactly wraps before the next character; vertical centre
        // centres the block of both rows.
        LayoutCase{"MultiRowWrapsAtWidth", {64, 64, 64, 64, 64}, 10, kStrip, kAlignMultiRow, kVAlignCentre, 0,
                   {{0, 6}, {64, 6}, {128, 6}, {192, 6}, {0, 16}}},
        // The wrap measures from the surface's edge: an offset of 10 wraps 10 pixels earlier.
        LayoutCase{"MultiRowOffsetWrapsEarlier", {62, 62, 62, 62, 62}, 10, Rect{10, 0, 266, 32}, kAlignMultiRow,
                   kVAlignTop, 0, {{10, 0}, {72, 0}, {134, 0}, {196, 0}, {10, 10}}},
        LayoutCase{"MultiRowWithoutOffset", {62, 62, 62, 62, 62}, 10, kStrip, kAlignMultiRow, kVAlignTop, 0,
                   {{0, 0}, {62, 0}, {124, 0}, {186, 0}, {248, 0}}},
        LayoutCase{"UnknownVAlignIsTop", {10}, 10, kStrip, kAlignLeft, 7, 0, {{0, 0}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(LayoutText, DrawsNothingForAnEmptyLineOrRectangle)
{
    const FakeLine empty({}, 12);
    const FakeLine one = SameChars(1, 5, 12);
    Surface surface(256, 128, kWhite);
    LayoutText(empty, kStrip, surface, kAlignCentre, kVAlignTop, 0, kWhite);
    LayoutText(one, Rect{5, 0, 5, 32}, surface, kAlignLeft, kVAlignTop, 0, kWhite);
    EXPECT_TRUE(one.drawnAt.empty());
    EXPECT_EQ(surface, Surface(256, 128, kWhite));
}

} // namespace
