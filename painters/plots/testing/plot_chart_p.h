// Test helper: a chart of 5 points and 4 series in a host window, of a chosen type, whose plot painter
// the painter tests drive directly, over a render driver of their own.
#pragma once

#include <gtest/gtest.h>

#include "framework/data/data_grid.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/render_driver.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/chart/testing/chart_host.h"
#include "model/scale/scale_interval.h"
#include "zcchart/zc_status.h"

namespace zc_test {

class PlotChart : public charttest::ChartHost {
  protected:
    void SetUp() override {
        ChartHost::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeChart(640, 480));
        plot_ = chart_->GetPlot();
    }
    template <class Painter>
    Painter& Type(int32_t code) {
        chart_->SetChartType(code);
        return *static_cast<Painter*>(plot_->GetPainter());
    }
    ZcAxis& Axis(int32_t id) { return *plot_->GetAxis(id); }
    ZcScaleInterval& Interval(int32_t id) { return *Axis(id).GetPainter()->GetInterval(); }
    // The axis's scale as a layout would leave it, min to max in data values.
    void SetRange(int32_t id, double low, double high) {
        Interval(id).SetMin(low);
        Interval(id).SetMax(high);
    }

    ZcChartPlot* plot_ = nullptr;
    ZcDsGdi2 display_;
    ZcRenderDriver render_{nullptr, &display_};
};

}  // namespace zc_test
