// The XY line: points placed by their own X values in data order, broken at a missing X even when the
// series does not ask for breaks, never clipped; both values scanned into their axis' automatic scale.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "methods/lines/line3d_method.h"
#include "methods/lines/polyline2d_element.h"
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
    fixed.method.ScanValues(fixed.plot, fixed.series, fixed.data, 0);
    EXPECT_TRUE(fixed.y.added.empty());
    EXPECT_EQ(fixed.x.added.size(), 5u);
}

}  // namespace
