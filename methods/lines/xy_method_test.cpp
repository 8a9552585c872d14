// The XY line: points placed by their own X values in data order, broken at a missing X even when the
// series does not ask for breaks, never clipped; both values scanned into their axis' automatic scale.
// Its element: guide lines to both axes, labels beside the points, markers clipped to the plot.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "methods/lines/line3d_method.h"
#include "methods/lines/polyline2d_element.h"
#include "methods/lines/xy2d_element_p.h"
#include "methods/testing/method_doubles.h"

namespace {

using Row = std::vector<std::optional<double>>;

// Both axes map value v to 10 * v.
struct XYRig {
    explicit XYRig(std::vector<Row> rows) {
        data.rows = std::move(rows);
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        series.method = &method;
        chart.data = &data;
        chart.drawnSeries.push_back(&series);
    }
    ZcPolyline2dElement* Build() {
        method.BuildElements(driver, plot, chart, series, 0);
        ZcPosition at = nullptr;
        for (ZcObject* o = chart.tree.GetHead(&at); o; o = chart.tree.GetNext(&at))
            if (o->IsKindOf(&ZcPolyline2dElement::ClassInfo)) return static_cast<ZcPolyline2dElement*>(o);
        return nullptr;
    }

    zc_test::FakeData data;
    zc_test::FakeAxis x{0, 0, 10.0f, 10};
    zc_test::FakeAxis y{1, 1, 10.0f, 10};
    zc_test::FakePlot plot;
    ZcXYMethod method;
    zc_test::FakeSeries series;
    zc_test::FakeChart chart;
    zc_test::RecordingDisplayDriver driver;
};

const std::vector<Row> kPoints{{5, 10}, {2, 30}, {std::nullopt, 40}, {8, 200}, {7, 50}};

TEST(XYMethod, PlacesPointsByTheirXValuesAndBreaksAtAMissingX) {
    XYRig rig(kPoints);
    rig.series.drawFlags = 0;  // no breaks asked for: a missing X breaks all the same
    ZcPolyline2dElement* e = rig.Build();
    ASSERT_NE(e, nullptr);
    std::vector<std::vector<ZcPointF>> pieces;
    for (const ZcPath* s = &e->Geometry().main; s; s = s->Next()) {
        if (s->Count() == 0) continue;
        pieces.emplace_back();
        for (uint32_t i = 0; i < s->Count(); ++i) pieces.back().push_back((*s)[i]);
    }
    // Data order, not X order; 200 lies beyond the Y scale's 100 and stays where it is.
    const std::vector<std::vector<ZcPointF>> expected{{{50, 100}, {20, 300}}, {{80, 2000}, {70, 500}}};
    ASSERT_EQ(pieces.size(), expected.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_EQ(pieces[i].size(), expected[i].size());
        for (size_t j = 0; j < pieces[i].size(); ++j) {
            EXPECT_FLOAT_EQ(pieces[i][j].x, expected[i][j].x);
            EXPECT_FLOAT_EQ(pieces[i][j].y, expected[i][j].y);
        }
    }
    ASSERT_EQ(e->Geometry().markers.size(), 5u);
    EXPECT_NE(e->Geometry().markers[2].flags & ZcPathPoint::kMissing, 0);
    EXPECT_EQ(e->Geometry().hasMissing, -1);
}

TEST(XYMethod, ScansBothValuesExceptIntoAFixedScale) {
    XYRig rig(kPoints);
    EXPECT_EQ(rig.method.ScanValues(rig.plot, rig.series, rig.data, 0), 0);
    EXPECT_EQ(rig.x.added, (std::vector<double>{5, 2, 0, 8, 7}));
    EXPECT_EQ(rig.y.added, (std::vector<double>{10, 30, 40, 200, 50}));
    EXPECT_EQ(rig.x.scaleEmpty, 0);

    XYRig fixed(kPoints);
    fixed.y.fixedScale = -1;
    EXPECT_EQ(fixed.method.ScanValues(fixed.plot, fixed.series, fixed.data, 0), ZC_OK);
    EXPECT_TRUE(fixed.y.added.empty());
    EXPECT_EQ(fixed.x.added.size(), 5u);
}

TEST(XYElement, GuideLinesRunFromEveryShownPointToBothAxes) {
    XYRig rig(kPoints);
    rig.series.guideLines = -1;
    rig.series.origin = ZcPointF(5.0f, 7.0f);
    ZcPolyline2dElement* e = rig.Build();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->IsKindOf(&ZcXY2dElement::ClassInfo));
    EXPECT_FLOAT_EQ(e->GetOrigin().x, 5.0f);
    rig.driver.calls.clear();
    e->DrawGuideLines(rig.driver);
    std::vector<std::vector<ZcPointF>> lines;
    for (const auto& c : rig.driver.calls)
        if (c.op == "poly") lines.push_back(c.blocks.at(0));
    // Four points shown (the one without X is not), two lines each, ending on the point.
    ASSERT_EQ(lines.size(), 8u);
    const ZcPointF first(50.0f, 100.0f);
    EXPECT_FLOAT_EQ(lines[0][0].x, 50.0f);
    EXPECT_FLOAT_EQ(lines[0][0].y, 7.0f);
    EXPECT_FLOAT_EQ(lines[1][0].x, 5.0f);
    EXPECT_FLOAT_EQ(lines[1][0].y, 100.0f);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(lines[i][1].x, first.x);
        EXPECT_FLOAT_EQ(lines[i][1].y, first.y);
    }
    EXPECT_FLOAT_EQ(lines[7][0].y, 500.0f);  // the last point, (70, 500), from the Y axis
}

TEST(XYElement, LabelsSitBesideTheirPointsAndMarkersAreClippedToThePlot) {
    struct Case {
        int32_t location;
        ZcPoint topLeft;  // label 40 x 20, distance 5, point (50, 100)
    };
    const Case cases[] = {{1, {30, 105}}, {2, {30, 75}}, {7, {5, 90}}, {8, {55, 90}}, {4, {30, 90}}};
    for (const Case& c : cases) {
        XYRig rig(kPoints);
        rig.series.labelLocation = c.location;
        rig.series.labelDistance = 5;
        rig.series.marker.shown = -1;
        ZcPolyline2dElement* e = rig.Build();
        ASSERT_NE(e, nullptr);
        rig.driver.calls.clear();
        e->DrawPointLabels(rig.driver, ZcRectF());
        ASSERT_EQ(rig.series.labels.size(), 4u) << c.location;  // none for the point without X
        EXPECT_EQ(rig.series.labels[0].topLeft.x, c.topLeft.x) << c.location;
        EXPECT_EQ(rig.series.labels[0].topLeft.y, c.topLeft.y) << c.location;
        EXPECT_EQ(rig.series.labels[0].anchor.x, 50);
        EXPECT_EQ(rig.series.labels[3].point, 4);
        EXPECT_EQ(rig.series.dataTags, 4) << c.location;  // one marker per shown point
    }
    // Each marker is drawn inside the plot's clip, pushed and popped around it.
    XYRig rig(kPoints);
    rig.series.marker.shown = -1;
    ZcPolyline2dElement* e = rig.Build();
    rig.driver.calls.clear();
    e->DrawPointLabels(rig.driver, ZcRectF());
    int32_t depth = 0, pushes = 0, outside = 0;
    for (const auto& c : rig.driver.calls) {
        if (c.op == "push") {
            ++pushes;
            ++depth;
            EXPECT_FLOAT_EQ(c.rect.p2.x, 100.0f);
        } else if (c.op == "pop") {
            --depth;
        } else if (depth == 0) {
            ++outside;
        }
    }
    EXPECT_EQ(pushes, 4);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(outside, 0);
}

TEST(XYElement, HandleAnchorIsTheMarkerRecordOnlyWhenThePointShowsSomething) {
    zc_test::FakeSeries series;
    ZcXY2dElement e(nullptr, &series, 0.0f, ZcRectF(), 0);
    ZcPathPoint record(ZcPointF(1.0f, 2.0f)), marker(ZcPointF(3.0f, 4.0f));
    e.Geometry().points = {record, record};
    marker.flags |= ZcPathPoint::kMissing;
    e.Geometry().markers = {ZcPathPoint(ZcPointF(3.0f, 4.0f)), marker};
    ZcPointF at;
    EXPECT_TRUE(e.GetHandleAnchor(0, at));
    EXPECT_FLOAT_EQ(at.x, 1.0f);  // neither marker nor label: the point's record
    EXPECT_FALSE(e.GetHandleAnchor(1, at));
    series.marker.shown = -1;
    EXPECT_TRUE(e.GetHandleAnchor(0, at));
    EXPECT_FLOAT_EQ(at.y, 4.0f);
    series.marker.shown = 0;
    series.labelLocation = 2;
    EXPECT_TRUE(e.GetHandleAnchor(0, at));
    EXPECT_FLOAT_EQ(at.x, 3.0f);
}

}  // namespace
