/*
 * Checks which X axis a hi-lo chart gets and how far its scale runs, and that a Gantt chart's date
 * interval takes over the weekend setting of its axis. The fixture fills the grid and renders into
 * a picture that is thrown away, because the tests look at the axes, intervals and method views
 * that rendering leaves behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/format/date_time.h"
#include "framework/objects/double.h"
#include "graphics/pictures/pict.h"
#include "model/chart/plot_method_views.h"
#include "model/scale/date_interval.h"
#include "model/scale/testing/date_serial.h"
#include "model/series/chart_method.h"
#include "model/series/series.h"
#include "painters/plots/testing/plot_chart_p.h"
#include "painters/plots/xlabeled_2d_plot.h"

namespace {

using zc_test::Serial;

class HiLo : public zc_test::PlotChart {
  protected:
    // Ten days of March 2009 in column 0, prices around 100 in the other three.
    void FillPrices() {
        ZcDataGrid* grid = chart_->GetDataGrid();
        ASSERT_EQ(grid->SetRowCount(10), ZC_OK);
        for (int32_t row = 0; row < 10; ++row)
            for (int32_t column = 0; column < 4; ++column) {
                // Prices rise by 1 a row and 3 a column: row 0 holds 93, 96 and 99, row 9 holds
                // 102, 105 and 108.
                auto* v = new ZcDouble(column == 0 ? Serial(2009, 3, 1 + row) : 90.0 + row + 3.0 * column);
                ASSERT_EQ(grid->SetData(row, column, v), ZC_OK);
                v->Release();
            }
    }
    void Render() {
        ZcPict* picture = nullptr;
        ASSERT_EQ(chart_->RenderPicture(&picture, 1, 0), ZC_OK);
        if (picture) picture->Release();
    }
    std::string XPainter() { return Axis(ZcAxisX).GetPainter()->GetClass()->name; }
};

TEST_F(HiLo, DatesSeriesTurnsTheXAxisIntoADateAxisOneDayLonger) {
    Type<ZcHiLo2dPlot>(20);
    EXPECT_EQ(XPainter(), "ZcCategoryAxis");
    FillPrices();
    // The chart-type entries live with the methods, above this library: the type is stored directly.
    chart_->GetSeries(0)->seriesTypes[20] = ZcSeriesDates;
    // The direct write above bypasses the chart, so its positions are marked stale by hand before
    // rendering.
    chart_->positionsValid = 0;
    Render();
    EXPECT_EQ(plot_->xValueColumn, 0);
    ASSERT_NE(plot_->GetMethodViews(), nullptr);
    EXPECT_EQ(plot_->GetMethodViews()->plot.dateColumn, 0);  // the marks stand at their dates
    ASSERT_EQ(XPainter(), "ZcDateAxis");
    EXPECT_DOUBLE_EQ(Interval(ZcAxisX).GetMinimum(), Serial(2009, 3, 1));
    // The last date is 10 March; the added day ends the scale on 11 March.
    EXPECT_DOUBLE_EQ(Interval(ZcAxisX).GetMaximum(), Serial(2009, 3, 11));

    // A fixed scale ends where it was fixed.
    Axis(ZcAxisX).SetAutoScale(0);
    EXPECT_EQ(Axis(ZcAxisX).SetMinimum(Serial(2009, 3, 1)), ZC_OK);
    EXPECT_EQ(Axis(ZcAxisX).SetMaximum(Serial(2009, 3, 20)), ZC_OK);
    Render();
    // With the extra day this would be 21 March.
    EXPECT_DOUBLE_EQ(Interval(ZcAxisX).GetMaximum(), Serial(2009, 3, 20));
}

TEST_F(HiLo, GanttDateIntervalTakesTheYAxisWeekendSetting) {
    // Set before the chart type, so the interval made for the Gantt chart has to pick it up from
    // the axis.
    Axis(ZcAxisY).SetSkipWeekends(-1);
    Type<ZcGantt2dPlot>(21);
    auto* interval = static_cast<ZcDateInterval*>(&Interval(ZcAxisY));
    EXPECT_EQ(interval->GetKind(), ZcScaleInterval::kDate);
    EXPECT_EQ(interval->GetSkipWeekends(), -1);
    EXPECT_EQ(Axis(ZcAxisY2).GetPainter(), nullptr);
}

}  // namespace
