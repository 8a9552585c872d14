/*
 * Calls the plot's C exports on the fixture's chart handle and checks the outcome twice over:
 * through the matching getters and directly in the model plot. Finite values outside a range are
 * pulled to its nearest bound in the plain cases, while NaN, infinity and missing pointers come
 * back as ZC_E_RANGE and leave the plot as it was. Angles pass through the unit set on the plot,
 * so a test sets the unit before it sets or reads an angle. The last test sends the settings
 * through a blob and reads them from a second chart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "api/instances/testing/chart_fixture.h"
#include "model/chart/chart_plot.h"

namespace {

// NaN compares false with every number, so an ordinary minimum and maximum test cannot be relied
// on to catch it; the setters have to refuse it as a case of its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class PlotExportTest : public charttest::ChartFixture {
  protected:
    // Looks the plot up anew at each call and does not test for null, so it needs a chart that has
    // a plot. Reading fields here shows the stored value without any conversion a getter might
    // make.
    ZcChartPlot& Plot() { return *chart->GetPlot(); }
};

// The lower bound of the first gap follows the chart type: -5 becomes -1 under type 1 but 0 under
// type 0. The other two bounds are the same for both types: 150 becomes 100 and -1 becomes 0.
TEST_F(PlotExportTest, GapsClampDifferentlyIn2DAnd3DPlots) {
    struct Case {
        int32_t chartType;
        float gap1;
    };
    for (const Case& c : {Case{1, -1.0f}, Case{0, 0.0f}}) {
        ASSERT_EQ(ZcChSetChartType(h, c.chartType), ZC_OK);
        ASSERT_EQ(ZcChSetPlotGaps(h, -5.0f, 150.0f, -1.0f), ZC_OK);
        // 9 is none of the expected results, so a getter that returned ZC_OK without writing would
        // still fail.
        float g1 = 9, g2 = 9, g3 = 9;
        ASSERT_EQ(ZcChGetPlotGaps(h, &g1, &g2, &g3), ZC_OK);
        EXPECT_EQ(g1, c.gap1) << c.chartType;
        EXPECT_EQ(g2, 100.0f);
        EXPECT_EQ(g3, 0.0f);
    }
}

TEST_F(PlotExportTest, PieDoughnutBubbleAndRatioClamps) {
    struct Case {
        float ratio;
        int32_t word;
        float storedRatio;
        int32_t storedWord;
    };
    // The ratio is held to 0..1 and the word to 1..360. A negative word goes to the upper bound,
    // not the lower: 0 is stored as 1, but -1 as 360, the same as 400.
    for (const Case& c : {Case{1.5f, 0, 1.0f, 1}, Case{0.5f, -1, 0.5f, 360}, Case{-1.0f, 400, 0.0f, 360}}) {
        ASSERT_EQ(ZcChSetDoughnutAttributes(h, c.ratio, c.word), ZC_OK);
        float ratio = -1;
        int32_t word = -1;
        ASSERT_EQ(ZcChGetDoughnutAttributes(h, &ratio, &word), ZC_OK);
        EXPECT_EQ(ratio, c.storedRatio) << c.ratio;
        EXPECT_EQ(word, c.storedWord) << c.word;
    }
    // The remaining ranges are read from the fields: bubble ratio 0.02 to 0.5, both pie values 0
    // to 1, and the two plot ratios 0.05 to 20.
    ASSERT_EQ(ZcChSetBubbleAttributes(h, 0.0f), ZC_OK);
    EXPECT_EQ(Plot().bubbleRatio, 0.02f);
    ASSERT_EQ(ZcChSetBubbleAttributes(h, 3.0f), ZC_OK);
    EXPECT_EQ(Plot().bubbleRatio, 0.5f);
    ASSERT_EQ(ZcChSetPieAttributes(h, -0.5f, 2.0f), ZC_OK);
    EXPECT_EQ(Plot().pieRatio, 0.0f);
    EXPECT_EQ(Plot().pieValue2, 1.0f);
    ASSERT_EQ(ZcChSetPlotRatios(h, 0.0f, 50.0f), ZC_OK);
    EXPECT_EQ(Plot().ratio1, 0.05f);
    EXPECT_EQ(Plot().ratio2, 20.0f);
}

TEST_F(PlotExportTest, ValuesThatAreNotNumbersAreRefusedAndNothingIsStored) {
    // Taken before any call, since the test compares against whatever the new chart holds and not
    // against fixed defaults.
    const float gap1 = Plot().gap1, pie = Plot().pieRatio, bubble = Plot().bubbleRatio;
    const float start = Plot().startingAngle, ratio2 = Plot().ratio2;
    const float rotation = chart->GetRotation(), thickness = Plot().baseThickness;
    ZcChBrush brush{};
    ZcChPen pen{};
    float point[3] = {1.0f, kNaN, 1.0f};
    // Only the third gap is bad here. The check that gap1 is unchanged shows that all arguments
    // are tested before the first one is stored.
    EXPECT_EQ(ZcChSetPlotGaps(h, 1.0f, 1.0f, kNaN), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetPieAttributes(h, kNaN, 0.5f), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetDoughnutAttributes(h, kNaN, 5), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetBubbleAttributes(h, kNaN), ZC_E_RANGE);
    // Infinity is refused, not clamped, although a large finite value such as 50 is brought down
    // to 20.
    EXPECT_EQ(ZcChSetPlotRatios(h, 2.0f, INFINITY), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetStartingAngle(h, kNaN), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetScaleAngle(h, -INFINITY), ZC_E_RANGE);
    EXPECT_EQ(ZcChSet3DView(h, kNaN, 10.0f), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetBaseAttributes(h, kNaN, &brush, &pen), ZC_E_RANGE);
    // The thickness is valid this time; the missing brush alone is enough for the refusal.
    EXPECT_EQ(ZcChSetBaseAttributes(h, 1.0f, nullptr, &pen), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetPerspective(h, point), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetPerspective(h, nullptr), ZC_E_RANGE);
    EXPECT_EQ(Plot().gap1, gap1);
    EXPECT_EQ(Plot().pieRatio, pie);
    EXPECT_EQ(Plot().bubbleRatio, bubble);
    EXPECT_EQ(Plot().ratio2, ratio2);
    EXPECT_EQ(Plot().startingAngle, start);
    EXPECT_EQ(Plot().baseThickness, thickness);
    EXPECT_EQ(chart->GetRotation(), rotation);
    // The NaN sat in the middle of the point, so y is the coordinate that would show a partial
    // store.
    EXPECT_TRUE(std::isfinite(Plot().View().perspective.y));
}

TEST_F(PlotExportTest, AnglesGoThroughThePlotsAngleUnit) {
    // Under unit 1 the exports take and return radians while the chart keeps degrees: 3.14159265
    // is stored as 180 and 0.785398 as 45, then converted back on reading.
    ASSERT_EQ(ZcChSetAngleUnits(h, 1), ZC_OK);
    ASSERT_EQ(ZcChSet3DView(h, 3.14159265f, 0.785398f), ZC_OK);
    EXPECT_NEAR(chart->GetRotation(), 180.0f, 1e-3);
    EXPECT_NEAR(chart->GetElevation(), 45.0f, 1e-3);
    float rotation = 0, elevation = 0;
    ASSERT_EQ(ZcChGet3DView(h, &rotation, &elevation), ZC_OK);
    EXPECT_NEAR(rotation, 3.14159265f, 1e-4);
    EXPECT_NEAR(elevation, 0.785398f, 1e-4);

    ASSERT_EQ(ZcChSetAngleUnits(h, 0), ZC_OK);
    // Under unit 0 values are degrees. The scale angle stops at 360, whereas the starting angle
    // keeps its sign and stays at -30.
    ASSERT_EQ(ZcChSetScaleAngle(h, 400.0f), ZC_OK);
    EXPECT_EQ(Plot().scaleAngle, 360.0f);
    ASSERT_EQ(ZcChSetStartingAngle(h, -30.0f), ZC_OK);
    EXPECT_EQ(Plot().startingAngle, -30.0f);

    // An unknown unit reads and sets 0.
    ASSERT_EQ(ZcChSetAngleUnits(h, 3), ZC_OK);
    // Both variables still hold the radians read earlier, so the zeros below prove that the getter
    // wrote them.
    ASSERT_EQ(ZcChGet3DView(h, &rotation, &elevation), ZC_OK);
    EXPECT_EQ(rotation, 0.0f);
    EXPECT_EQ(elevation, 0.0f);
    // The call succeeds, yet 45 is stored as 0 and replaces the -30 from above.
    ASSERT_EQ(ZcChSetStartingAngle(h, 45.0f), ZC_OK);
    EXPECT_EQ(Plot().startingAngle, 0.0f);
}

TEST_F(PlotExportTest, BaseWallsLocationPerspectiveAndWords) {
    ZcChBrush brush{};
    ZcChPen pen{};
    ASSERT_EQ(ZcChGetBaseAttributes(h, nullptr, &brush, &pen), ZC_OK);
    brush.fillColor.red = 12;
    // Thickness is given in points and stored in twips, 20 to the point, so 2 becomes 40. 1000
    // points stops at 14400 twips, which is 720 points, and a negative value becomes 0. The case
    // of 2 must stay last because the read below expects it.
    for (auto [points, twips] :
         {std::pair{1000.0f, 14400.0f}, std::pair{-1.0f, 0.0f}, std::pair{2.0f, 40.0f}}) {
        ASSERT_EQ(ZcChSetWallAttributes(h, points, &brush, &pen), ZC_OK);
        EXPECT_EQ(Plot().wallThickness, twips) << points;
    }
    float thickness = 0;
    ZcChBrush back{};
    ASSERT_EQ(ZcChGetWallAttributes(h, &thickness, &back, nullptr), ZC_OK);
    EXPECT_EQ(thickness, 2.0f);
    EXPECT_EQ(+back.fillColor.red, 12);

    float rect[4] = {1.0f, 0.5f, 3.0f, 2.0f};
    ASSERT_EQ(ZcChSetPlotLocation(h, 1, rect), ZC_OK);
    int32_t custom = 0;
    float read[4] = {};
    ASSERT_EQ(ZcChGetPlotLocation(h, &custom, read), ZC_OK);
    EXPECT_EQ(custom, 1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(read[i], rect[i], 0.01f) << i;
    // A rectangle is required only for a custom location; with 0 the pointer may be null.
    EXPECT_EQ(ZcChSetPlotLocation(h, 1, nullptr), ZC_E_RANGE);
    ASSERT_EQ(ZcChSetPlotLocation(h, 0, nullptr), ZC_OK);
    ASSERT_EQ(ZcChGetPlotLocation(h, &custom, nullptr), ZC_OK);
    EXPECT_EQ(custom, 0);

    float point[3] = {0.25f, 0.75f, 3.0f}, out[3] = {};
    ASSERT_EQ(ZcChSetPerspective(h, point), ZC_OK);
    ASSERT_EQ(ZcChGetPerspective(h, out), ZC_OK);
    EXPECT_EQ(out[1], 0.75f);
    EXPECT_EQ(out[2], 3.0f);

    int32_t basis = -1, w1 = 0, w2 = 0;
    ASSERT_EQ(ZcChGetDefaultPercentBasis(h, &basis), ZC_OK);
    EXPECT_EQ(basis, 4);
    ASSERT_EQ(ZcChSetPlotWeighting(h, 3, 7), ZC_OK);
    ASSERT_EQ(ZcChGetPlotWeighting(h, &w1, &w2), ZC_OK);
    EXPECT_EQ(w1, 3);
    EXPECT_EQ(w2, 7);
    EXPECT_EQ(ZcChGetPlotWeighting(h + 1, &w1, &w2), ZC_E_NOCHART);
    EXPECT_EQ(ZcChSetPlotGaps(h + 1, 1, 1, 1), ZC_E_NOCHART);
}

TEST_F(PlotExportTest, LightsAreAddedReadAndRemovedByTheirIndexes) {
    int32_t count = -1;
    ASSERT_EQ(ZcChGetLightCount(h, &count), ZC_OK);
    // The chart may already have lights, so the later counts are relative to this one.
    const int32_t first = count;
    ZcChLight light{0.0f, 1.0f, 0.0f, 0.5f};
    ASSERT_EQ(ZcChAddLight(h, &light), ZC_OK);
    ZcChLight bad{kNaN, 0.0f, 1.0f, 1.0f};
    EXPECT_EQ(ZcChAddLight(h, &bad), ZC_E_RANGE);
    EXPECT_EQ(ZcChAddLight(h, nullptr), ZC_E_RANGE);
    ASSERT_EQ(ZcChGetLightCount(h, &count), ZC_OK);
    ASSERT_EQ(count, first + 1);

    ZcChLight read{};
    // Reading counts from 1, so 0 and count + 1 are the nearest indexes outside the range and the
    // light just added is at count. Removal below counts from 0.
    EXPECT_EQ(ZcChGetLight(h, 0, &read), ZC_E_RANGE);
    EXPECT_EQ(ZcChGetLight(h, count + 1, &read), ZC_E_RANGE);
    ASSERT_EQ(ZcChGetLight(h, count, &read), ZC_OK);
    EXPECT_EQ(read.y, 1.0f);
    EXPECT_EQ(read.intensity, 0.5f);

    // A bad index is harmless; index 0 removes the first light.
    for (int32_t index : {-1, count, 1 << 30}) EXPECT_EQ(ZcChRemoveLightByIndex(h, index), ZC_OK) << index;
    ASSERT_EQ(ZcChGetLightCount(h, &count), ZC_OK);
    EXPECT_EQ(count, first + 1);
    ASSERT_EQ(ZcChRemoveLightByIndex(h, 0), ZC_OK);
    ASSERT_EQ(ZcChGetLightCount(h, &count), ZC_OK);
    EXPECT_EQ(count, first);
    ASSERT_EQ(ZcChRemoveLight(h, &light), ZC_OK);  // matched or not, 0
}

TEST_F(PlotExportTest, AmbientAndEdgeLightsClampAndKeepTheirFixedPointWords) {
    ASSERT_EQ(ZcChSetAmbientLight(h, -2.0f), ZC_OK);
    EXPECT_EQ(Plot().Lights().GetAmbient(), -1.0f);
    // The fixed-point word holds 65536 for 1.0, so the clamped -1.0 gives -65536.
    EXPECT_EQ(Plot().Lights().GetAmbientFixed(), -65536);
    ASSERT_EQ(ZcChSetEdgeLight(h, 0, 0.5f), ZC_OK);
    // With the flag at 0 the word is a plain -1 whatever the intensity, which differs from -1.0 in
    // fixed point. With the flag at 1, 2.0 is clamped to 1.0 and gives 65536.
    EXPECT_EQ(Plot().Lights().GetEdgeFixed(), -1);
    ASSERT_EQ(ZcChSetEdgeLight(h, 1, 2.0f), ZC_OK);
    EXPECT_EQ(Plot().Lights().GetEdgeFixed(), 65536);
    float ambient = 0, edge = 0;
    int32_t flag = 0;
    ASSERT_EQ(ZcChGetLighting(h, &ambient, &flag, &edge), ZC_OK);
    EXPECT_EQ(ambient, -1.0f);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(edge, 1.0f);
}

TEST_F(PlotExportTest, PlotSettingsComeBackThroughAChartBlob) {
    ASSERT_EQ(ZcChSetPlotGaps(h, 0.25f, 2.0f, 3.0f), ZC_OK);
    ASSERT_EQ(ZcChSetDoughnutAttributes(h, 0.4f, 90), ZC_OK);
    ASSERT_EQ(ZcChSet3DView(h, 40.0f, 20.0f), ZC_OK);
    ZcChLight light{1.0f, 0.0f, 0.0f, 0.75f};
    ASSERT_EQ(ZcChAddLight(h, &light), ZC_OK);
    int32_t count = 0;
    // Read after the light was added, so count is also that light's index, and it must find the
    // same light in the reloaded chart.
    ASSERT_EQ(ZcChGetLightCount(h, &count), ZC_OK);
    const ZcChHandle other = ReloadedThroughBlob();
    ASSERT_NE(other, 0u);

    float g1 = 0, g2 = 0, g3 = 0, ratio = 0, rotation = 0, elevation = 0;
    int32_t word = 0, otherCount = 0;
    ASSERT_EQ(ZcChGetPlotGaps(other, &g1, &g2, &g3), ZC_OK);
    EXPECT_EQ(g1, 0.25f);
    EXPECT_EQ(g3, 3.0f);
    ASSERT_EQ(ZcChGetDoughnutAttributes(other, &ratio, &word), ZC_OK);
    EXPECT_EQ(ratio, 0.4f);
    EXPECT_EQ(word, 90);
    ASSERT_EQ(ZcChGet3DView(other, &rotation, &elevation), ZC_OK);
    EXPECT_NEAR(rotation, 40.0f, 1e-3);
    EXPECT_NEAR(elevation, 20.0f, 1e-3);
    ASSERT_EQ(ZcChGetLightCount(other, &otherCount), ZC_OK);
    EXPECT_EQ(otherCount, count);
    ZcChLight read{};
    ASSERT_EQ(ZcChGetLight(other, count, &read), ZC_OK);
    EXPECT_EQ(read.intensity, 0.75f);
}

}  // namespace
