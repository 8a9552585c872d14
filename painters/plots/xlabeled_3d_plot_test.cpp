/*
 * Checks the 3D category painter from the proportions of its box to the pixels of its rotation
 * feedback. The first tests call the layout steps one at a time with hand-set boxes, so the
 * expected numbers can be worked out on paper. Later ones run a whole chart layout and look at
 * axis directions, at recorded draw calls or at the chart window's pixels. A second fixture draws
 * the feedback box alone on a small canvas, where a repeated draw must restore the bytes.
 */
#include "painters/plots/xlabeled_3d_plot.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

#include "graphics/drivers/testing/recording_drivers.h"
#include "painters/plots/testing/plot_chart_p.h"
#include "platform/gdi/test_canvas.h"
#include "platform/user/user_testhooks.h"

namespace {

// The painter under test is installed in the chart that the base fixture builds, and the inner
// rectangle is large enough that an unhindered fit clears the least plot box.
class Category3d : public zc_test::PlotChart {
  protected:
    ZcXLabeled3dPlot& Bar3d() { return Type<ZcXLabeled3dPlot>(0); }
    const ZcRectF inner_{{0, 0}, {9600, 7200}};
};

// SetUpView alone is called, so model still holds proportions and not device units. In the first
// case four categories by two give 4/4 = 1 across and 2/4 = 0.5 in depth. In the third, the second
// ratio of 3 applies to the larger count and gives 4 * 3 / 4 = 3.
TEST_F(Category3d, ModelBoxBeforeFittingTakesTheCategoryCountsAndRatios) {
    struct Case {
        int32_t nx, nz;
        float ratio1, ratio2;
        int32_t zDirection;
        ZcPoint3D corner;
    };
    const Case cases[] = {
        {4, 2, 1.0f, 1.0f, 2, {1.0f, 1.0f, 0.5f}},
        {4, 2, 2.0f, 1.0f, 2, {2.0f, 1.0f, 0.5f}},
        {2, 4, 1.0f, 3.0f, 2, {0.5f, 1.0f, 3.0f}},
        // The Z axis along x: the categories run in depth.
        {4, 2, 1.0f, 1.0f, 0, {0.5f, 1.0f, 1.0f}},
    };
    ZcXLabeled3dPlot& painter = Bar3d();
    // A wall thickness unlike the base's 360 shows up any mix-up between the two.
    plot_->wallThickness = 50.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nx << " " << c.nz << " " << c.ratio1 << " " << c.zDirection);
        Interval(ZcAxisX).SetDivisionCount(c.nx);
        Interval(ZcAxisZ).SetDivisionCount(c.nz);
        // The direction is set by hand because no chart layout runs here to derive it from the
        // rotation.
        Axis(ZcAxisZ).Geometry().edgeDirection = c.zDirection;
        plot_->ratio1 = c.ratio1;
        plot_->ratio2 = c.ratio2;
        ZcBox3D room, model, layout, bounds;
        ASSERT_EQ(painter.SetUpView(render_, inner_, *chart_, *plot_, room, model, layout, bounds), ZC_OK);
        EXPECT_FLOAT_EQ(model.p1.x, 0.0f);
        EXPECT_FLOAT_EQ(model.p2.x, c.corner.x);
        EXPECT_FLOAT_EQ(model.p2.y, c.corner.y);
        EXPECT_FLOAT_EQ(model.p2.z, c.corner.z);
        // Room for the base below and the walls beside and behind.
        EXPECT_FLOAT_EQ(room.p1.y, 360.0f);
        // The plot is not oblique here, so the side wall's room is at the high x.
        EXPECT_FLOAT_EQ(room.p2.x, 50.0f);
        EXPECT_FLOAT_EQ(room.p2.z, 50.0f);
        EXPECT_EQ(plot_->View().mode, plot_->projection);
    }
}

TEST_F(Category3d, FitGrowsForBaseAndWallsOrFallsBackWithoutLabelRoom) {
    ZcXLabeled3dPlot& painter = Bar3d();
    plot_->wallThickness = 100.0f;
    const ZcBox3D unfitted({0, 0, 0}, {1.0f, 1.0f, 0.5f});
    // LayoutPlotBox overwrites the model, so each call starts again from the same proportions and
    // its own copy of the room.
    const auto fit = [&](const ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout) {
        ZcBox3D r = room, bounds;
        model = unfitted;
        return painter.LayoutPlotBox(render_, inner_, *plot_, r, model, layout, bounds);
    };
    ZcBox3D free, freeLayout;
    // Without label room the fit is kept, and its model serves as the reference for the squeezed
    // case.
    ASSERT_EQ(fit(ZcBox3D(), free, freeLayout), -1);
    EXPECT_FLOAT_EQ(freeLayout.p1.y, free.p1.y - 360.0f);
    EXPECT_FLOAT_EQ(freeLayout.p2.x, free.p2.x + 100.0f);
    EXPECT_FLOAT_EQ(freeLayout.p2.z, free.p2.z + 100.0f);
    EXPECT_FLOAT_EQ(freeLayout.p1.x, free.p1.x);

    // Labels that leave the box less than 720 across in two of its sides: the fit without their room.
    Axis(ZcAxisX).Geometry().plotDepth = 360.0f;
    // The room leaves 9600 - 9000 = 600 in width and 7200 - 6600 = 600 in height. Both are under
    // 720, so at most one side could still reach it and the fit is refused. The second fit must
    // then give the same box as the free one.
    ZcBox3D squeezed, squeezedLayout;
    EXPECT_EQ(fit(ZcBox3D({4500, 3300, 0}, {4500, 3300, 0}), squeezed, squeezedLayout), 0);
    EXPECT_FLOAT_EQ(squeezed.p1.x, free.p1.x);
    EXPECT_FLOAT_EQ(squeezed.p2.y, free.p2.y);
    EXPECT_FLOAT_EQ(squeezedLayout.p1.y, squeezed.p1.y);  // no base room
    // The offset of 360 set above must be gone, as the box no longer has a base for the axis to
    // clear.
    EXPECT_FLOAT_EQ(Axis(ZcAxisX).Geometry().plotDepth, 0.0f);

    // The oblique projection puts the side wall at the low x.
    plot_->projection = 1;
    // LayoutPlotBox reads the projection from the plot but fits with the plot's view. SetUpView,
    // which would copy one to the other, is not called, so both are set.
    plot_->View().mode = 1;
    ZcBox3D oblique, obliqueLayout;
    ASSERT_EQ(fit(ZcBox3D(), oblique, obliqueLayout), -1);
    EXPECT_FLOAT_EQ(obliqueLayout.p1.x, oblique.p1.x - 100.0f);
    EXPECT_FLOAT_EQ(obliqueLayout.p2.x, oblique.p2.x);
}

// The points are relative to the walls' corner, so the first is 0, 0 in both projections. The
// walls are 50 thick: in the first case the outline runs 600 along the side wall, 1000 along the
// back wall, steps out by 50 and returns along the outer faces. The oblique case starts along the
// back wall instead and has the side wall at the low x.
TEST_F(Category3d, WallOutlineIsTheLOfBackAndSideWall) {
    ZcXLabeled3dPlot& painter = Bar3d();
    struct Case {
        int32_t projection;
        ZcBox3D layout;
        std::vector<ZcPointF> outline;
    };
    const ZcBox3D model({0, 0, 0}, {1000, 800, 600});
    const Case cases[] = {
        {0,
         {{0, -100, 0}, {1050, 800, 650}},
         {{0, 0}, {0, 600}, {-1000, 600}, {-1000, 650}, {50, 650}, {50, 0}}},
        {1,
         {{-50, -100, 0}, {1000, 800, 650}},
         {{0, 0}, {-1000, 0}, {-1000, -600}, {-1050, -600}, {-1050, 50}, {0, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projection);
        plot_->projection = c.projection;
        ZcBox3D m = model, k = c.layout, bounds;
        painter.SetPlotBox(*plot_, m, k, bounds);
        const ZcPointFList& outline = painter.GetWallOutline();
        // The count is asserted first, since the loop indexes the expected points by it.
        ASSERT_EQ(outline.Count(), c.outline.size());
        for (uint32_t i = 0; i < outline.Count(); ++i) {
            EXPECT_FLOAT_EQ(outline[i].x, c.outline[i].x) << i;
            EXPECT_FLOAT_EQ(outline[i].y, c.outline[i].y) << i;
        }
        // The base slab: the layout box up to the floor of the data.
        EXPECT_FLOAT_EQ(painter.GetPlotBox3D()->p1.y, -100.0f);
        EXPECT_FLOAT_EQ(painter.GetPlotBox3D()->p2.y, 0.0f);
    }
}

// The two angles lie on either side of 90 degrees, where X and Z trade directions. The view keeps
// only the turn within the quarter, so 91 becomes 1 while 89 stays.
TEST_F(Category3d, AQuarterTurnMovesTheCategoryAxisFromDepthToWidth) {
    Bar3d();
    chart_->SetRotation(89.0f);
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    EXPECT_EQ(Axis(ZcAxisX).Geometry().edgeDirection, 2);
    EXPECT_EQ(Axis(ZcAxisZ).Geometry().edgeDirection, 0);
    EXPECT_FLOAT_EQ(plot_->View().rotation, 89.0f);
    chart_->SetRotation(91.0f);
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    EXPECT_EQ(Axis(ZcAxisX).Geometry().edgeDirection, 0);
    EXPECT_EQ(Axis(ZcAxisZ).Geometry().edgeDirection, 2);
    EXPECT_FLOAT_EQ(plot_->View().rotation, 1.0f);
}

TEST_F(Category3d, PlotAreaDrawsBaseThenWallsThenGrids) {
    ZcXLabeled3dPlot& painter = Bar3d();
    // Pure red and pure blue keep base and walls apart in the recorded calls.
    plot_->baseBrush = ZcBrush(ZcColor(255, 0, 0));
    plot_->wallBrush = ZcBrush(ZcColor(0, 0, 255));
    plot_->wallThickness = 100.0f;
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    zc_test::RecordingDisplayDriver target;
    ZcRenderDriver render(nullptr, &target);
    // The recording driver shares the chart's view and takes its lighting, so the draw projects as
    // in the chart without touching its display.
    render.ShareView(*chart_->GetRenderDriver());
    static_cast<void>(render.SetLighting(chart_->GetRenderDriver()->GetLighting()));
    painter.DrawPlotArea(render, *chart_, *plot_);
    // Lit faces scale the brush's colour, so each is known by its only channel.
    int32_t lastBase = -1, firstWall = -1, lastFill = -1, lines = 0;
    for (size_t i = 0; i < target.calls.size(); ++i) {
        const zc_test::DrawCall& c = target.calls[i];
        if (c.op != "poly") continue;
        const ZcColor& k = c.brush.fillColor;
        // A polygon without a brush is a line; the ones with a brush are the faces of the slab and
        // the walls.
        if (c.brush.style == ZcBrushNone) {
            if (static_cast<int32_t>(i) > lastFill) ++lines;
            continue;
        }
        lastFill = static_cast<int32_t>(i);
        if (k.red != 0 && k.blue == 0) lastBase = static_cast<int32_t>(i);
        if (k.blue != 0 && k.red == 0 && firstWall < 0) firstWall = static_cast<int32_t>(i);
    }
    ASSERT_GE(lastBase, 0);
    ASSERT_GE(firstWall, 0);
    // The last base face comes before the first wall face, so the two never interleave.
    EXPECT_LT(lastBase, firstWall);
    EXPECT_GT(lines, 0);  // the grids come last

    // The handle points: six corners of the base and walls.
    ZcPointFList handles;
    painter.GetPlotAreaHandlePoints(*chart_->GetRenderDriver(), *plot_, handles);
    EXPECT_EQ(handles.Count(), 6u);
}

// The trial draw and its removal go through two different methods, which cancel out only if both
// use the same bounds box and the same view.
TEST_F(Category3d, FeedbackAtATrialViewIsTakenAwayAtThatView) {
    ZcXLabeled3dPlot& painter = Bar3d();
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    cairo_surface_t* surface = pl::testing::WindowSurface(chart_->GetHwnd());
    const auto pixels = [surface] {
        // Cairo may hold back drawing, so the surface is flushed before its bytes are read.
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        return std::vector<unsigned char>(
            data, data + cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface));
    };
    const std::vector<unsigned char> before = pixels();
    painter.DrawRotateFeedbackAt(*plot_, *chart_->GetDisplayDriver(), *chart_->GetRenderDriver(), 45.0f,
                                 20.0f, 0.0f);
    // The trial angles stay in the plot's view, which the second draw depends on.
    EXPECT_FLOAT_EQ(plot_->View().rotation, 45.0f);
    EXPECT_FLOAT_EQ(plot_->View().elevation, 20.0f);
    EXPECT_NE(pixels(), before);
    // The rotation must match the first call's, or the strokes would differ and some would remain.
    painter.DrawRotateFeedback(*plot_, *chart_->GetDisplayDriver(), *chart_->GetRenderDriver(), 0.0f);
    EXPECT_EQ(pixels(), before);
    chart_->DetachDrivers();
    // The drag's end gives the chart the view.
    painter.ApplyView(*chart_, 135.0f, 20.0f);
    // The chart takes the full angle of 135, while the trial view above held the 45 left after one
    // quarter turn.
    EXPECT_FLOAT_EQ(chart_->GetRotation(), 135.0f);
}

// The feedback as the rotate drag draws it: on a white canvas through a GDI driver.
class RotateFeedback : public ::testing::Test {
  protected:
    // The driver is given a mapping and a view by hand, as no chart does it here. SetView turns
    // the unit cube into the fitted box, which is what the tests draw.
    void SetUp() override {
        ASSERT_EQ(display_.SetHDC(canvas_.dc(), ZcDcWindow), ZC_OK);
        render_.SetDeviceMapping({0, 2880}, {0, 0}, {96, 96}, 0);
        ZcBox3D box({0, 0, 0}, {1.0f, 1.0f, 1.0f}), outer;
        static_cast<void>(
            render_.SetView(ZcViewParams3D(ZcViewOrthogonal, 30.0f, 30.0f, {0.5f, 0.5f, 2.0f}, 0.0f),
                            ZcRectF({0, 0}, {2880, 2880}), 1.0f, nullptr, box, outer));
        box_ = box;
    }
    // The driver lets go of the canvas's device context while the canvas still exists.
    void TearDown() override { display_.ReleaseHDC(); }

    // The order of these members matters: render_ points to display_ and display_ draws on the
    // canvas, so each is destroyed before the one it uses.
    pl::gdi::testing::TestCanvas canvas_{200, 200};
    ZcDsGdi2 display_;
    ZcRenderDriver render_{nullptr, &display_};
    ZcBox3D box_;
};

// The four rotations fall into the four quarter turns, one each. The first draw must change the
// canvas, or the comparison after the second would prove nothing.
TEST_F(RotateFeedback, DrawnTwiceLeavesThePixelsAsTheyWere) {
    const std::string white = canvas_.Bytes();
    for (float rotation : {30.0f, 120.0f, 200.0f, 300.0f}) {
        SCOPED_TRACE(rotation);
        ZcDrawRotateFeedbackBox(display_, render_, box_, rotation);
        EXPECT_NE(canvas_.Bytes(), white);
        // The feedback's own draw mode must not linger, or later drawing on this display would be
        // combined with the pixels below it.
        EXPECT_EQ(display_.GetDrawMode(), ZcDrawCopy);
        ZcDrawRotateFeedbackBox(display_, render_, box_, rotation);
        EXPECT_EQ(canvas_.Bytes(), white);
    }
}

// Each box is drawn only once, so a single stroke from either would stay visible in the comparison
// at the end.
TEST_F(RotateFeedback, ABoxWithoutWidthOrHeightIsIgnored) {
    const std::string white = canvas_.Bytes();
    ZcBox3D flat = box_;
    flat.p2.y = flat.p1.y;
    ZcDrawRotateFeedbackBox(display_, render_, flat, 30.0f);
    ZcBox3D thin = box_;
    thin.p2.x = thin.p1.x;
    ZcDrawRotateFeedbackBox(display_, render_, thin, 30.0f);
    EXPECT_EQ(canvas_.Bytes(), white);
}

}  // namespace
