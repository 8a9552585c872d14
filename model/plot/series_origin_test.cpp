#include "model/plot/series_origin.h"

#include <gtest/gtest.h>

#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/axis/axis_painter.h"
#include "model/scale/scale_interval.h"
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

}  // namespace
