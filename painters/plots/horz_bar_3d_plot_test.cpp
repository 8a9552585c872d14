#include <gtest/gtest.h>

#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/pictures/pict.h"
#include "painters/plots/horz_bar_3d_plot_p.h"
#include "painters/plots/testing/plot_chart_p.h"

namespace {

class HorzBar3d : public zc_test::PlotChart {
  protected:
    void Render() {
        ZcPict* picture = nullptr;
        ASSERT_EQ(chart_->RenderPicture(&picture, 1, 0), ZC_OK);
        if (picture) picture->Release();
    }
};

TEST_F(HorzBar3d, RotationStaysWithinAQuarterTurn) {
    Type<ZcHorzBar3dPlot>(10);
    chart_->SetRotation(135.0f);
    Render();
    EXPECT_GE(chart_->GetRotation(), 0.0f);
    EXPECT_LE(chart_->GetRotation(), 90.0f);
}

TEST_F(HorzBar3d, CategoriesStandUpAndValuesRunAlongTheFloor) {
    // 2D and 3D horizontal bars and gantts.
    for (int32_t type : {11, 21, 10, 22}) {
        SCOPED_TRACE(testing::Message() << "chart type " << type);
        chart_->SetChartType(type);
        Render();
        EXPECT_EQ(Axis(ZcAxisX).Geometry().edgeDirection, 1);
        EXPECT_NE(Axis(ZcAxisY).Geometry().edgeDirection, 1);
        // Without chart methods here no gantt value reaches the date scale.
        if (type < 21) {
            EXPECT_GT(Interval(ZcAxisY).GetDivisionCount(), 1);
        }
        // In 3D the values run along the box's long floor side, about as long as the categories stand.
        if (type == 10 || type == 22) {
            EXPECT_GT(Axis(ZcAxisY).Geometry().length, 0.5f * Axis(ZcAxisX).Geometry().length);
        }
        EXPECT_EQ(Interval(ZcAxisY).GetKind(),
                  type >= 21 ? ZcScaleInterval::kDate : ZcScaleInterval::kLinear);
    }
}

TEST_F(HorzBar3d, SecondaryYAxisTakesPartButDrawsNoLineOrTicks) {
    Type<ZcHorzBar3dPlot>(10);
    ZcAxis& y2 = Axis(ZcAxisY2);
    ASSERT_NE(y2.GetPainter(), nullptr);
    EXPECT_NE(y2.Geometry().drawnByPartner, 0);
    y2.SetHidden(0);
    Render();
    zc_test::RecordingDisplayDriver target;
    ZcRenderDriver driver(nullptr, &target);
    y2.DrawLineAndTicks(driver);
    EXPECT_TRUE(target.Take().empty());
}

}  // namespace
