#include "painters/plots/xlabeled_2d_plot.h"

#include <gtest/gtest.h>

#include "graphics/drivers/testing/recording_drivers.h"
#include "painters/plots/testing/plot_chart_p.h"

namespace {

class Category2d : public zc_test::PlotChart {
  protected:
    // The lines the draw hands the display, after the chart's own layout.
    template <class Draw>
    int32_t LinesOf(Draw draw) {
        zc_test::RecordingDisplayDriver target;
        ZcRenderDriver render(nullptr, &target);
        render.ShareView(*chart_->GetRenderDriver());
        draw(render);
        int32_t lines = 0;
        for (const zc_test::DrawCall& c : target.calls)
            if (c.op == "poly" && c.brush.style == ZcBrushNone) ++lines;
        return lines;
    }
};

// The secondary Y axis without series of its own mirrors the Y axis: hidden or shown, its grid is the Y
// grid, drawn once.
TEST_F(Category2d, AMirroringSecondaryYAxisDrawsNoSecondGrid) {
    ZcXLabeled2dPlot& painter = Type<ZcXLabeled2dPlot>(1);
    for (int32_t hidden : {-1, 0}) {
        SCOPED_TRACE(testing::Message() << "hidden " << hidden);
        Axis(ZcAxisY2).SetHidden(hidden);
        ASSERT_EQ(chart_->Layout(), ZC_OK);
        ASSERT_EQ(Axis(ZcAxisY2).GetSharedScaleAxis(), &Axis(ZcAxisY));
        const int32_t y = LinesOf([&](ZcRenderDriver& r) { Axis(ZcAxisY).DrawGridLines(r); });
        const int32_t x = LinesOf([&](ZcRenderDriver& r) { Axis(ZcAxisX).DrawGridLines(r); });
        ASSERT_GT(y, 0);
        EXPECT_EQ(LinesOf([&](ZcRenderDriver& r) { painter.DrawPlotArea(r, *chart_, *plot_); }), x + y);
    }
}

}  // namespace
