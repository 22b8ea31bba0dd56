#include "editor/cell_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

// Every cell that owns each canvas pixel by PointInCell, found by testing every pixel of every
// cell's bounding box: the exhaustive answer CellsAtPoint must agree with.
class Ownership {
public:
    struct Owners {
        int count = 0;
        std::array<CellIndex, 8> cells;

        bool empty() const { return count == 0; }
        std::size_t size() const { return static_cast<std::size_t>(count); }
        const CellIndex* begin() const { return cells.data(); }
        const CellIndex* end() const { return cells.data() + count; }
        const CellIndex& operator[](std::size_t i) const { return cells[i]; }
    };

    explicit Ownership(const DiscGeometry& geometry)
        : m_width(geometry.CanvasWidth()), m_first(static_cast<std::size_t>(m_width * m_width), kNone)
    {
        for (int row = 0; row < kScreenRows; ++row) {
            for (int column = 0; column < kScreenColumns; ++column) {
                const auto& q = geometry.Corners(row, column).q;
                const int left = std::min({q[0].x, q[1].x, q[2].x, q[3].x});
                const int right = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
                const int top = std::min({q[0].y, q[1].y, q[2].y, q[3].y});
                const int bottom = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
                for (int y = top; y <= bottom; ++y)
                    for (int x = left; x <= right; ++x)
                        if (PointInCell(geometry, {x, y}, row, column))
                            Add(static_cast<std::size_t>(y * m_width + x), {row, column});
            }
        }
    }

    int Width() const { return m_width; }

    Owners At(Point p) const
    {
        Owners owners;
        const std::size_t offset = static_cast<std::size_t>(p.y * m_width + p.x);
        if (m_first[offset] == kNone)
            return owners;
        owners.cells[0] = {m_first[offset] / kScreenColumns, m_first[offset] % kScreenColumns};
        owners.count = 1;
        if (const auto more = m_more.find(offset); more != m_more.end())
            for (const CellIndex& cell : more->second)
                if (owners.count < static_cast<int>(owners.cells.size()))
                    owners.cells[static_cast<std::size_t>(owners.count++)] = cell;
        return owners;
    }

private:
    static constexpr std::uint16_t kNone = 0xFFFF;

    void Add(std::size_t offset, CellIndex cell)
    {
        if (m_first[offset] == kNone)
            m_first[offset] = static_cast<std::uint16_t>(cell.row * kScreenColumns + cell.column);
        else
            m_more[offset].push_back(cell);
    }

    int m_width;
    std::vector<std::uint16_t> m_first;  // the first owner of each pixel, row by row
    std::unordered_map<std::size_t, std::vector<CellIndex>> m_more;  // the further owners, if any
};

class CellLookupAtZoom : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(EveryZoom, CellLookupAtZoom, ::testing::Range(kMinZoom, kMaxZoom + 1));

// A cell narrowed to a triangle or a line (where columns are narrower than a pixel, near the
// hole) owns its edges and tip, which its neighbour owns too: there a pixel may lie in several
// cells, and the pencil colours them all. Everywhere else a pixel lies in one cell at most.
bool Narrowed(const DiscGeometry& geometry, const CellIndex& cell)
{
    const auto& q = geometry.Corners(cell.row, cell.column).q;
    return q[0] == q[3] || q[1] == q[2];
}

TEST_P(CellLookupAtZoom, NoPixelLiesInTwoCellsUnlessOneIsNarrowedToATriangle)
{
    const DiscGeometry geometry(GetParam());
    const Ownership ownership(geometry);
    int owned = 0;
    int shared = 0;
    for (int y = 0; y < ownership.Width(); ++y) {
        for (int x = 0; x < ownership.Width(); ++x) {
            const auto owners = ownership.At({x, y});
            owned += !owners.empty();
            if (owners.size() < 2)
                continue;
            ++shared;
            const auto whole = std::count_if(owners.begin(), owners.end(), [&](const CellIndex& c) { return !Narrowed(geometry, c); });
            ASSERT_LE(whole, 1) << "(" << x << ", " << y << ") in cells (" << owners[0].row << ", " << owners[0].column
                                << ") and (" << owners[1].row << ", " << owners[1].column << ")";
        }
    }
    // Nearly the whole ring between the radii is owned, and only a few pixels near the hole twice.
    const double area = 3.14159265 * (geometry.OuterRadius() * geometry.OuterRadius() - geometry.InnerRadius() * geometry.InnerRadius());
    EXPECT_NEAR(owned / area, 1.0, 0.02);
    EXPECT_LT(shared, owned / 30) << shared << " of " << owned;
}

// Every canvas pixel: what CellsAtPoint returns the exhaustive search has too, and a pixel
// within the disc's ring positions that lies in a cell always gets one. This includes the thin
// slivers along ring and column boundaries where rounding the corners to whole pixels puts a
// pixel in a cell just outside the ring and columns its polar position names.
TEST_P(CellLookupAtZoom, CellsAtPointFindWhatAnExhaustiveSearchFinds)
{
    const DiscGeometry geometry(GetParam());
    const Ownership ownership(geometry);
    for (int y = 0; y < ownership.Width(); ++y) {
        for (int x = 0; x < ownership.Width(); ++x) {
            const Point p{x, y};
            const CellHits hits = CellsAtPoint(geometry, p);
            const auto owners = ownership.At(p);
            for (const CellIndex& hit : hits)
                ASSERT_NE(std::find(owners.begin(), owners.end(), hit), owners.end()) << x << ", " << y;
            const PolarPosition polar = PolarOfPoint(geometry, p);
            if (polar.ring < 0 || polar.ring >= kScreenRows) {
                ASSERT_EQ(hits.count, 0) << x << ", " << y;
            } else if (!owners.empty()) {
                ASSERT_GT(hits.count, 0) << x << ", " << y << " lies in (" << owners[0].row << ", " << owners[0].column << ")";
            }
        }
    }
}

TEST(CellLookup, HowManyCellsAPointMayHaveDependsOnTheColumnWidth)
{
    struct Case {
        int zoom;
        int ringOffset;  // pixels in from the rim along the left horizontal radius
        int most;        // the most cells returned anywhere on a small patch there
    };
    // Near the hole at zoom 4 a column is under a pixel wide: up to four cells of two rings.
    // At the rim at zoom 20 a column is 17 pixels wide: one cell only.
    const Case cases[] = {{4, 4 * 31 + 2, 4}, {20, 3, 1}};
    for (const Case& c : cases) {
        const DiscGeometry geometry(c.zoom);
        const Point centre = geometry.Centre();
        int most = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                most = std::max(most, CellsAtPoint(geometry, {centre.x - geometry.OuterRadius() + c.ringOffset + dx, centre.y + dy}).count);
        EXPECT_EQ(most, c.most) << "zoom " << c.zoom;
    }
}

TEST(CellLookup, PointsOutsideTheDiscOrInTheHoleHaveNoCell)
{
    const DiscGeometry geometry(8);
    const Point c = geometry.Centre();
    for (const Point p : {c, Point{c.x + 5, c.y}, Point{c.x, c.y - geometry.InnerRadius() + 1},
                          Point{c.x - geometry.OuterRadius() - 3, c.y}, Point{0, 0}, Point{-100, 5000}}) {
        EXPECT_EQ(CellsAtPoint(geometry, p).count, 0) << p.x << ", " << p.y;
    }
    // Just outside the rim the ring position is between −1 and 0: still no cell.
    const Point justOutside{c.x - geometry.OuterRadius() - 1, c.y + 3};
    EXPECT_GT(PolarOfPoint(geometry, justOutside).ring, -1.0);
    EXPECT_EQ(CellsAtPoint(geometry, justOutside).count, 0);
}

TEST(CellLookup, NeighboursShareARadialEdgeThatBelongsToTheCellItLeads)
{
    const DiscGeometry geometry(20);
    // Column 32's leading edge runs from its inner corner to its outer corner; every point on it
    // other than the inner corner belongs to column 32, none to column 31.
    const auto& q = geometry.Corners(5, 32).q;
    int onEdge = 0;
    for (int y = std::min(q[0].y, q[1].y); y <= std::max(q[0].y, q[1].y); ++y) {
        for (int x = std::min(q[0].x, q[1].x); x <= std::max(q[0].x, q[1].x); ++x) {
            const Point p{x, y};
            if ((q[1].x - q[0].x) * (y - q[0].y) != (q[1].y - q[0].y) * (x - q[0].x) || p == q[0])
                continue;
            ++onEdge;
            EXPECT_TRUE(PointInCell(geometry, p, 5, 32)) << x << ", " << y;
            EXPECT_FALSE(PointInCell(geometry, p, 5, 31)) << x << ", " << y;
        }
    }
    EXPECT_GE(onEdge, 2);
    EXPECT_FALSE(PointInCell(geometry, q[0], 5, 32));
    EXPECT_FALSE(PointInCell(geometry, {q[0].x, q[0].y}, 40, 0));
}

} // namespace
