// The XYZ method: one 3D marker per point whose three values all lie inside their axes' ranges (ends
// included), its guide line dropping to the X axis' level; the legend marker capped at 200.
#include "methods/scatter/xyz3d_method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "methods/lines/marker3d_element.h"
#include "methods/testing/method_doubles.h"

namespace {

using Row = std::vector<std::optional<double>>;

// Every point of every drawn call, flattened.
std::vector<float> Coordinates(const std::vector<zc_test::DrawCall>& calls) {
    // x and y go one after the other into one flat list, so that two recordings compare with a
    // single equality.
    std::vector<float> out;
    for (const zc_test::DrawCall& c : calls)
        for (const auto& block : c.blocks)
            for (const ZcPointF& p : block) {
                out.push_back(p.x);
                out.push_back(p.y);
            }
    return out;
}

// Every axis runs 0..100 and maps v to 10 * v.
struct XYZRig {
    // The plot, series and chart point at the rig's own members, so a copied rig would still refer
    // to the old one's axes and data.
    explicit XYZRig(std::vector<Row> rows) {
        data.rows = std::move(rows);
        plot.is3d = true;
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        // The Z axis sits at index 3, not 2.
        plot.axes[3] = &z;
        series.method = &method;
        chart.data = &data;
        chart.drawnSeries.push_back(&series);
    }

    zc_test::FakeData data;
    zc_test::FakeAxis x{0, 0, 10.0f, 10};
    zc_test::FakeAxis y{1, 1, 10.0f, 10};
    zc_test::FakeAxis z{3, 2, 10.0f, 10};
    zc_test::FakePlot plot;
    ZcXYZ3dMethod method;
    zc_test::FakeSeries series;
    zc_test::FakeChart chart;
    zc_test::RecordingDisplayDriver driver;
};

TEST(XYZMethod, MarksOnlyPointsInsideAllThreeRangesEndsIncluded) {
    // Rows 2 to 4 each leave a different axis' range, row 5 has no x and row 6 only two values;
    // just rows 0 and 1 qualify.
    XYZRig rig({{10, 20, 30},
                {100, 0, 100},  // on the maxima and a minimum: drawn
                {100.5, 50, 50},
                {50, -0.5, 50},
                {50, 50, 101},
                {std::nullopt, 50, 50},
                {50, 50}});
    // A value that none of the expected coordinates shares shows that the base level comes from
    // the X axis.
    rig.x.crossingPosition = 42.0f;
    rig.method.BuildElements(rig.driver, rig.plot, rig.chart, rig.series, 0);
    const auto markers = rig.chart.Elements<ZcMarker3dElement>();
    ASSERT_EQ(markers.size(), 2u);
    std::vector<int32_t> points;
    for (const ZcMarker3dElement* m : markers) {
        points.push_back(m->GetPointIndex());
        EXPECT_FLOAT_EQ(m->baseLevel, 42.0f);
        EXPECT_FLOAT_EQ(m->GetDepth(), m->GetPosition().z);
    }
    // Only the set of marked points counts here, not the order of the elements, so the indices are
    // sorted first.
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<int32_t>{0, 1}));
    for (const ZcMarker3dElement* m : markers) {
        if (m->GetPointIndex() != 0) continue;
        EXPECT_FLOAT_EQ(m->GetPosition().x, 100.0f);
        EXPECT_FLOAT_EQ(m->GetPosition().y, 200.0f);
        EXPECT_FLOAT_EQ(m->GetPosition().z, 300.0f);
    }
}

TEST(XYZMethod, ScansEachValueIntoItsOwnAxis) {
    XYZRig rig({{1, 2, 3}, {4, std::nullopt, 6}});
    // With a fixed scale set, the Z axis must be offered no value, while X and Y still collect
    // theirs.
    rig.z.fixedScale = -1;
    EXPECT_EQ(rig.method.ScanValues(rig.plot, rig.series, rig.data, 0), 0);
    EXPECT_EQ(rig.x.added, (std::vector<double>{1, 4}));
    EXPECT_EQ(rig.y.added, (std::vector<double>{2, 0}));
    EXPECT_TRUE(rig.z.added.empty());
}

TEST(XYZMethod, LegendMarkerIsCappedAt200) {
    // Each size gets a rig of its own, so the driver holds the calls of that size alone.
    const auto draw = [](float size) {
        XYZRig rig({});
        rig.series.marker.shown = -1;
        rig.series.marker.size = size;
        EXPECT_EQ(rig.method.DrawLegendSymbol(rig.driver, rig.series, ZcRectF({0, 0}, {1000, 1000})), ZC_OK);
        ZcPointF symbol, text;
        EXPECT_EQ(rig.method.MeasureLegendEntry(rig.driver, rig.series, symbol, text), ZC_OK);
        EXPECT_FLOAT_EQ(symbol.x, std::min(size, 200.0f));
        EXPECT_FLOAT_EQ(symbol.y, std::min(size, 200.0f));
        return Coordinates(rig.driver.calls);
    };
    const auto capped = draw(500.0f), exact = draw(200.0f), smaller = draw(100.0f);
    // Two empty recordings would be equal as well, so something must have been drawn before 500
    // and 200 are compared; the size 100 then shows that the coordinates do depend on the size.
    ASSERT_FALSE(capped.empty());
    EXPECT_EQ(capped, exact);
    EXPECT_NE(smaller, exact);
}

}  // namespace
