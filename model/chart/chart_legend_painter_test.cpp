/*
 * Checks the legend and its painter together on a chart of four series, with a painter whose entry
 * sizes are fixed so that every expected position can be worked out by hand. Most tests place the
 * legend in a known area and then compare the stored counts, the rectangle or the recorded keys.
 * The last two check how series changes are translated and passed on. No drawing is inspected,
 * since the test painter records its keys instead of drawing them.
 */
#include "model/chart/chart_legend_painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/data/data_grid.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/render_driver.h"
#include "graphics/render/view3d.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/series/series.h"
#include "zcchart/zc_status.h"

namespace {

// Every entry has a 200 x 100 key and a text 1000 wide and 150 tall, except entry 1, whose text is
// 1200 wide; entries from `failFrom` on cannot be measured. Keys drawn are recorded.
class FixedPainter : public ZcChartLegendPainter {
  public:
    int32_t MeasureEntry(ZcRenderDriverBase&, ZcChart& chart, ZcChartLegend&, uint32_t entry, ZcPointF& key,
                         ZcPointF& text) override {
        // Fails for a missing entry with the same status as the real painter, so the measuring
        // loop ends in the same way.
        if (entry >= failFrom || !GetEntrySeries(chart, entry)) return ZC_E_STATE;
        key = {200, 100};
        text = {entry == 1 ? 1200.0f : 1000.0f, 150};
        return ZC_OK;
    }
    void DrawKey(ZcRenderDriverBase&, ZcChart& chart, ZcChartLegend&, uint32_t entry, const ZcRectF& key,
                 const ZcRectF&) override {
        drawn.push_back({GetEntrySeries(chart, entry), key});
    }

    struct Drawn {
        ZcSeries* series;
        ZcRectF key;
    };
    std::vector<Drawn> drawn;
    // Far above the four entries, so nothing fails unless a test lowers it.
    uint32_t failFrom = 100;
};

class LegendPainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid_ = new ZcDataGrid;
        ASSERT_EQ(grid_->SetDimensions(1, 1, 5, 4), ZC_OK);
        ASSERT_EQ(chart_.CreateSections(), ZC_OK);
        chart_.SetDataGrid(grid_);
        ASSERT_EQ(chart_.SetToDefaults(), ZC_OK);
        ASSERT_EQ(chart_.Series().GetSize(), 4);
        legend().SetPainter(painter_);
        // Must follow SetToDefaults, because a legend's defaults hide it and a hidden legend is
        // not measured.
        legend().Location().visible = kZcTrue;
    }
    void TearDown() override {
        // Gives up the test's own reference. The legend took another in SetPainter and still holds
        // it, as chart_ is destroyed after TearDown.
        painter_->Release();
        grid_->Release();
    }
    ZcChartLegend& legend() { return *chart_.GetLegend(); }
    // Places the legend in an 10000 x 8000 area.
    int32_t Place() {
        ZcRectF area({0, 0}, {10000, 8000});
        legend().Unplace();
        return legend().Place(render_, area, chart_);
    }

    ZcDsGdi2 display_;
    // Points to display_, which is declared before it and so is destroyed after it.
    ZcRenderDriver render_{nullptr, &display_};
    ZcChart chart_;
    ZcDataGrid* grid_ = nullptr;
    FixedPainter* painter_ = new FixedPainter;
};

TEST_F(LegendPainterTest, HiddenSeriesHaveNoEntryExcludedOnesKeepTheirs) {
    chart_.GetSeries(1)->hidden = kZcTrue;
    // Excluding, unlike hiding, does not take a series off the list, so entries 0, 1 and 2 are
    // series 0, 2 and 3.
    chart_.GetSeries(2)->excluded = kZcTrue;
    painter_->MeasureEntries(render_, chart_, legend());
    EXPECT_EQ(legend().entryCount, 3u);
    EXPECT_EQ(ZcChartLegendPainter::GetEntrySeries(chart_, 0), chart_.GetSeries(0));
    EXPECT_EQ(ZcChartLegendPainter::GetEntrySeries(chart_, 1), chart_.GetSeries(2));
    EXPECT_EQ(ZcChartLegendPainter::GetEntrySeries(chart_, 2), chart_.GetSeries(3));
    EXPECT_EQ(ZcChartLegendPainter::GetEntrySeries(chart_, 3), nullptr);
}

TEST_F(LegendPainterTest, MeasuringTakesTheLargestSizesWithOneRowHeight) {
    // Set beforehand so that the 0 checked below can only come from the measuring.
    legend().gridLaidOut = kZcTrue;
    painter_->MeasureEntries(render_, chart_, legend());
    EXPECT_FLOAT_EQ(legend().largestKey.x, 200);
    EXPECT_FLOAT_EQ(legend().largestText.x, 1200);
    // The key is only 100 tall; it gets the 150 of the text.
    EXPECT_FLOAT_EQ(legend().largestKey.y, 150);
    EXPECT_FLOAT_EQ(legend().largestText.y, 150);
    EXPECT_EQ(legend().gridLaidOut, 0);

    // The first failure ends the loop with what was measured so far.
    painter_->failFrom = 1;
    painter_->MeasureEntries(render_, chart_, legend());
    // Only entry 0 was measured this time. The 1200 of the earlier pass is gone because the sizes
    // start from zero.
    EXPECT_FLOAT_EQ(legend().largestText.x, 1000);

    // A hidden legend is not measured.
    legend().Location().visible = 0;
    // A count that four series cannot give, so it survives only if the counting is skipped.
    legend().entryCount = 99;
    painter_->MeasureEntries(render_, chart_, legend());
    EXPECT_EQ(legend().entryCount, 99u);
}

TEST_F(LegendPainterTest, PlacedAtTheRightAndDrawnColumnByColumn) {
    ASSERT_EQ(Place(), ZC_OK);
    // Key 200, row 150, text 1200: cells 1475 x 150, row pitch 225; four rows fit in the height.
    EXPECT_EQ(legend().rowCount, 4u);
    EXPECT_EQ(legend().columnCount, 1u);
    const ZcRectF& r = legend().GetStoredLocation().rect;
    // The cell is 200 + 1200 + 75 = 1475 wide, and the section is 80 wider than its content, which
    // makes 1555.
    EXPECT_FLOAT_EQ(r.p2.x - r.p1.x, 1475 + 80);
    // Four pitches of 225 less the 75 that would follow the last row make 825, and with the 80
    // added 905.
    EXPECT_FLOAT_EQ(r.p2.y - r.p1.y, 4 * 225 - 75 + 80);

    // The content layout keeps the grid laid out for the placement.
    legend().LayoutContents(render_, ZcRectF({0, 0}, {100, 100}), chart_);
    // A room of 100 x 100 could not hold a single row of 150; the count stays because Layout
    // returns at once while gridLaidOut is set.
    EXPECT_EQ(legend().rowCount, 4u);

    // Drawing takes the grid from these fields, so a 2 x 2 grid can be set by hand without a new
    // layout.
    legend().rowCount = 2;
    legend().columnCount = 2;
    // Columns are 1475 + 240 = 1715 apart, which gives a content 3190 wide and 375 high, just
    // enough for two columns and two rows.
    const ZcRectF content({0, 0}, {2 * (1475 + 240) - 240, 2 * 225 - 75});
    legend().DrawContents(render_, content, chart_);
    ASSERT_EQ(painter_->drawn.size(), 4u);
    // Entries fill a column downwards before the next begins. Here y grows upwards, so the first
    // row starts at 375 and the second at 375 - 225 = 150.
    const ZcPointF topLeft[] = {{0, 375}, {0, 150}, {1715, 375}, {1715, 150}};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(painter_->drawn[i].series, chart_.GetSeries(static_cast<int32_t>(i)));
        EXPECT_FLOAT_EQ(painter_->drawn[i].key.p1.x, topLeft[i].x) << i;
        EXPECT_FLOAT_EQ(painter_->drawn[i].key.p1.y, topLeft[i].y) << i;
    }
}

TEST_F(LegendPainterTest, NoEntriesCollapseTheLegendAndDrawNothing) {
    for (int32_t i = 0; i < 4; ++i) chart_.GetSeries(i)->hidden = kZcTrue;
    // A legend without entries is still placed successfully, but with an empty rectangle.
    ASSERT_EQ(Place(), ZC_OK);
    EXPECT_EQ(legend().entryCount, 0u);
    const ZcRectF& r = legend().GetStoredLocation().rect;
    EXPECT_FLOAT_EQ(r.p1.x, 0);
    EXPECT_FLOAT_EQ(r.p2.x, 0);
    EXPECT_FLOAT_EQ(r.p2.y, 0);
    legend().DrawContents(render_, ZcRectF({0, 0}, {1000, 1000}), chart_);
    EXPECT_TRUE(painter_->drawn.empty());
}

TEST_F(LegendPainterTest, EntriesWithNoHeightLayOutNoGrid) {
    painter_->failFrom = 0;  // nothing measured: every size 0
    ASSERT_EQ(Place(), ZC_OK);
    // Counting comes before measuring, so the entries are there although none could be measured.
    EXPECT_EQ(legend().entryCount, 4u);
    EXPECT_EQ(legend().rowCount, 0u);
    EXPECT_EQ(legend().columnCount, 0u);
    // Stops at the row count of 0 even though there are four entries.
    legend().DrawContents(render_, ZcRectF({0, 0}, {1000, 1000}), chart_);
    EXPECT_TRUE(painter_->drawn.empty());
}

TEST_F(LegendPainterTest, HandlePointIsTheKeyCentreOfTheSeriesEntry) {
    chart_.GetSeries(0)->hidden = kZcTrue;
    ASSERT_EQ(Place(), ZC_OK);
    const ZcRectF inner = legend().GetInnerRect(render_);
    ZcPointFList points;
    legend().GetEntryHandlePoints(render_, chart_, *chart_.GetSeries(2), points);
    ASSERT_EQ(points.Count(), 1u);
    // Series 2 is entry 1 of three rows; the rows keep their least pitch of 225.
    const ZcPointF centre{inner.p1.x + 100, inner.p2.y - 75 - 225};
    // The centre is half the key's 200 from the left, and half a row of 150 plus one pitch of 225
    // below the top. It is compared after the flat view's transform.
    const ZcPoint3D expected = render_.GetView()->DeviceTransform().TransformPointF(centre);
    EXPECT_FLOAT_EQ(points[0].x, expected.x);
    EXPECT_FLOAT_EQ(points[0].y, expected.y);

    // Belongs to no chart, so its search finds nothing; the hidden legend below returns before any
    // search. Neither may add to the one point already there.
    ZcSeries stranger;
    legend().GetEntryHandlePoints(render_, chart_, stranger, points);
    legend().Location().visible = 0;
    legend().GetEntryHandlePoints(render_, chart_, *chart_.GetSeries(2), points);
    EXPECT_EQ(points.Count(), 1u);
}

// A dependent of the legend that keeps the last code it heard.
class Listener : public ZcObject {
  public:
    void Update(ZcObject*, int32_t c, ZcNoticeData) override { code = c; }
    // Starts at a value that no change is translated to, so -1 means that nothing was heard.
    int32_t code = -1;
};

TEST_F(LegendPainterTest, SeriesChangesReachTheLegendsDependentsTranslated) {
    Listener listener;
    ASSERT_EQ(listener.Attach(&legend()), ZC_OK);
    legend().Update(chart_.GetSeries(0), ZcSeriesChangeNames, 0);
    EXPECT_EQ(listener.code, 41);
    // With no painter there is nothing to translate the change, and the legend stays silent
    // instead of passing on the raw code.
    legend().SetPainter(nullptr);
    listener.code = -1;
    legend().Update(chart_.GetSeries(0), ZcSeriesChangeAppearance, 0);
    EXPECT_EQ(listener.code, -1);
    // The listener is local and the legend outlives it, so it has to be detached before it goes.
    listener.Detach(&legend());
}

TEST(LegendPainter, ChangeCodesOfSeriesAndOtherSenders) {
    ZcChartLegendPainter painter;
    ZcSeries series;
    ZcChartLegend other;
    struct Case {
        const ZcObject* sender;
        int32_t code, mapped;
    };
    // For a series, code 0 becomes 8 and code 2 becomes 41, while 1 and 7 are quiet. The last two
    // cases send code 0 again, from a legend and from no sender, and must get 64.
    const Case cases[] = {{&series, 0, 8},  {&series, 2, 41}, {&series, 7, 64},
                          {&series, 1, 64}, {&other, 0, 64},  {nullptr, 0, 64}};
    for (const Case& c : cases) EXPECT_EQ(painter.MapChangeCode(c.sender, c.code), c.mapped) << c.code;
}

}  // namespace
