#include "model/plot/series_origin.h"

#include <gtest/gtest.h>

#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/axis/axis_painter.h"
#include "model/scale/scale_interval.h"
#include "model/series/chart_method.h"
#include "model/series/chart_type_entry.h"
#include "model/series/series.h"

namespace {

TEST(SeriesServices, OriginLiesAtTheAxisMinimumOrAtZero) {
    struct Case {
        double lo;
        double hi;
        float origin;  // 10 twips per unit from the minimum
    };
    const Case cases[] = {{20, 100, 0.0f}, {-50, 50, 500.0f}, {-100, -10, 1000.0f}};
    for (const Case& c : cases) {
        ZcAxis axis;
        auto* painter = new ZcAxisPainter;
        auto* interval = new ZcScaleInterval;
        interval->ResetRange();
        interval->ExtendRange(0, 0, c.lo);
        interval->ExtendRange(0, 1, c.hi);
        interval->SetDivisionLength(10.0f);
        painter->SetInterval(interval);
        interval->Release();
        axis.SetPainter(painter);
        painter->Release();
        axis.Geometry().divisionLength = 10.0f;
        ZcSeries s;
        const ZcPointF p = ZcSeriesOriginPoint(s, nullptr, &axis);
        EXPECT_FLOAT_EQ(p.y, c.origin) << c.lo;
        EXPECT_EQ(p.x, 0.0f);
    }
}

// A method placing points by their own X value starts where the two axis lines run, not at the
// scales' bases: the value axis' line gives x, the X axis' line gives y.
struct ValueXMethod : ZcChartMethod {
    int32_t GetSeriesType() const override { return 11; }
    int32_t HasValueXAxis() const override { return -1; }
};
struct ValueXEntry : ZcChartTypeEntry {
    ValueXEntry() : ZcChartTypeEntry(16) {}
    int32_t GetDefaultSeriesType() const override { return 11; }
};

TEST(SeriesServices, AValueXOriginIsWhereTheAxisLinesRun) {
    ValueXEntry entry;
    ZcTheChartMethodMaker().make = [](int32_t) -> ZcChartMethod* { return new ValueXMethod; };
    ZcSeries s;
    s.SetSeriesType(-1);
    s.UpdateMethod(16);
    ASSERT_NE(s.GetMethod(), nullptr);
    ZcAxis x, y;
    y.SetDirection(1);
    x.Geometry().origin = ZcPoint3D(10.0f, 77.0f, 0.0f);  // the X axis runs along y = 77
    y.Geometry().origin = ZcPoint3D(55.0f, 20.0f, 0.0f);  // the Y axis up x = 55
    const ZcPointF p = ZcSeriesOriginPoint(s, &x, &y);
    EXPECT_FLOAT_EQ(p.x, 55.0f);
    EXPECT_FLOAT_EQ(p.y, 77.0f);
    s.UpdateMethod(-1);
    ZcTheChartMethodMaker().make = nullptr;
}

}  // namespace
