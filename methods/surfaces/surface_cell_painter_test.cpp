/*
 * Checks the facet painter against a render double that records the fills and lines it is given.
 * SetLevels prepares a descriptor whose level positions equal their values, SetFacet writes one
 * unit facet into a painter, and the tests then read the recorded points and colours. Heights and
 * contour coordinates are passed separately, so a flat facet can still be cut by levels. The
 * double keeps what it has recorded until it is cleared between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "methods/surfaces/surface_cell_painter_p.h"
#include "methods/surfaces/testing/surface_doubles_p.h"
#include "model/plot/surface_desc.h"
#include "zcchart/zc_status.h"

using zc_test::SurfaceRender;

namespace {

const ZcColor kBandColors[4] = {ZcColor(255, 0, 0), ZcColor(0, 255, 0), ZcColor(0, 0, 255),
                                ZcColor(255, 255, 0)};

// Manual levels whose positions are their values, each band and line in its own colour.
void SetLevels(ZcSurfaceDesc& desc, const std::vector<double>& levels) {
    desc.colorMode = ZcContourManual;
    desc.automaticValues = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        auto* item = new ZcCLineItem;
        item->level = levels[i];
        ASSERT_GE(desc.AddContourItem(item), 0);
        // Drops the test's own reference; the item is still used through the tables below.
        item->Release();
    }
    ASSERT_EQ(desc.BuildLevelTables(), ZC_OK);
    ASSERT_EQ(desc.GetBandTable().size(), levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        ZcCLineItem* line = desc.GetLineTable()[i];
        // Replaces the built position so that the facets' contour coordinates can be given in
        // level units.
        line->position = static_cast<float>(line->level);
        // The fills take their brush from the band table, so the colour checks need both tables to
        // hold the same items.
        line->brush = ZcBrush(kBandColors[i % 4]);
        line->pen = ZcPen(kBandColors[i % 4]);
    }
}

void SetFacet(ZcSurfaceCellPainter& painter, const float heights[4], const float coords[4]) {
    ZcSurfaceFacet& f = painter.GetFacet();
    // P1 lies one step along z from P0 and P2 one step along x, so P0-P1 and P0-P2 are the facet's
    // near edges.
    const float xz[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (int32_t k = 0; k < 4; ++k) {
        f.p[k] = {xz[k][0], heights[k], xz[k][1]};
        f.c[k] = coords[k];
    }
    f.rowCode = f.columnCode = 1;
}

class SurfaceCellPainterTest : public ::testing::Test {
  protected:
    // A new painter for each call picks up changes made to desc_ since the last one. The top comes
    // before the floor in the arguments, unlike in the painter's constructor.
    void Paint(int32_t mode, const float heights[4], const float coords[4], float high = 100.0f,
               float low = 0.0f) {
        ZcSurfaceCellPainter painter(desc_, mode, render_, 0, low, high, 0.0f);
        SetFacet(painter, heights, coords);
        painter.PaintFacet();
    }

    ZcSurfaceDesc desc_;
    SurfaceRender render_;
};

}  // namespace

TEST_F(SurfaceCellPainterTest, DiagonalOfTheSmallerHeightSumUnlessClampedAtTheTop) {
    desc_.surfaceStyle = ZcSurfaceSolid;
    struct Case {
        float heights[4];
        float high;
        int32_t far;  // the first triangle's third corner: 3 for the P0-P3 split, else P1-P2
        float clampedY;
    } cases[] = {
        {{0, 10, 10, 0}, 100.0f, 3, 10.0f},
        {{10, 0, 0, 10}, 100.0f, 1, 0.0f},
        {{0, 10, 10, 0}, 5.0f, 1, 5.0f},
        {{5, 5, 5, 5}, 100.0f, 3, 5.0f},  // a tie goes to P0-P3
    };
    for (const Case& c : cases) {
        render_.Clear();
        Paint(ZcSurfaceCellPainter::kSurface, c.heights, c.heights, c.high);
        ASSERT_EQ(render_.fills.size(), 2u);
        const std::vector<ZcPoint3D>& first = render_.fills[0].points;
        ASSERT_EQ(first.size(), 3u);
        // P0-P3: (P0, P1, P3); P1-P2: (P2, P0, P1).
        EXPECT_EQ(first[2].x, c.far == 3 ? 1.0f : 0.0f) << c.heights[0] << " " << c.high;
        // P3 and P1 share z = 1, so only x tells the two splits apart.
        EXPECT_EQ(first[2].z, 1.0f);
        // P1 is second in (P0, P1, P3) and third in (P2, P0, P1), so either branch reads the same
        // corner.
        EXPECT_EQ(c.far == 3 ? first[1].y : first[2].y, c.clampedY);
    }
}

TEST_F(SurfaceCellPainterTest, HeightsOutsideTheScaleAreHeldAtTheFloorAndTheTop) {
    desc_.surfaceStyle = ZcSurfaceSolid;
    // With floor 20 and top 50 the corners become 20, 20, 30 and 50.
    const float heights[4] = {-40, 10, 30, 90};
    render_.Clear();
    Paint(ZcSurfaceCellPainter::kSurface, heights, heights, 50.0f, 20.0f);
    ASSERT_EQ(render_.fills.size(), 2u);
    std::vector<float> ys;
    for (const auto& fill : render_.fills)
        for (const ZcPoint3D& p : fill.points) ys.push_back(p.y);
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 20.0f);
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 50.0f);
    EXPECT_NE(std::find(ys.begin(), ys.end(), 30.0f), ys.end());  // a height inside stays
}

TEST_F(SurfaceCellPainterTest, TriangleCutIntoBands) {
    SetLevels(desc_, {10, 20, 30});
    // Equal heights tie, which makes (P0, P1, P3) the first triangle whatever the coordinates are.
    const float flat[4] = {0, 0, 0, 0};
    // First triangle (P0, P1, P3) runs from 5 to 25: three bands.
    const float across[4] = {5, 15, 25, 25};
    Paint(ZcSurfaceCellPainter::kFlatBands, flat, across);
    ASSERT_GE(render_.fills.size(), 3u);
    for (int32_t u = 0; u < 3; ++u) {
        EXPECT_EQ(render_.fills[static_cast<size_t>(u)].color, kBandColors[u]);
        for (const ZcPoint3D& p : render_.fills[static_cast<size_t>(u)].points) EXPECT_EQ(p.y, 0.0f);
    }
    EXPECT_EQ(render_.fills[0].points.size(), 3u);  // P0 and the two crossings of 10
    // P1 at 15, the two crossings of 10 and the two of 20.
    EXPECT_EQ(render_.fills[1].points.size(), 5u);

    // Wholly between 10 and 20: one fill with band 1 per triangle.
    render_.Clear();
    const float inside[4] = {12, 14, 16, 18};
    Paint(ZcSurfaceCellPainter::kFlatBands, flat, inside);
    ASSERT_EQ(render_.fills.size(), 2u);
    EXPECT_EQ(render_.fills[0].color, kBandColors[1]);
    EXPECT_EQ(render_.fills[0].points.size(), 3u);

    // A band without a brush leaves its part open.
    render_.Clear();
    desc_.GetBandTable()[1]->brush.style = 0;
    Paint(ZcSurfaceCellPainter::kFlatBands, flat, inside);
    EXPECT_TRUE(render_.fills.empty());
}

TEST_F(SurfaceCellPainterTest, ContourLinesOneFewerThanLevels) {
    const float flat[4] = {0, 0, 0, 0};
    // Each triangle has P0 at 0 and two corners at 50, so a level below 50 cuts both. The last
    // level is left out, which makes 10, 20, 30, 40 give 2 * 3 lines.
    const float rising[4] = {0, 50, 50, 50};
    for (const auto& [levels, perTriangle] : std::vector<std::pair<std::vector<double>, size_t>>{
             {{10, 20, 30, 40}, 3}, {{10}, 0}, {{60, 70}, 0}}) {
        ZcSurfaceDesc desc;
        SetLevels(desc, levels);
        render_.Clear();
        ZcSurfaceCellPainter painter(desc, ZcSurfaceCellPainter::kFlatLines, render_, 0, 0.0f, 100.0f, 0.0f);
        SetFacet(painter, flat, rising);
        painter.PaintFacet();
        EXPECT_EQ(render_.lines.size(), 2 * perTriangle) << levels.size();
        EXPECT_TRUE(render_.fills.empty());
    }
    // A level between the corners gives one segment whose ends lie on two edges at the level.
    ZcSurfaceDesc desc;
    // 99 is there to be the last level, which draws no line, so that 25 draws one.
    SetLevels(desc, {25, 99});
    render_.Clear();
    ZcSurfaceCellPainter painter(desc, ZcSurfaceCellPainter::kFlatLines, render_, 0, 0.0f, 100.0f, 0.0f);
    SetFacet(painter, flat, rising);
    painter.PaintFacet();
    ASSERT_EQ(render_.lines.size(), 2u);
    EXPECT_FLOAT_EQ(render_.lines[0].a.z, 0.5f);  // half way along P0-P1
}

// The double's facing is set by hand for each case. The bands case expects 6 fills because each
// triangle runs from 0 to 50 and so covers three bands.
TEST_F(SurfaceCellPainterTest, SurfaceStylesAndFacing) {
    SetLevels(desc_, {10, 20, 30});
    const float h[4] = {0, 50, 50, 50};
    struct Case {
        int32_t style;
        int32_t base;
        int32_t facing;
        size_t fills;
        bool lines;
    } cases[] = {
        {ZcSurfaceLines, 0, 1, 0, true},   {ZcSurfaceSolidLines, 0, 1, 2, true},
        {ZcSurfaceSolid, 0, 1, 2, false},  {ZcSurfaceSolid, 0, -1, 0, false},  // pedestal hides the back
        {ZcSurfaceSolid, 1, -1, 2, false}, {ZcSurfaceBands, 0, 1, 6, false},
    };
    for (const Case& c : cases) {
        desc_.surfaceStyle = c.style;
        desc_.baseOption = c.base;
        desc_.wireframePen = ZcPen(ZcColor(1, 2, 3));
        render_.facing = c.facing;
        render_.Clear();
        Paint(ZcSurfaceCellPainter::kSurface, h, h);
        EXPECT_EQ(render_.fills.size(), c.fills) << c.style << " " << c.facing;
        bool contour = false;
        // Wireframe lines would land in the same list, so a line counts as contour only when its
        // colour differs from the pen set above.
        for (const auto& line : render_.lines) contour = contour || !(line.color == ZcColor(1, 2, 3));
        EXPECT_EQ(contour, c.lines) << c.style;
    }
}
