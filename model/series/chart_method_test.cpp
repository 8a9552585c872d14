// The plain method: its legend symbol, its legend measure and the value text of a point label.
#include "model/series/chart_method.h"

#include <gtest/gtest.h>

#include "framework/app/intl.h"
#include "framework/format/text_format.h"
#include "framework/objects/string.h"
#include "graphics/drivers/testing/fill_recorder.h"
#include "graphics/text/text_block.h"
#include "model/series/testing/method_view_doubles.h"

namespace {

using zc_test::FakeAxis;
using zc_test::FakeData;
using zc_test::FakePlot;
using zc_test::FakeSeries;

// Two shapes are drawn because the square takes the shorter side of its rectangle. In 300 by 100
// the side is 100 and the 200 left over is split evenly, so x runs from 100 to 200; in 50 by 150
// the side is 50 and y runs from 50 to 100.
TEST(ChartMethod, LegendSymbolIsTheCentredSquareOfTheSeriesBrush) {
    ZcChartMethod method;
    FakeSeries series;
    series.fill = ZcBrush(ZcColor(10, 20, 30));
    series.linePen = ZcPen(ZcColor(1, 2, 3));
    // Differs from the solid style 1 expected below, so a symbol that took over the whole series
    // pen, and not just its colour, would fail.
    series.linePen.style = 4;
    zc_test::RecordingDisplayDriver driver;
    EXPECT_EQ(method.DrawLegendSymbol(driver, series, ZcRectF({0, 0}, {300, 100})), 0);
    EXPECT_EQ(method.DrawLegendSymbol(driver, series, ZcRectF({0, 0}, {50, 150})), ZC_OK);
    // A fatal check, since the lines below index both calls.
    ASSERT_EQ(driver.calls.size(), 2u);
    const ZcRectF& wide = driver.calls[0].rect;
    EXPECT_FLOAT_EQ(wide.p1.x, 100.0f);
    EXPECT_FLOAT_EQ(wide.p2.x, 200.0f);
    EXPECT_FLOAT_EQ(wide.p1.y, 0.0f);
    EXPECT_FLOAT_EQ(wide.p2.y, 100.0f);
    EXPECT_EQ(driver.calls[0].brush.fillColor.red, 10);
    EXPECT_EQ(driver.calls[0].pen.style, 1);  // solid, in the series pen's colour
    EXPECT_EQ(driver.calls[0].pen.color.blue, 3);
    const ZcRectF& tall = driver.calls[1].rect;
    EXPECT_FLOAT_EQ(tall.p1.y, 50.0f);
    EXPECT_FLOAT_EQ(tall.p2.y, 100.0f);
}

// A series whose legend text is a block of its own.
struct LegendSeries : FakeSeries {
    LegendSeries() {
        auto* text = new ZcString();
        // EXPECT, not ASSERT: a fatal assertion returns from its function, which a constructor
        // does not allow.
        EXPECT_EQ(text->Assign("Sales"), ZC_OK);
        legend.SetText(text);
        // Gives up the creator's reference; from here the block alone has to keep the text alive
        // for the measurement.
        text->Release();
    }
    ZcTextBlock* GetLegendText() override { return &legend; }
    ZcTextBlock legend;
};

TEST(ChartMethod, LegendEntryIsTheMeasuredTextAndASquareOfItsHeight) {
    ZcChartMethod method;
    LegendSeries series;
    zc_test::FillRecorder driver;
    series.legend.Rect() = {{0, 0}, {1, 1}};  // a stale measurement is dropped
    ZcPointF symbol, text;
    EXPECT_EQ(method.MeasureLegendEntry(driver, series, symbol, text), 0);
    const ZcPoint extent = series.legend.GetExtent();
    // The rectangle planted above is 1 wide, so a larger width shows that the text was measured
    // anew.
    EXPECT_GT(extent.x, 1);
    EXPECT_FLOAT_EQ(text.x, static_cast<float>(extent.x));
    EXPECT_FLOAT_EQ(text.y, static_cast<float>(extent.y));
    EXPECT_FLOAT_EQ(symbol.x, text.y);
    EXPECT_FLOAT_EQ(symbol.y, text.y);

    FakeSeries bare;  // no legend text: nothing to measure
    // symbol and text still hold the sizes of the first series, so the 0 below has to be written
    // by this call.
    EXPECT_EQ(method.MeasureLegendEntry(driver, bare, symbol, text), 0);
    EXPECT_FLOAT_EQ(text.x, 0.0f);
}

struct LabelFixture : testing::Test {
    LabelFixture() {
        plot.axes[1] = &y;
        plot.axes[2] = &y2;
        // Columns 0 and 1 serve a series on the Y axis, columns 2 and 3 one that starts at column
        // 2. The second point has an empty cell in column 1.
        data.rows = {{1.5, 2.0, 7.0, 8.0}, {3.0, std::nullopt, 9.0, 10.0}};
        previous = ZcIntl::ListSep;
        // ListSep is shared by the whole program, so the destructor puts the old one back for
        // other tests. A semicolon tells the setting apart from a comma written into the code.
        ZcIntl::ListSep = ';';
    }
    ~LabelFixture() override { ZcIntl::ListSep = previous; }

    std::string Text(ZcChartMethod& m, int32_t point, double value) {
        ZcString out;
        EXPECT_EQ(m.FormatPointLabel(plot, series, data, point, format, value, nullptr, out), 0);
        return out.CStr();
    }

    FakeAxis y{1, 1, 100.0f, 1};
    FakeAxis y2{2, 1, 100.0f, 1};
    FakePlot plot;
    FakeData data;
    FakeSeries series;
    ZcTextFormat format;
    char previous = ',';
};

TEST_F(LabelFixture, OneValueIsTheFormattedValueAlone) {
    ZcChartMethod m;
    // The first cell of point 0 holds 1.5, so 42.5 can only come from the value passed in.
    EXPECT_EQ(Text(m, 0, 42.5), "42.5");
}

// Two values per point, placed on the secondary axis when the series is.
struct TwoValueMethod : ZcChartMethod {
    TwoValueMethod() { valuesPerPoint = 2; }
    int32_t SupportsSecondaryAxis() const override { return -1; }
};

TEST_F(LabelFixture, SeveralValuesAreTheRawColumnsInParenthesesWithTheListSeparator) {
    TwoValueMethod m;
    // 99 appears in none of the expected texts: with several values the passed value is ignored
    // and the cells are read.
    EXPECT_EQ(Text(m, 0, 99.0), "(1.5;2)");
    EXPECT_EQ(Text(m, 1, 99.0), "(3;0)");  // a missing value counts as 0
    // GetValueAxis picks axes[2] only when the series asks for it and has a method that supports
    // it, so both are set here.
    series.secondaryAxis = 1;
    series.method = &m;
    series.firstColumn = 2;
    y.painter = false;  // the Y axis would answer nothing
    EXPECT_EQ(Text(m, 0, 99.0), "(7;8)");
}

}  // namespace
