/*
 * Runs the date axis painter through a real ZcAxis and compares the units it picks and the text
 * and lines it draws with dates worked out by hand. The fixture joins a text driver of fixed
 * character widths to a recording display driver, so positions and label sizes are exact numbers.
 * A layout test first gives the axis an interval with Give, then calls LayOut, then reads the
 * recorded calls back with Draw. The tests outside the fixture ask the painter directly for its
 * units, names and accepted intervals, with no drawing.
 */
#include "painters/axes/date_axis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/format/testing/format_tables.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/render/render_driver.h"
#include "model/axis/axis.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/date_interval.h"
#include "model/scale/testing/date_serial.h"
#include "zcchart/zc_status.h"

namespace {

using zc_test::Serial;

using zc_test::DrawCall;

// Every character is 100 wide, so a label's width follows from its length: "1/1" measures 300 and
// "2009" measures 400.
struct WideTextDriver : zc_test::FakeTextDriver {
    int32_t MeasureText(const char* text, int32_t) override {
        return 100 * static_cast<int32_t>(std::strlen(text));
    }
};

// Gives the axis a source pointer that is not null. What it points at is an int, so the tests hold
// only while the code under test never calls through it.
ZcChartDataSource* AnySource() {
    static int standIn;
    return reinterpret_cast<ZcChartDataSource*>(&standIn);
}

// A missing block and a block without a format code both give an empty string, so a comparison
// with an expected code fails instead of crashing.
std::string Code(const ZcAxisScaleBlock* block) {
    const ZcString* code = block ? block->GetFormatCode() : nullptr;
    return code ? std::string(code->CStr()) : std::string();
}

class DateAxisTest : public ::testing::Test {
  protected:
    // The format tables are loaded once for the whole suite, before the first test lays out a
    // label.
    static void SetUpTestSuite() { ZcLoadFormatTablesForTest(); }
    void SetUp() override {
        text.metrics.typoAscent = 200;
        text.metrics.height = 200;
        axis.Attach(nullptr, ZcAxisX);
        axis.SetToDefaults();
        place.direction = 0;
        place.crossDirection = 1;
        place.length = 10000.0f;
        place.acrossHigh = 800.0f;
    }
    // A date painter over lo to hi given to the axis.
    ZcDateInterval& Give(double lo, double hi, int32_t skip = 0) {
        // The painter and the interval each start with one reference held here. Both are released
        // once handed on, so the returned interval is read back from the axis, which keeps it
        // alive for the test.
        auto* painter = new ZcDateAxis();
        auto* interval = new ZcDateInterval();
        interval->SetSkipWeekends(skip);
        interval->SetMin(lo);
        interval->SetMax(hi);
        painter->SetInterval(interval);
        interval->Release();
        axis.SetPainter(painter);
        painter->Release();
        return *static_cast<ZcDateInterval*>(axis.GetPainter()->GetInterval());
    }
    // The order matters: SetupFromPlot comes first, and the margins are cleared on the stored
    // blocks before the extents are computed, so the expected room holds no margin. The pass with
    // grow 1 has its answer dropped, while the pass with grow 0 must answer ZC_OK. A failed ASSERT
    // leaves only this helper, and the calling test runs on.
    void LayOut() {
        ASSERT_EQ(axis.SetupFromPlot(driver, AnySource(), place, 0, 0), ZC_OK);
        for (int32_t level = 0; level < 3; ++level)
            if (ZcAxisScaleBlock* block = axis.GetStoredLabelBlock(level)) block->SetMargin(0);
        static_cast<void>(axis.ComputeExtent(driver, AnySource(), place, 1));
        EXPECT_EQ(axis.ComputeExtent(driver, AnySource(), place, 0), ZC_OK);
        axis.Layout(driver, AnySource(), place);
    }
    std::vector<DrawCall> Draw(const char* op) {
        // Drops what earlier calls recorded, so that the result holds this drawing alone.
        target.Take();
        axis.DrawLineAndTicks(driver);
        std::vector<DrawCall> out;
        for (const DrawCall& c : target.Take())
            if (c.op == op) out.push_back(c);
        return out;
    }
    void SetCode(int32_t level, const char* code) {
        ZcAxisScaleBlock* block = axis.GetLabelBlock(AnySource(), level);
        ASSERT_NE(block, nullptr);
        auto* text = new ZcString(code);
        // The local reference is released after the call, so the block has to hold its own.
        EXPECT_EQ(block->SetFormatCode(text, nullptr), ZC_OK);
        text->Release();
    }

    WideTextDriver text;
    zc_test::RecordingDisplayDriver target;
    ZcRenderDriver driver{&text, &target};
    ZcAxis axis;
    ZcAxisPlace place;
};

// The label counts can be checked on a calendar. 7 days hold 8 day labels, both ends included; 45
// days reach 15 February with the Mondays 5, 12, 19 and 26 January and 2 and 9 February; 400 days
// reach 5 February 2010, which makes 14 month starts; 7305 days reach 1 January 2029, and every
// third year from 2009 to 2027 makes 7.
TEST_F(DateAxisTest, UnitsAndLabelsFollowTheSpan) {
    // From Thursday 1 January 2009.
    struct Case {
        int32_t days;
        int32_t major, majorCount, minor, minorCount;
        const char* code;
        std::vector<std::string> firstLabels;
        size_t labels;
    } cases[] = {
        {7, 1, 1, 1, 1, "m/d", {"1/1", "1/2"}, 8},
        {45, 2, 1, 1, 1, "m/d", {"1/5", "1/12"}, 6},
        {400, 4, 1, 2, 1, "mmm", {"Jan", "Feb"}, 14},
        {7305, 5, 3, 5, 1, "yyyy", {"2009", "2012"}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.days << " days");
        // Without the reset, the units chosen for one span would still be on the axis when the
        // next one is laid out.
        axis.SetToDefaults();
        const double first = Serial(2009, 1, 1);
        Give(first, first + c.days);
        LayOut();
        EXPECT_EQ(axis.GetDateMajorUnit(), c.major);
        EXPECT_EQ(axis.GetDateMajorCount(), c.majorCount);
        EXPECT_EQ(axis.GetDateMinorUnit(), c.minor);
        EXPECT_EQ(axis.GetDateMinorCount(), c.minorCount);
        EXPECT_EQ(Code(axis.GetStoredLabelBlock(0)), c.code);
        const std::vector<DrawCall> texts = Draw("text");
        ASSERT_EQ(texts.size(), c.labels);
        for (size_t i = 0; i < c.firstLabels.size(); ++i) EXPECT_EQ(texts[i].text, c.firstLabels[i]);
    }
}

// Each span on both sides of the day counts where the units change.
TEST(DateAxisPainter, UnitsChangeAtTheirThresholds) {
    struct Case {
        int32_t days, major, majorCount, minor, minorCount, formatId;
    } cases[] = {
        {10, 1, 1, 1, 1, 8096},  {11, 2, 1, 1, 1, 8096},  {59, 2, 1, 1, 1, 8096},   {60, 4, 1, 2, 1, 8097},
        {549, 4, 1, 2, 1, 8097}, {550, 5, 1, 4, 1, 8098}, {1824, 5, 1, 4, 1, 8098}, {1825, 5, 1, 5, 1, 8098},
    };
    for (const Case& c : cases) {
        // The major unit changes at 11, 60 and 550 days. At 1825 only the minor unit changes, from
        // 4 to 5.
        const ZcDateAxis::Units u = ZcDateAxis::ChooseUnits(c.days);
        EXPECT_EQ(u.major, c.major) << c.days;
        EXPECT_EQ(u.majorCount, c.majorCount) << c.days;
        EXPECT_EQ(u.minor, c.minor) << c.days;
        EXPECT_EQ(u.minorCount, c.minorCount) << c.days;
        EXPECT_EQ(u.formatId, c.formatId) << c.days;
    }
}

TEST_F(DateAxisTest, AWeekDaysScaleTicksEveryDayAndOverhangsItsEnds) {
    const double first = Serial(2009, 1, 1);
    Give(first, first + 7);
    LayOut();
    EXPECT_EQ(Draw("poly").size(), 9u);  // the line and a tick each day
    // "1/1" and "1/8" stand out half their 300 twips beyond the ends; the depth is the two-line label row.
    EXPECT_FLOAT_EQ(place.roomBefore, 150.0f);
    EXPECT_FLOAT_EQ(place.roomAfter, 150.0f);
    EXPECT_FLOAT_EQ(place.roomBeside, axis.GetTickReach() + 200.0f + 100.0f);
    // Seven days share the 10000 of the axis, about 1428.6 each.
    EXPECT_FLOAT_EQ(axis.Geometry().divisionLength, 10000.0f / 7.0f);
}

TEST_F(DateAxisTest, SkippedWeekendsMoveMonthTicksToMonday) {
    // 1 February and 1 March 2009 are Sundays: their labels stand at Monday the 2nd.
    ZcDateInterval& interval = Give(Serial(2009, 1, 1), Serial(2009, 1, 1) + 400, -1);
    LayOut();
    const std::vector<DrawCall> texts = Draw("text");
    ASSERT_EQ(texts.size(), 14u);
    ASSERT_EQ(texts[2].text, "Mar");
    // 1 January 2009 is a Thursday and does not move, so its label gives the distance between a
    // label's box and its date. "Jan", "Feb" and "Mar" are equally wide, so the same distance must
    // hold for the other two.
    const float offset = texts[0].at.x - interval.ValueToPosition(Serial(2009, 1, 1));
    // Label boxes stand on whole twips; a day is some 35 twips long here.
    EXPECT_NEAR(texts[1].at.x - interval.ValueToPosition(Serial(2009, 2, 2)), offset, 1.0f);
    EXPECT_NEAR(texts[2].at.x - interval.ValueToPosition(Serial(2009, 3, 2)), offset, 1.0f);
}

TEST_F(DateAxisTest, FixedScaleKeepsUnitsAndFormatsAndShowsMonthAndYearLevels) {
    axis.SetAutoScale(0);
    EXPECT_EQ(axis.SetMinimum(Serial(2009, 11, 15)), ZC_OK);
    EXPECT_EQ(axis.SetMaximum(Serial(2010, 1, 31)), ZC_OK);
    axis.SetDateMajor(2, 2);
    axis.SetDateMinor(1, 1);
    // The limits 0 to 1 must give way to the fixed minimum and maximum set on the axis above.
    Give(0.0, 1.0);
    SetCode(0, "d");
    SetCode(1, "mmm");
    SetCode(2, "yyyy");
    LayOut();
    EXPECT_EQ(axis.GetDateMajorUnit(), 2);
    EXPECT_EQ(axis.GetDateMajorCount(), 2);
    EXPECT_EQ(Code(axis.GetStoredLabelBlock(0)), "d");
    // 15 November 2009 is a Sunday, so the first major tick is Monday the 16th and the next ones
    // follow 14 days apart. No "Nov" is expected because the scale starts after that month's first
    // day.
    const std::vector<DrawCall> texts = Draw("text");
    std::vector<std::string> got;
    float dayRow = 0.0f, monthRow = 0.0f, yearRow = 0.0f;
    for (const DrawCall& c : texts) {
        got.push_back(c.text);
        if (c.text == "Dec") monthRow = c.at.y;
        if (c.text == "2010") yearRow = c.at.y;
        if (c.text == "16") dayRow = c.at.y;
    }
    // Every other Monday from the first; 1 December shows its month, 1 January its month and year.
    const std::vector<std::string> want = {"16", "30", "Dec", "14", "28", "Jan", "2010", "11", "25"};
    EXPECT_EQ(got, want);
    EXPECT_GT(monthRow, dayRow);
    EXPECT_GT(yearRow, monthRow);
}

// A plain scale interval is refused, and the painter is left with none at all.
TEST(DateAxisPainter, TakesOnlyDateIntervalsAndNamesItself) {
    ZcDateAxis painter;
    auto* linear = new ZcScaleInterval();
    painter.SetInterval(linear);
    linear->Release();
    EXPECT_EQ(painter.GetInterval(), nullptr);
    int32_t id = 0;
    EXPECT_EQ(painter.GetTypeNameId(0, id), ZC_OK);
    EXPECT_EQ(id, 5488);
    EXPECT_EQ(painter.GetScaleKind(), 4);
    // 32000 days are more than 87 years, where the counts of both units have to rise above 1.
    const ZcDateAxis::Units wide = ZcDateAxis::ChooseUnits(32000);
    EXPECT_EQ(wide.majorCount, 9);
    EXPECT_EQ(wide.minorCount, 2);
}

}  // namespace
