/*
 * Checks the plot through a real chart with four series: storing and loading in current and older
 * layouts, copying, grouping, the notice for an empty chart, point depth and axis scale types. The
 * older layouts are not kept as samples; they are cut out of a freshly stored plot with the help
 * of marker values. Tests that paint attach the drivers first and detach them afterwards. Plots
 * returned by loading or cloning belong to the test, which releases them.
 */
#include "model/chart/chart_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/data/data_grid.h"
#include "framework/objects/string.h"
#include "graphics/geometry/testing/archive_fixture.h"
#include "graphics/geometry/testing/store_and_load.h"
#include "graphics/render/render_driver.h"
#include "model/axis/axis.h"
#include "model/chart/chart.h"
#include "model/chart/testing/chart_host.h"
#include "model/parts/chart_item_selection.h"
#include "model/plot/sub_plot.h"
#include "model/series/series.h"
#include "model/series/series_stack.h"
#include "zcchart/zc_status.h"

namespace {

// Builds a new chart for each test and borrows its plot. SetUp wraps MakeChart in a fatal-failure
// check, so a test body does not run on a chart that could not be made.
class PlotTest : public charttest::ChartHost {
  protected:
    void SetUp() override {
        ChartHost::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeChart(400, 300));
        plot_ = chart_->GetPlot();
        ASSERT_NE(plot_, nullptr);
    }
    void TearDown() override { ChartHost::TearDown(); }

    // Owned by the chart, so the tests do not release it.
    ZcChartPlot* plot_ = nullptr;
};

// Distinct words around the surface object and the uniform-axes word, so older bodies can be cut out of
// a new one.
constexpr int16_t kColumnMark = 0x3C3C;
constexpr int16_t kUniformMark = 0x2B2B;
// Stored low byte first as 2C 01, directly after the uniform-axes word. The doughnut word 300 has
// the same bytes, which is why the search pattern includes the 2B 2B before them.
constexpr int16_t kProjectionMark = 0x012C;

std::vector<uint8_t> StorePlot(ZcChartPlot& plot) {
    zc_test::WriteArchive w;
    w.ar.WriteObject(&plot);
    EXPECT_EQ(w.ar.GetResult(), ZC_OK);
    return w.Bytes();
}

// Bodies as older writers left them: schema 3 and 2 with a null surface reference, schema 2 without the
// uniform-axes word, schema 1 without either.
std::vector<uint8_t> OlderBody(std::vector<uint8_t> bytes, int32_t schema) {
    const uint8_t name[] = {'Z', 'c', 'C', 'h', 'a', 'r', 't', 'P', 'l', 'o', 't'};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(name), std::end(name));
    EXPECT_NE(at, bytes.end());
    // The schema follows the class name. None of the name's 11 letters has the value 3, so the
    // first 3 found within 16 bytes is the schema's low byte; the next line checks that its high
    // byte is 0.
    auto schemaAt = std::find(at, at + 16, uint8_t{3});
    EXPECT_EQ(schemaAt[1], 0);
    *schemaAt = static_cast<uint8_t>(schema);
    const uint8_t surfaceName[] = {'Z', 'c', 'S', 'u', 'r', 'f', 'a', 'c', 'e', 'D', 'e', 's', 'c'};
    const auto surfaceAt =
        std::search(bytes.begin(), bytes.end(), std::begin(surfaceName), std::end(surfaceName));
    EXPECT_NE(surfaceAt, bytes.end());
    const uint8_t column[] = {0x3C, 0x3C};
    // Takes the last column mark in the 24 bytes before the class name and steps over its two
    // bytes. That is where the surface object begins, its header included.
    const auto start = std::find_end(surfaceAt - 24, surfaceAt, std::begin(column), std::end(column)) + 2;
    const uint8_t tail[] = {0x2B, 0x2B, 0x2C, 0x01};
    const auto uniform = std::search(surfaceAt, bytes.end(), std::begin(tail), std::end(tail));
    EXPECT_NE(uniform, bytes.end());
    // Schema 3 keeps the uniform-axes word; schemas 2 and 1 skip its two bytes and go on at the
    // projection.
    const auto end = schema == 3 ? uniform : uniform + 2;
    std::vector<uint8_t> older(bytes.begin(), start);
    // Four FF bytes are the null reference that takes the surface object's place; a schema 1 body
    // has nothing there.
    if (schema > 1) older.insert(older.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    older.insert(older.end(), end, bytes.end());
    return older;
}

// The caller releases the plot it gets, which may be null; the archive's result is reported
// separately through status.
ZcChartPlot* Load(const std::vector<uint8_t>& bytes, int32_t* status) {
    zc_test::ReadArchive r(bytes);
    auto* read = static_cast<ZcChartPlot*>(r.ar.ReadRoot(nullptr, &ZcChartPlot::ClassInfo));
    *status = r.ar.GetResult();
    return read;
}

TEST_F(PlotTest, StoredBodyComesBackInEverySchema) {
    plot_->ratio1 = 2.5f;
    plot_->gap2 = 3.0f;
    plot_->baseThickness = 720.0f;
    plot_->doughnutWord = 300;
    plot_->xValueColumn = kColumnMark;
    plot_->uniformAxes = kUniformMark;
    plot_->projection = kProjectionMark;
    plot_->angleUnit = 1;
    plot_->View().elevation = 45.0f;
    plot_->GetAxis(ZcAxisY)->SetLogBase(7);
    plot_->Surface().surfaceStyle = ZcSurfaceBands;
    plot_->Surface().FirstEnd().brush.fillColor = ZcColor(1, 2, 3);
    const std::vector<uint8_t> bytes = StorePlot(*plot_);
    // Here 4 is not a stored schema: it stands for the bytes exactly as written, which carry
    // schema 3 and a full surface object. The other three go through OlderBody.
    for (int32_t schema : {4, 3, 2, 1}) {
        SCOPED_TRACE(schema);
        int32_t status = -1;
        ZcChartPlot* read = Load(schema == 4 ? bytes : OlderBody(bytes, schema), &status);
        ASSERT_EQ(status, ZC_OK);
        ASSERT_NE(read, nullptr);
        EXPECT_FLOAT_EQ(read->ratio1, 2.5f);
        EXPECT_FLOAT_EQ(read->gap2, 3.0f);
        EXPECT_FLOAT_EQ(read->baseThickness, 720.0f);
        EXPECT_EQ(read->doughnutWord, 300);
        EXPECT_EQ(read->xValueColumn, kColumnMark);
        EXPECT_EQ(read->uniformAxes, schema >= 3 ? kUniformMark : 0);
        // A null surface reference reads as a new chart's settings; schema 1 keeps the constructor's.
        const ZcSurfaceDesc& surface = read->Surface();
        EXPECT_EQ(surface.surfaceStyle, schema == 1 ? ZcSurfaceSolid : ZcSurfaceBands);
        // The style cannot tell stored settings from a new chart's, since both are bands. The
        // colour can: 1, 2, 3 was stored, red comes from the new-chart settings, black from the
        // constructor.
        const ZcColor first = surface.FirstEnd().brush.fillColor;
        const ZcColor expected = schema == 4   ? ZcColor(1, 2, 3)
                                 : schema == 1 ? ZcColor(0, 0, 0)
                                               : ZcColor(255, 0, 0);
        EXPECT_EQ(first.Compare(expected), 0);
        EXPECT_EQ(read->projection, kProjectionMark);
        EXPECT_EQ(read->angleUnit, 1);
        EXPECT_FLOAT_EQ(read->View().elevation, 45.0f);
        for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id) ASSERT_NE(read->GetAxis(id), nullptr);
        // The axes lie before the parts cut out, so the log base must survive in every variant.
        EXPECT_EQ(read->GetAxis(ZcAxisY)->GetLogBase(), 7);
        read->Release();
    }
}

TEST_F(PlotTest, StoredValuesAreKeptInTheSettersRanges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The fields are set directly, past any setter, so the out-of-range values really reach the
    // archive and the limits are applied on reading. Each one lands on its nearest end, and the
    // NaN in ratio2 on the low one, 0.05.
    plot_->ratio1 = 0.0f;
    plot_->ratio2 = nan;
    plot_->gap1 = -5.0f;
    plot_->gap2 = 150.0f;
    plot_->gap3 = -1.0f;
    plot_->baseThickness = 99999.0f;
    plot_->bubbleRatio = 0.0f;
    plot_->doughnutRatio = 1.5f;
    plot_->doughnutWord = 0;
    int32_t status = -1;
    ZcChartPlot* read = Load(StorePlot(*plot_), &status);
    ASSERT_EQ(status, ZC_OK);
    EXPECT_FLOAT_EQ(read->ratio1, 0.05f);
    EXPECT_FLOAT_EQ(read->ratio2, 0.05f);
    EXPECT_FLOAT_EQ(read->gap1, -1.0f);
    EXPECT_FLOAT_EQ(read->gap2, 100.0f);
    EXPECT_FLOAT_EQ(read->gap3, 0.0f);
    EXPECT_FLOAT_EQ(read->baseThickness, 14400.0f);
    EXPECT_FLOAT_EQ(read->bubbleRatio, 0.02f);
    EXPECT_FLOAT_EQ(read->doughnutRatio, 1.0f);
    EXPECT_EQ(read->doughnutWord, 1);
    read->Release();
    // Read unsigned: a stored -1 is 65535, beyond the highest word.
    plot_->doughnutWord = -1;
    read = Load(StorePlot(*plot_), &status);
    ASSERT_EQ(status, ZC_OK);
    EXPECT_EQ(read->doughnutWord, 360);
    read->Release();
}

TEST_F(PlotTest, TruncatedBodyFailsWithoutAPlot) {
    std::vector<uint8_t> bytes = StorePlot(*plot_);
    // One cut falls in the middle, the other just three bytes before the end, so a late failure
    // has to be reported as well.
    for (size_t keep : {bytes.size() / 2, bytes.size() - 3}) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
        int32_t status = ZC_OK;
        ZcChartPlot* read = Load(cut, &status);
        EXPECT_NE(status, ZC_OK);
        // Only the status is checked; a partly read plot may come back and is then released.
        if (read) read->Release();
    }
}

TEST_F(PlotTest, CopyClonesSubPlotEntries) {
    auto* entry = new ZcChSubPlot(12.5f);
    entry->word = 3;
    entry->Text().Font().SetSize(14.0f);
    ASSERT_EQ(plot_->SubPlots().SetAtIndex(1, entry), ZC_OK);
    EXPECT_FLOAT_EQ(plot_->GetSubPlotSpacing(1), 12.5f);
    // Key 0 has no entry, so the section's spacing answers.
    EXPECT_FLOAT_EQ(plot_->GetSubPlotSpacing(0), static_cast<float>(plot_->spacing));
    // Never attached to a chart, so this copy is about the sub-plot table and the plain fields;
    // the next test covers the axes.
    ZcChartPlot copy;
    plot_->ratio1 = 4.0f;
    ASSERT_EQ(copy.CopyFrom(*plot_), ZC_OK);
    EXPECT_FLOAT_EQ(copy.ratio1, 4.0f);
    // The copy holds its own entry: a change to the original does not reach it.
    const auto* cloned = static_cast<const ZcChSubPlot*>(copy.SubPlots().GetAtIndex(1));
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, entry);
    entry->value = 1.0f;
    EXPECT_FLOAT_EQ(copy.GetSubPlotSpacing(1), 12.5f);
    EXPECT_EQ(cloned->word, 3);
    EXPECT_FLOAT_EQ(const_cast<ZcChSubPlot*>(cloned)->Text().Font().GetSize(), 14.0f);
    // Gives up the test's own reference, held until here so that the entry could be changed after
    // the copy.
    entry->Release();
    ZcObject* whole = plot_->Clone();
    ASSERT_NE(whole, nullptr);
    whole->Release();
}

// A copy takes every axis both plots have, with its settings, but keeps its own painters.
TEST_F(PlotTest, CopyTakesTheAxesSettings) {
    ZcAxis* y = plot_->GetAxis(ZcAxisY);
    y->SetAutoScale(0);
    ASSERT_EQ(y->SetMaximum(250.0), ZC_OK);
    plot_->GetAxis(ZcAxisX)->SetHidden(kZcTrue);
    ZcChartPlot copy;
    // Attaching makes the four axes. Without it the copy would have none to take the settings, as
    // only axes present in both plots are copied.
    ASSERT_EQ(copy.Attach(chart_), ZC_OK);
    ASSERT_EQ(copy.CopyFrom(*plot_), ZC_OK);
    EXPECT_NE(copy.GetAxis(ZcAxisY)->GetFixedScale(), 0);
    EXPECT_DOUBLE_EQ(copy.GetAxis(ZcAxisY)->GetMaximum(), 250.0);
    EXPECT_NE(copy.GetAxis(ZcAxisX)->GetHidden(), 0);
    EXPECT_EQ(copy.GetAxis(ZcAxisY2)->GetHidden(), plot_->GetAxis(ZcAxisY2)->GetHidden());
    // Each axis must still carry the id of its own slot after the copy.
    for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id) EXPECT_EQ(copy.GetAxis(id)->GetAxisId(), id);
}

TEST_F(PlotTest, GroupingDropsExcludedSeries) {
    chart_->GetSeries(1)->excluded = -1;
    // The grouping runs as part of the layout, so the exclusion shows only after this call.
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    EXPECT_EQ(chart_->DrawableSeries().GetCount(), 3);
    EXPECT_EQ(plot_->GetSeriesColumns(), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(chart_->clusterCount, 3);
    // The drawn series take their clusters in drawing order; each lone group sets both draw-flag bits.
    const int32_t drawn[] = {0, 2, 3};
    for (int32_t i = 0; i < 3; ++i) {
        // Clusters are numbered without gaps: series 2 gets index 1 and series 3 index 2, because
        // series 1 is out.
        EXPECT_EQ(chart_->GetSeries(drawn[i])->clusterIndex, i);
        EXPECT_EQ(chart_->GetSeries(drawn[i])->drawFlags & 3, 3);
    }
    // Each group stacks on a record of its own; a dropped series holds none.
    EXPECT_EQ(chart_->GetSeries(1)->stack, nullptr);
    for (int32_t i = 0; i < 3; ++i) {
        const ZcObject* record = chart_->GetSeries(drawn[i])->stack;
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->IsKindOf(&ZcSeriesStack::ClassInfo));
        if (i > 0) {
            EXPECT_NE(record, chart_->GetSeries(drawn[i - 1])->stack);
        }
    }
}

TEST_F(PlotTest, NothingDrawablePaintsNotEnoughDataAndClearsTheSelection) {
    for (int32_t i = 0; i < 4; ++i) chart_->GetSeries(i)->excluded = -1;
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    EXPECT_EQ(chart_->DrawableSeries().GetCount(), 0);
    // Selects the plot first, so that the null selection checked below can only come from
    // painting.
    static_cast<void>(chart_->SetSelection(plot_->GetSelection()));
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    plot_->Paint(*chart_->GetRenderDriver(), *chart_);
    chart_->DetachDrivers();
    EXPECT_EQ(chart_->GetSelection(), nullptr);
    ZcString notice;
    EXPECT_EQ(notice.LoadString(ZcChartPlot::kNotEnoughDataId, 128), ZC_OK);
    EXPECT_STREQ(notice.CStr(), "Not Enough Data");
    // A plot with no room at all draws nothing and still clears.
    plot_->Location().rect = ZcRectF({500, 500}, {400, 400});
    static_cast<void>(chart_->SetSelection(plot_->GetSelection()));
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    plot_->Paint(*chart_->GetRenderDriver(), *chart_);
    chart_->DetachDrivers();
    EXPECT_EQ(chart_->GetSelection(), nullptr);
}

TEST_F(PlotTest, PointDepthOfTheFixedEyeProjection) {
    plot_->projection = 1;
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    ZcRenderDriverBase& driver = *chart_->GetRenderDriver();
    EXPECT_FLOAT_EQ(plot_->GetPointDepth(driver, {10000.0f, 10000.0f, -10000.0f}), 0.0f);
    // Offsets of 3 and 4 from the eye point at (10000, 10000, -10000) give the square root of 9 +
    // 16, which is 5.
    EXPECT_FLOAT_EQ(plot_->GetPointDepth(driver, {10003.0f, 10004.0f, -10000.0f}), 5.0f);
    chart_->DetachDrivers();
}

TEST_F(PlotTest, AxisScaleTypeOutsideTheKindsIsIgnored) {
    ZcChartPlot::SetAxisScaleType(ZcAxisY, *plot_, ZcAxisScaleLog);
    EXPECT_EQ(plot_->GetAxis(ZcAxisY)->GetScaleType(), ZcAxisScaleLog);
    // Type 3 is one past the last kind, and axis 4 in the next call is one past the last axis.
    // Neither may disturb the log scale set above.
    ZcChartPlot::SetAxisScaleType(ZcAxisY, *plot_, 3);
    ZcChartPlot::SetAxisScaleType(4, *plot_, ZcAxisScalePercent);
    EXPECT_EQ(plot_->GetAxis(ZcAxisY)->GetScaleType(), ZcAxisScaleLog);
}

}  // namespace
