// The hi-lo family: the build of the marks from a series' values, the mark geometry per form, the colours
// of rising and falling marks, handles and the legend symbol.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "methods/marks/hilo2d_element_p.h"
#include "methods/marks/hilo2d_method.h"
#include "methods/testing/method_doubles.h"

namespace {

using zc_test::FakeAxis;
using zc_test::FakeChart;
using zc_test::FakeData;
using zc_test::FakePlot;
using zc_test::FakeSeries;
using Row = std::vector<std::optional<double>>;

// X: 100 per category; Y: value v at 10 * v.
struct HiLoChart : testing::Test {
    // The axes, data and series are joined by address, so a test may fill data.rows or set plot
    // fields after construction, as long as it does so before Build.
    HiLoChart() {
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        chart.data = &data;
        chart.drawnSeries.push_back(&series);
    }
    // Runs BuildElements the way a chart would, with the series pointing at the method under test,
    // so m has to live as long as the series may use it. The marks returned belong to the chart
    // and must not be released by a test.
    std::vector<const ZcHiLo2dElement*> Build(ZcHiLo2dMethod& m) {
        series.method = &m;
        m.BuildElements(driver, plot, chart, series, 0);
        return chart.Elements<ZcHiLo2dElement>();
    }

    FakeAxis x{0, 0, 100.0f, 4};
    FakeAxis y{1, 1, 100.0f, 1};
    FakePlot plot;
    FakeData data;
    FakeSeries series;
    zc_test::RecordingDisplayDriver driver;
    FakeChart chart;  // last: its elements hold the series and the data
};

TEST_F(HiLoChart, HlcSwapsHighAndLowByPositionAndCentresOnTheCategory) {
    // The first row gives the smaller value first and the second row the larger. Both must come
    // out with p1.y below p2.y, since the bounds are ordered by position and not by column: 10 and
    // 20 give 100 to 200.
    data.rows = {{10.0, 20.0, 15.0}, {30.0, 10.0, 25.0}};
    ZcHLC2dMethod m;
    const auto marks = Build(m);
    ASSERT_EQ(marks.size(), 2u);
    const ZcHiLo2dElement& a = *marks[0];
    EXPECT_FLOAT_EQ(a.GetBounds().p1.y, 100.0f);
    EXPECT_FLOAT_EQ(a.GetBounds().p2.y, 200.0f);
    EXPECT_FLOAT_EQ(a.GetCloseY(), 150.0f);
    EXPECT_FLOAT_EQ(a.GetOpenY(), 100.0f);  // three values: the lower edge
    EXPECT_FLOAT_EQ(a.GetChange(), 0.0f);
    // w = 100 / (gap 1 + 1), centred on the category position.
    EXPECT_FLOAT_EQ(a.GetBounds().p1.x, -25.0f);
    EXPECT_FLOAT_EQ(a.GetBounds().p2.x, 25.0f);
    EXPECT_FLOAT_EQ(marks[1]->GetBounds().p1.x, 75.0f);
    // The change is the difference of close positions, not of values: 250 - 150 = 100, where the
    // values differ by only 10.
    EXPECT_FLOAT_EQ(marks[1]->GetChange(), 100.0f);
}

TEST_F(HiLoChart, OhlcOpenAboveTheHighWidensTheMark) {
    // Four values are read as open, high, low, close. The open of 40 lies above the high of 30, so
    // the upper edge moves from 300 to 400 and the open tick stays inside the bounds.
    data.rows = {{40.0, 30.0, 10.0, 20.0}};
    ZcOHLC2dMethod m;
    const auto marks = Build(m);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FLOAT_EQ(marks[0]->GetBounds().p1.y, 100.0f);
    EXPECT_FLOAT_EQ(marks[0]->GetBounds().p2.y, 400.0f);
    EXPECT_FLOAT_EQ(marks[0]->GetOpenY(), 400.0f);
    EXPECT_FLOAT_EQ(marks[0]->GetCloseY(), 200.0f);
}

TEST_F(HiLoChart, MissingPointsAreSkippedAndTheChangeCarriesOver) {
    // Point 0 lacks its close and point 2 its second value, so neither gives a mark. One missing
    // value of the three is enough to drop a point.
    data.rows = {
        {20.0, 10.0, std::nullopt}, {30.0, 10.0, 15.0}, {30.0, std::nullopt, 15.0}, {30.0, 10.0, 25.0}};
    ZcHLC2dMethod m;
    const auto marks = Build(m);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->GetPointIndex(), 1);
    EXPECT_FLOAT_EQ(marks[0]->GetChange(), 0.0f);  // the first mark built
    EXPECT_EQ(marks[1]->GetPointIndex(), 3);
    // Point 2 has a close of 15 but was skipped. The last mark is compared with the last one
    // built: 250 - 150 = 100.
    EXPECT_FLOAT_EQ(marks[1]->GetChange(), 100.0f);  // against point 1
}

TEST_F(HiLoChart, TwoValuesHaveNoCloseOpenOrChange) {
    data.rows = {{20.0, 10.0}, {50.0, 30.0}};
    ZcHiLo2dMethod m;
    for (const ZcHiLo2dElement* e : Build(m)) {
        // The form without a close leaves all three at 0 even for the second mark, so a later mark
        // has no rise or fall to colour.
        EXPECT_FLOAT_EQ(e->GetCloseY(), 0.0f);
        EXPECT_FLOAT_EQ(e->GetOpenY(), 0.0f);
        EXPECT_FLOAT_EQ(e->GetChange(), 0.0f);
    }
}

TEST_F(HiLoChart, WithDatesAMarkBeginsAtItsDate) {
    // Column 2 now holds the date and is no longer a close, although the row has three values.
    data.rows = {{20.0, 10.0, 3.0}, {20.0, 10.0, std::nullopt}};
    plot.dateColumn = 2;
    ZcHiLo2dMethod m;
    const auto marks = Build(m);
    ASSERT_EQ(marks.size(), 1u);  // a missing date passes the point over
    // Date 3 lies at 30 and becomes the left edge. The width stays 100 / 2 = 50, so the mark ends
    // at 80 and is not centred on the date, which would give 5 to 55.
    EXPECT_FLOAT_EQ(marks[0]->GetBounds().p1.x, 30.0f);
    EXPECT_FLOAT_EQ(marks[0]->GetBounds().p2.x, 80.0f);
}

TEST_F(HiLoChart, ScanFeedsEveryValueAndMissingAsZero) {
    data.rows = {{20.0, std::nullopt, 15.0}};
    ZcHLC2dMethod m;
    EXPECT_EQ(m.ScanValues(plot, series, data, 0), 0);
    // The order matters too: values arrive column by column, with the gap in its own place.
    EXPECT_EQ(y.added, (std::vector<double>{20.0, 0.0, 15.0}));
    EXPECT_EQ(y.scaleEmpty, 0);
}

// ---- the marks

using Pt = std::pair<float, float>;

// Pairs bring the exact == and the printing that the container comparisons below rely on. Exact
// comparison works because the coordinates expected are whole numbers.
Pt P(const ZcPointF& p) {
    return {p.x, p.y};
}

// Keeps the polylines in drawing order and passes over other calls, such as the body rectangle of
// a bar. Only the first block of each call is read, and at() throws if a call has none.
std::vector<std::vector<Pt>> Lines(const std::vector<zc_test::DrawCall>& calls) {
    std::vector<std::vector<Pt>> out;
    for (const auto& c : calls) {
        if (c.op != "poly") continue;
        out.emplace_back();
        for (const ZcPointF& p : c.blocks.at(0)) out.back().push_back(P(p));
    }
    return out;
}

TEST(HiLoMarks, GeometryPerForm) {
    // The mark is 200 wide and 300 high, with close at 300 and open at 200, so each tick can be
    // told apart by its height alone.
    const ZcRectF r(ZcPointF(0.0f, 100.0f), ZcPointF(200.0f, 400.0f));
    struct Case {
        const char* name;
        ZcHiLo2dMethod* method;
        float lineX;
        std::vector<std::vector<Pt>> ticks;  // after the line, in drawing order
        std::vector<Pt> handles;
    };
    ZcHiLo2dMethod hilo;
    ZcHLC2dMethod hlc;
    ZcHLCRight2dMethod right;
    ZcOHLC2dMethod ohlc;
    const Pt high100(100.0f, 400.0f), low100(100.0f, 100.0f);
    // Handles come in a fixed order: high, low, close at the right end of its tick, open at the
    // left end. The right-hand form moves its line to a tenth of the width, 200 / 10 = 20, and its
    // tick starts there.
    const Case cases[] = {
        {"hilo", &hilo, 100.0f, {}, {high100, low100}},
        {"hlc", &hlc, 100.0f, {{{0.0f, 300.0f}, {200.0f, 300.0f}}}, {high100, low100, {200.0f, 300.0f}}},
        {"right",
         &right,
         20.0f,
         {{{20.0f, 300.0f}, {200.0f, 300.0f}}},
         {{20.0f, 400.0f}, {20.0f, 100.0f}, {200.0f, 300.0f}}},
        {"ohlc",
         &ohlc,
         100.0f,
         {{{0.0f, 200.0f}, {100.0f, 200.0f}}, {{100.0f, 300.0f}, {200.0f, 300.0f}}},
         {high100, low100, {200.0f, 300.0f}, {0.0f, 200.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSeries s;
        ZcHiLo2dElement* e = c.method->CreateElement(nullptr, s, 0, r, 300.0f, 200.0f, 0.0f);
        ASSERT_NE(e, nullptr);
        zc_test::RecordingDisplayDriver d;
        e->DrawShape(d);
        const auto lines = Lines(d.calls);
        ASSERT_EQ(lines.size(), c.ticks.size() + 1);
        // The line is drawn first and from the lower edge to the upper, whatever the form.
        EXPECT_EQ(lines[0], (std::vector<Pt>{{c.lineX, 100.0f}, {c.lineX, 400.0f}}));
        for (size_t i = 0; i < c.ticks.size(); ++i) EXPECT_EQ(lines[i + 1], c.ticks[i]);
        // One tag covers the whole shape, line and ticks together, not one for each stroke.
        EXPECT_EQ(s.dataTags, 1);
        ZcPointFList handles;
        e->GetHandlePoints(d, 0, handles);
        ASSERT_EQ(handles.Count(), c.handles.size());
        for (uint32_t i = 0; i < handles.Count(); ++i) EXPECT_EQ(P(handles[i]), c.handles[i]);
        // No owner was passed, so the test gives the mark up itself, after its last use.
        e->Release();
    }
}

TEST(HiLoMarks, HandleHitsWithinTheToleranceOnly) {
    FakeSeries s;
    ZcHiLo2dElement e(nullptr, &s, 7, ZcRectF(ZcPointF(0.0f, 100.0f), ZcPointF(200.0f, 400.0f)), 0, 0, 0);
    zc_test::RecordingDisplayDriver d;
    int32_t point = -1;
    // The high handle is at (100, 400). An offset of 4 on both axes still hits, so the limit is
    // inclusive and applies to each axis separately: the straight distance would be about 5.7.
    EXPECT_EQ(e.HitTestHandles(d, ZcPoint(104, 396), point, 4), 1);
    EXPECT_EQ(point, 7);
    point = -1;
    EXPECT_EQ(e.HitTestHandles(d, ZcPoint(105, 396), point, 4), 0);
    // A miss leaves the caller's point index as it was.
    EXPECT_EQ(point, -1);
}

TEST(HiLoMarks, ColoursOfRisingAndFallingMarks) {
    const ZcColor fill(10, 20, 30), up(0, 200, 0), down(200, 0, 0);
    struct Case {
        // Whether the series has its own up and down colours. If not, the line keeps the fill
        // colour and only the body shows the direction: white for rising, black for falling.
        bool colours;
        float change;
        ZcColor line, body;
    } cases[] = {
        {false, 5.0f, fill, ZcColor(255, 255, 255)},
        {false, -5.0f, fill, ZcColor(0, 0, 0)},
        {false, 0.0f, fill, fill},
        {true, 5.0f, up, up},
        {true, -5.0f, down, down},
        {true, 0.0f, fill, fill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colours << " " << c.change);
        FakeSeries s;
        s.fill = ZcBrush(fill);
        if (c.colours) {
            s.hiLoUp = up;
            s.hiLoDown = down;
        }
        const ZcRectF r(ZcPointF(0.0f, 100.0f), ZcPointF(200.0f, 400.0f));
        ZcHLC2dElement mark(nullptr, &s, 0, r, 300.0f, 100.0f, c.change);
        EXPECT_EQ(mark.GetMarkColor(), c.line);
        ZcOHLCBar2dElement bar(nullptr, &s, 0, r, 300.0f, 200.0f, c.change);
        // A bar's line keeps the fill colour in every case; its direction shows in the body alone.
        EXPECT_EQ(bar.GetMarkColor(), fill);
        zc_test::RecordingDisplayDriver d;
        bar.DrawMark(d);
        ASSERT_EQ(d.calls.size(), 2u);
        EXPECT_EQ(d.calls[1].op, "rect");
        EXPECT_EQ(d.calls[1].brush.fillColor, c.body);
        // The body runs from close to open without being sorted, so p1.y is 300 and p2.y is 200
        // here.
        EXPECT_EQ(P(d.calls[1].rect.p1), Pt(0.0f, 300.0f));
        EXPECT_EQ(P(d.calls[1].rect.p2), Pt(200.0f, 200.0f));
    }
}

TEST(HiLoMarks, HitTestingDrawsThinBlackLines) {
    struct Picking : zc_test::RecordingDisplayDriver {
        int32_t GetPickMode() override { return 1; }
    } d;
    FakeSeries s;
    s.linePen = ZcPen(ZcColor(0, 0, 255));
    // A wide blue pen, so that a mark which still used the series' pen would fail both checks
    // below.
    s.linePen.width = 400.0f;
    ZcOHLC2dElement e(nullptr, &s, 0, ZcRectF(ZcPointF(0.0f, 100.0f), ZcPointF(200.0f, 400.0f)), 300, 200, 0);
    e.DrawMark(d);
    // The line, the open tick and the close tick.
    ASSERT_EQ(d.calls.size(), 3u);
    for (const auto& c : d.calls) {
        EXPECT_FLOAT_EQ(c.pen.width, 0.0f);
        EXPECT_EQ(c.pen.color, ZcColor(0, 0, 0));
    }
}

TEST(HiLoMarks, AFlatBarIsALine) {
    FakeSeries s;
    ZcOHLCBar2dElement bar(nullptr, &s, 0, ZcRectF(ZcPointF(0.0f, 100.0f), ZcPointF(200.0f, 400.0f)), 250.0f,
                           250.0f, 5.0f);
    zc_test::RecordingDisplayDriver d;
    bar.DrawMark(d);
    const auto lines = Lines(d.calls);
    ASSERT_EQ(lines.size(), 2u);
    // With open equal to close the body has no height, so a line across the full width is drawn
    // where the rectangle would be.
    EXPECT_EQ(lines[1], (std::vector<Pt>{{0.0f, 250.0f}, {200.0f, 250.0f}}));
}

TEST(HiLoLegend, SymbolTicksAndPenLimit) {
    FakeSeries s;
    s.linePen.width = 200.0f;
    ZcOHLC2dMethod m;
    zc_test::RecordingDisplayDriver d;
    // The corners are given in reverse, yet the ticks are measured from the true bottom: 400 / 4 =
    // 100 and 400 - 100 = 300.
    m.DrawSymbol(d, s, ZcRectF(ZcPointF(400.0f, 400.0f), ZcPointF(0.0f, 0.0f)));
    const auto lines = Lines(d.calls);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[1][0].second, 100.0f);  // open a quarter above the bottom
    EXPECT_FLOAT_EQ(lines[2][0].second, 300.0f);  // close a quarter below the top
    for (const auto& c : d.calls) EXPECT_FLOAT_EQ(c.pen.width, 100.0f);
    // The limit of 100 applies to the drawing only; the series' own pen is left unchanged.
    EXPECT_FLOAT_EQ(s.linePen.width, 200.0f);

    ZcPointF symbol, text;
    EXPECT_EQ(m.MeasureLegendEntry(d, s, symbol, text), 0);
    // Five times the limited width, 5 * 100, and not 5 * 200 = 1000.
    EXPECT_FLOAT_EQ(symbol.x, 500.0f);
    EXPECT_FLOAT_EQ(symbol.y, 500.0f);
}

}  // namespace
