/*
 * Checks the painter table through a hosted chart: setting a type code must bring the right plot
 * painter and axis painters, and codes outside the table must give none. Further tests cover what
 * a type change does to the value axes' zero setting, how the secondary Y axis follows the Y axis
 * through layout, and that each type can render. All tests share a fixture that makes a fresh 400
 * by 300 chart.
 */
#include "painters/plots/plot_painter_switch.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/data/data_grid.h"
#include "framework/objects/class_registry.h"
#include "graphics/pictures/pict.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_type_table.h"
#include "model/chart/testing/chart_host.h"
#include "model/scale/scale_interval.h"
#include "painters/base/chart_plot_painter.h"
#include "zcchart/zc_status.h"

namespace {

std::string NameOf(const ZcObject* o) {
    // An axis or plot may have no painter, so null gets a name of its own that the tables can
    // expect.
    return o ? o->GetClass()->name : "none";
}

class PainterSwitch : public charttest::ChartHost {
  protected:
    void SetUp() override {
        ChartHost::SetUp();
        // A fatal assertion inside MakeChart leaves only that function; this wrapper also ends the
        // set-up when one fails.
        ASSERT_NO_FATAL_FAILURE(MakeChart(400, 300));
    }
    // The ids used here are 0 for X, 1 for Y, 2 for the secondary Y and 3 for Z, in the order of
    // the case table's columns.
    std::string AxisPainter(int32_t id) const { return NameOf(chart_->GetPlot()->GetAxis(id)->GetPainter()); }
};

TEST_F(PainterSwitch, EachTypeInstallsItsPainterAndAxisPainters) {
    struct Case {
        int32_t code;
        const char* painter;
        const char* x;
        const char* y;
        const char* y2;
        const char* z;
    };
    const Case cases[] = {
        {0, "ZcBar3dPlot", "ZcCategoryAxis", "ZcValueAxis", "ZcValueAxis", "ZcCategoryAxis"},
        {1, "ZcBar2dPlot", "ZcCategoryAxis", "ZcValueAxis", "ZcValueAxis", "none"},
        {9, "ZcCombo2dPlot", "ZcCategoryAxis", "ZcValueAxis", "ZcValueAxis", "none"},
        {10, "ZcHorzBar3dPlot", "ZcCategoryAxis", "ZcValueAxis", "ZcValueAxis", "ZcZClusteredAxis"},
        {11, "ZcHorzBar2dPlot", "ZcCategoryAxis", "ZcValueAxis", "none", "none"},
        {12, "ZcZClustBar3dPlot", "ZcCategoryAxis", "ZcValueAxis", "ZcValueAxis", "ZcZClusteredAxis"},
        {14, "ZcPie2dPlot", "none", "none", "none", "none"},
        {20, "ZcHiLo2dPlot", "ZcCategoryAxis", "ZcValueAxis", "ZcValueAxis", "none"},
        {21, "ZcGantt2dPlot", "ZcCategoryAxis", "ZcDateAxis", "none", "none"},
        {16, "ZcXYPlot", "ZcXYAxis", "ZcXYAxis", "none", "none"},
        {19, "ZcBubble2dPlot", "ZcXYAxis", "ZcXYAxis", "none", "none"},
        {24, "ZcContour2dPlot", "ZcCategoryAxis", "ZcValueAxis", "none", "ZcCategoryAxis"},
        {25, "ZcScatter3dPlot", "ZcValueAxis", "ZcValueAxis", "ZcValueAxis", "ZcValueAxis"},
        {26, "ZcXYZ3dPlot", "ZcXYZAxis", "ZcXYZAxis", "none", "ZcXYZAxis"},
    };
    for (const Case& c : cases) {
        // One chart goes through all the cases, so each also shows that the painters of the type
        // before it are gone: type 14 must end with no axis painters although type 12 had
        // installed four.
        chart_->SetChartType(c.code);
        EXPECT_EQ(NameOf(chart_->GetPlot()->GetPainter()), c.painter) << c.code;
        EXPECT_EQ(AxisPainter(0), c.x) << c.code;
        EXPECT_EQ(AxisPainter(1), c.y) << c.code;
        EXPECT_EQ(AxisPainter(2), c.y2) << c.code;
        EXPECT_EQ(AxisPainter(3), c.z) << c.code;
    }
}

TEST_F(PainterSwitch, ThreeDFlagsAndCodesOutsideTheTable) {
    // The contour chart reports 3D (its view is flat), though the table lists it as a flat type.
    for (int32_t code = 0; code < 27; ++code) {
        ZcPlotPainter* p = ZcCreatePlotPainterFor(code);
        ASSERT_NE(p, nullptr) << code;
        // Flags are -1 for true, and code 24 is the one code where painter and type table differ.
        EXPECT_EQ(p->Is3D(), code == 24 ? -1 : ZcChartTypeIs3d(code)) << code;
        // The factory hands over a reference, so each painter is released here.
        p->Release();
    }
    EXPECT_EQ(ZcCreatePlotPainterFor(-1), nullptr);
    EXPECT_EQ(ZcCreatePlotPainterFor(27), nullptr);
}

TEST_F(PainterSwitch, CategoryPlotsForceZeroOntoTheValueAxesButGanttAndHiLoDoNot) {
    chart_->SetChartType(3);
    EXPECT_EQ(chart_->GetPlot()->GetAxis(1)->GetIncludeZero(), -1);
    EXPECT_EQ(chart_->GetPlot()->GetAxis(2)->GetIncludeZero(), -1);
    for (int32_t type : {21, 20}) {
        // Type 3 left the flag at -1, so it is cleared before each switch; a 0 afterwards then
        // proves that the new type did not set it.
        chart_->GetPlot()->GetAxis(1)->SetIncludeZero(0);
        chart_->SetChartType(type);
        EXPECT_EQ(chart_->GetPlot()->GetAxis(1)->GetIncludeZero(), 0) << type;
    }
}

// No series stands on the secondary Y axis of a new chart: it is hidden, and every layout gives it the Y
// axis's scale anew.
TEST_F(PainterSwitch, ASecondaryYAxisWithoutSeriesIsHiddenAndMirrorsTheY) {
    ZcAxis* y = chart_->GetPlot()->GetAxis(1);
    ZcAxis* y2 = chart_->GetPlot()->GetAxis(2);
    EXPECT_NE(y2->GetHidden(), 0);
    EXPECT_EQ(y->GetHidden(), 0);
    // The second pass shows that a repeated layout keeps the sharing and does not turn it round.
    for (int32_t pass = 0; pass < 2; ++pass) {
        ZcPict* picture = nullptr;
        ASSERT_EQ(chart_->RenderPicture(&picture, 1, 0), ZC_OK);
        // The picture comes with a reference that the test must give up.
        if (picture) picture->Release();
        EXPECT_EQ(y2->GetSharedScaleAxis(), y) << pass;
        EXPECT_EQ(y->GetSharedScaleAxis(), nullptr) << pass;
        EXPECT_NE(y2->Geometry().shareGridPens, 0) << pass;  // its grid is the Y axis's
        const ZcScaleInterval* own = y->GetPainter()->GetInterval();
        const ZcScaleInterval* mirrored = y2->GetPainter()->GetInterval();
        // Both intervals are dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(own && mirrored);
        EXPECT_NE(own, mirrored);  // a painter of its own
        EXPECT_DOUBLE_EQ(mirrored->GetMaximum(), own->GetMaximum());
        EXPECT_DOUBLE_EQ(mirrored->GetMinimum(), own->GetMinimum());
    }
}

TEST_F(PainterSwitch, EveryTypeDrawsIntoAPicture) {
    for (int32_t code = 0; code < 27; ++code) {
        chart_->SetChartType(code);
        for (int32_t kind : {1, 2}) {
            ZcPict* picture = nullptr;
            EXPECT_EQ(chart_->RenderPicture(&picture, kind, 0), ZC_OK) << code << " " << kind;
            if (picture) picture->Release();
        }
    }
}

}  // namespace
