/*
 * Checks the parser on small tables of heights whose results can be worked out by hand. Most tests
 * go through Walk, which builds a parser, runs it to its end and keeps each facet with the
 * cursor's cell; the line test drives a parser itself. A parser takes its own reference to a grid
 * and gives it back when destroyed, so each test still holds one and releases it at the end.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "graphics/geometry/point3d_list.h"
#include "methods/surfaces/bicubic_parser_p.h"
#include "methods/surfaces/testing/surface_doubles_p.h"
#include "zcchart/zc_status.h"

using zc_test::TableGrid;

namespace {

// Both lists grow together: entry k of one belongs to entry k of the other.
struct Walked {
    std::vector<ZcSurfaceFacet> facets;
    std::vector<std::pair<int32_t, int32_t>> cells;
};

// A parser over the grid from A (0, 100, 0) to B (20, 0, 30), walked once.
Walked Walk(TableGrid* grid, int32_t rowSteps, int32_t columnSteps, int32_t flag,
            TableGrid* contour = nullptr) {
    ZcBiCubicParser parser(grid, contour ? contour : grid, {0.0f, 100.0f, 0.0f}, {20.0f, 0.0f, 30.0f},
                           rowSteps, columnSteps, flag);
    Walked w;
    ZcSurfaceFacet f;
    parser.Reset();
    while (parser.NextFacet(f)) {
        w.facets.push_back(f);
        const ZcBiCubicCursor& e = parser.GetElevationCursor();
        w.cells.emplace_back(e.GetRowCell(), e.GetColumnCell());
    }
    return w;
}

TableGrid* Grid3x3() {
    // The height at row r, column c is 3 * r + c + 1, so each value names its grid point.
    return new TableGrid(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
}

}  // namespace

TEST(BiCubicParser, FacetCountsAndExactCornersWithoutSmoothing) {
    TableGrid* grid = Grid3x3();
    const Walked plain = Walk(grid, 0, 0, 0);
    ASSERT_EQ(plain.facets.size(), 4u);
    // Cell (0, 0): P0 (0,0), P1 one column on, P2 one row on.
    const ZcSurfaceFacet& f = plain.facets[0];
    EXPECT_EQ(f.p[0].y, 1.0f);
    EXPECT_EQ(f.p[1].y, 2.0f);
    EXPECT_EQ(f.p[2].y, 4.0f);
    EXPECT_EQ(f.p[3].y, 5.0f);
    // 30 over 2 column cells is 15 along z, 20 over 2 row cells is 10 along x.
    EXPECT_EQ(f.p[1].z, 15.0f);
    EXPECT_EQ(f.p[2].x, 10.0f);
    // Flag 0 walks down the rows first: the second facet is cell (1, 0).
    EXPECT_EQ(plain.facets[1].p[0].y, 4.0f);
    EXPECT_EQ(plain.facets[3].p[3].y, 9.0f);
    EXPECT_EQ(plain.facets[0].c[3], 5.0f);  // the heights serve as contour coordinates

    // 2 * 2 cells of 2 * 3 sub-steps make 24 facets in either walk order.
    EXPECT_EQ(Walk(grid, 2, 3, 0).facets.size(), 24u);
    EXPECT_EQ(Walk(grid, 2, 3, 1).facets.size(), 24u);
    grid->Release();
}

TEST(BiCubicParser, ConstantGridStaysConstantWithAnySmoothing) {
    auto* grid = new TableGrid(3, 4, std::vector<float>(12, 7.5f));
    // The spline weights add up to one, so a constant must survive; the tolerance covers rounding
    // in the running sums.
    for (const auto& [rows, columns] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {3, 2}, {8, 8}}) {
        for (const ZcSurfaceFacet& f : Walk(grid, rows, columns, 0).facets)
            for (const ZcPoint3D& p : f.p) EXPECT_NEAR(p.y, 7.5f, 1e-4f) << rows << "x" << columns;
    }
    grid->Release();
}

TEST(BiCubicParser, SmoothingApproximatesGridPointsAndRepeatsEdges) {
    // Constant down the rows; across the columns 0, 6, 0 and 6, 0, 0.
    auto* middle = new TableGrid(2, 3, {0, 6, 0, 0, 6, 0});
    // Corner 1 lies on column 1: (0 + 4 * 6 + 0) / 6 = 4, below the grid's 6.
    EXPECT_NEAR(Walk(middle, 1, 1, 0).facets[0].p[1].y, 4.0f, 1e-5f);
    auto* edge = new TableGrid(2, 3, {6, 0, 0, 6, 0, 0});
    // Column 0 stands in for the missing column before it: (6 + 4 * 6 + 0) / 6 = 5.
    EXPECT_NEAR(Walk(edge, 1, 1, 0).facets[0].p[0].y, 5.0f, 1e-5f);
    middle->Release();
    edge->Release();
}

TEST(BiCubicParser, WalkOrders) {
    auto* grid = new TableGrid(4, 4, std::vector<float>(16, 0.0f));
    const Walked down = Walk(grid, 0, 0, 0);
    const Walked across = Walk(grid, 0, 0, 1);
    using Cell = std::pair<int32_t, int32_t>;
    // Each direction has 3 cells, so the fourth facet is the first in the next outer cell.
    EXPECT_EQ((std::vector<Cell>(down.cells.begin(), down.cells.begin() + 4)),
              (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {0, 1}}));
    EXPECT_EQ((std::vector<Cell>(across.cells.begin(), across.cells.begin() + 4)),
              (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
    grid->Release();
}

TEST(BiCubicParser, EdgeCodes) {
    auto* grid = new TableGrid(3, 3, std::vector<float>(9, 0.0f));
    // Row steps 2: per column sub-step the walk goes cell 0 sub 0, 0/1, cell 1 sub 0, 1/1.
    const Walked w = Walk(grid, 2, 0, 0);
    ASSERT_EQ(w.facets.size(), 8u);
    const int32_t rowCodes[4] = {0, 2, 1, 2 + ZcSurfaceFacet::kFarOutline};
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(w.facets[static_cast<size_t>(k)].rowCode, rowCodes[k]) << k;
    EXPECT_EQ(w.facets[0].columnCode, 0);
    // Facet 4 opens the second column cell, which is also the last.
    EXPECT_EQ(w.facets[4].columnCode, 1 + ZcSurfaceFacet::kFarOutline);
    grid->Release();
}

TEST(BiCubicParser, RowAndColumnLines) {
    auto* grid = new TableGrid(3, 4, {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23});
    ZcBiCubicParser parser(grid, grid, {0.0f, 15.0f, 0.0f}, {20.0f, 0.0f, 30.0f}, 2, 2, 0);
    ZcPoint3DList line;
    ASSERT_EQ(parser.RowLine(1, 1, line), ZC_OK);
    ASSERT_EQ(line.Count(), 7u);
    EXPECT_EQ(line[0].x, 10.0f + 5.0f);  // cell size 10, sub-step size 5
    EXPECT_EQ(line[6].z, 30.0f);
    EXPECT_EQ(line[3].z, 15.0f);
    // Heights are clamped into [B.y, A.y].
    ASSERT_EQ(parser.RowLine(2, 0, line), ZC_OK);
    // The smoothed height here is about 21.2, well above A's y of 15.
    EXPECT_EQ(line[6].y, 15.0f);
    ASSERT_EQ(parser.ColumnLine(0, 0, line), ZC_OK);
    ASSERT_EQ(line.Count(), 5u);
    EXPECT_EQ(line[0].z, 0.0f);
    EXPECT_EQ(line[4].x, 20.0f);
    // A line leaves the walk at its start.
    ZcSurfaceFacet f;
    ASSERT_TRUE(parser.NextFacet(f));
    EXPECT_EQ(f.p[0].x, 0.0f);
    grid->Release();
}

TEST(BiCubicParser, ContourGridOfAnotherSizeIsNotUsed) {
    TableGrid* grid = Grid3x3();
    auto* same = new TableGrid(3, 3, std::vector<float>(9, 50.0f));
    auto* other = new TableGrid(2, 3, std::vector<float>(6, 50.0f));
    EXPECT_EQ(Walk(grid, 0, 0, 0, same).facets[0].c[0], 50.0f);
    // With one row fewer than the heights, the contour grid is passed over and corner 0 keeps its
    // height of 1.
    EXPECT_EQ(Walk(grid, 0, 0, 0, other).facets[0].c[0], 1.0f);
    grid->Release();
    same->Release();
    other->Release();
}
