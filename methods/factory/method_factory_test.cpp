// The method of every series type code: its class, values per point and the answers the plot reads.
#include "methods/factory/method_factory.h"

#include <gtest/gtest.h>

#include <string>

#include "methods/testing/method_doubles.h"
#include "model/series/chart_method.h"
#include "zcchart/zc_status.h"

namespace {

// One expected row per code. The type is what the method reports, which can differ from the code
// asked for, and the last three fields are flags with -1 for yes and 0 for no.
struct Case {
    int32_t code;
    const char* cls;
    int32_t values;
    int32_t type;
    int32_t canStack;
    int32_t clustered;
    int32_t signedValues;
};

constexpr const char* kPlain = "ZcChartMethod";

// The negative codes, the gaps such as 23 to 25, and codes past the end check the fallback to the
// plain method, which reports type -1. Bars with two values keep the class of their one-value twin
// but no longer stack: code 1 has canStack -1, code 28 has 0.
const Case kCases[] = {
    {-2, kPlain, 1, -1, 0, 0, 0},
    {-1, kPlain, 1, -1, 0, 0, 0},
    {0, "ZcBar3dMethod", 1, 0, -1, 0, -1},
    {1, "ZcBar2dMethod", 1, 1, -1, -1, -1},
    {2, "ZcBarHorz3dMethod", 1, 2, -1, -1, -1},
    {3, "ZcBarHorz2dMethod", 1, 3, -1, -1, -1},
    {4, "ZcBarZClust3dMethod", 1, 4, -1, -1, -1},
    {5, "ZcLine3dMethod", 1, 5, -1, 0, 0},
    {6, "ZcLine2dMethod", 1, 6, -1, 0, -1},
    {7, "ZcArea3dMethod", 1, 7, -1, 0, 0},
    {8, "ZcArea2dMethod", 1, 8, -1, 0, -1},
    {9, "ZcStep3dMethod", 1, 9, -1, 0, 0},
    {10, "ZcStep2dMethod", 1, 10, -1, 0, 0},
    {11, "ZcXYMethod", 2, 11, 0, 0, -1},
    {12, "ZcPolar2dMethod", 2, 12, 0, 0, -1},
    {13, "ZcRadarLine2dMethod", 1, 13, 0, 0, -1},
    {14, "ZcRadarArea2dMethod", 1, 14, 0, 0, -1},
    {15, "ZcBubble2dMethod", 3, 15, 0, 0, 0},
    {16, "ZcHiLo2dMethod", 2, 16, 0, 0, 0},
    {17, "ZcHLC2dMethod", 3, 17, 0, 0, 0},
    {18, "ZcHLCRight2dMethod", 3, 18, 0, 0, 0},
    {19, "ZcOHLC2dMethod", 4, 19, 0, 0, 0},
    {20, "ZcOHLCBar2dMethod", 4, 20, 0, 0, 0},
    {21, "ZcGantt2dMethod", 2, 21, 0, -1, -1},
    {22, "ZcGantt3dMethod", 2, 22, 0, -1, -1},
    {23, kPlain, 1, -1, 0, 0, 0},
    {24, kPlain, 1, -1, 0, 0, 0},
    {25, kPlain, 1, -1, 0, 0, 0},
    {26, "ZcDates2dMethod", 1, 26, 0, -1, -1},
    {27, "ZcBar3dMethod", 2, 27, 0, 0, -1},
    {28, "ZcBar2dMethod", 2, 28, 0, -1, -1},
    {29, "ZcBarHorz3dMethod", 2, 29, 0, -1, -1},
    {30, "ZcBarHorz2dMethod", 2, 30, 0, -1, -1},
    {31, "ZcBarZClust3dMethod", 2, 31, 0, -1, -1},
    {32, kPlain, 1, -1, 0, 0, 0},
    {33, kPlain, 1, -1, 0, 0, 0},
    {34, "ZcXYZ3dMethod", 3, -1, 0, 0, 0},
    {35, "ZcRefLine3dMethod", 1, 5, 0, 0, 0},
    {36, "ZcRefLine2dMethod", 1, 6, 0, 0, -1},
    {37, kPlain, 1, -1, 0, 0, 0},
    {40, kPlain, 1, -1, 0, 0, 0},
};

TEST(MethodFactory, EverySeriesTypeCode) {
    for (const Case& c : kCases) {
        // Names the code in any failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.code);
        ZcChartMethod* m = ZcChartMethod::CreateForSeriesType(c.code);
        // A null method ends the whole test here, before the calls below would dereference it.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetRefCount(), 0);
        // The exact name is compared because the classes derive from one another: a
        // ZcHLCRight2dMethod is also a ZcHLC2dMethod, so a kind check could not tell a wrong
        // choice.
        EXPECT_STREQ(m->GetClassName(), c.cls);
        EXPECT_EQ(m->valuesPerPoint, c.values);
        EXPECT_EQ(m->GetSeriesType(), c.type);
        EXPECT_EQ(m->CanStack(), c.canStack);
        EXPECT_EQ(m->IsClustered(), c.clustered);
        EXPECT_EQ(m->StacksSignedValues(), c.signedValues);
        EXPECT_EQ(m->IsStorable(), 0);
        EXPECT_EQ(m->Clone(), nullptr);
        // The method arrives with count 0 and nothing else holds it, so each pass has to give it
        // up itself.
        m->Release();
    }
}

// Checks the answers that the main table leaves out, on sample codes instead of the full list.
// Code 99 stands for an unknown code.
TEST(MethodFactory, OtherAnswersOfTheFamilies) {
    struct Row {
        int32_t code;
        // The order of these fields is the order of the numbers in each row. Code 9 expects
        // missing 0 where code 5 expects -1, so steps and lines differ in flagging missing points.
        int32_t secondary, missing, valueX, excludes, axisFlag;
    } rows[] = {
        {0, -1, -1, 0, 0, 0},  {3, 0, -1, 0, 0, 0},  {21, 0, -1, 0, 0, 0},   {26, -1, -1, 0, -1, 0},
        {5, -1, -1, 0, 0, -1}, {9, -1, 0, 0, 0, 0},  {11, 0, -1, -1, 0, -1}, {15, 0, 0, -1, 0, -1},
        {16, -1, 0, 0, 0, -1}, {34, 0, 0, 0, 0, -1}, {99, 0, 0, 0, 0, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        ZcChartMethod* m = ZcChartMethod::CreateForSeriesType(r.code);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->SupportsSecondaryAxis(), r.secondary);
        EXPECT_EQ(m->FlagsMissingPoints(), r.missing);
        EXPECT_EQ(m->HasValueXAxis(), r.valueX);
        EXPECT_EQ(m->ExcludesSeries(), r.excludes);
        EXPECT_EQ(m->axisFlag, r.axisFlag);
        m->Release();
    }
}

// Code 24 has no case in the factory and so yields the plain method.
TEST(MethodFactory, PlainMethodScansNothingAndBuildsNothing) {
    ZcChartMethod* m = ZcChartMethod::CreateForSeriesType(24);
    ASSERT_NE(m, nullptr);
    zc_test::FakePlot plot;
    zc_test::FakeChart chart;
    zc_test::FakeData data;
    // Two rows of real values are supplied, so an empty result comes from the method and not from
    // a lack of data.
    data.rows = {{1.0}, {2.0}};
    chart.data = &data;
    zc_test::FakeSeries series;
    zc_test::RecordingDisplayDriver driver;
    EXPECT_EQ(m->ScanValues(plot, series, data, 0), ZC_E_UNSUPPORTED);
    m->BuildElements(driver, plot, chart, series, 0);
    // BuildElements returns nothing, so the untouched tree is the evidence that no element was
    // made.
    EXPECT_EQ(chart.tree.GetCount(), 0);
    m->Release();
}

}  // namespace
