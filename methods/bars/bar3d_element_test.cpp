// Bar elements: the choice between box and solid wedge with its section and growth direction, what each
// draws, labels and markers on the front face, and the selection handles.
#include "methods/bars/bar3d_element.h"

#include <gtest/gtest.h>

#include <memory>

#include "graphics/geometry/angle.h"
#include "graphics/pictures/picture.h"
#include "graphics/render/view3d.h"
#include "methods/bars/bar3d_method.h"
#include "methods/testing/method_doubles.h"

namespace {

using zc_test::FakeSeries;

const ZcBox3D kBox({0.0f, 0.0f, 0.0f}, {40.0f, 100.0f, 20.0f});  // centre (20, 50, 10)

// Lets unique_ptr give an element back through Release() instead of delete, also when a failed
// ASSERT leaves the test early.
struct Released {
    void operator()(ZcObject* o) const { o->Release(); }
};
using Element = std::unique_ptr<ZcBar3dElement, Released>;

// Four sides with an untapered top give a box, the other rows a wedge. The section's radii are the
// half extents across the growth direction; four sides stretch them by 1.414, the root of 2, so
// that a corner at 45 degrees lands on the box's corner. The start angle is 180 / sides, such as
// 30 for six, and 0 for zero sides.
TEST(BarElement, ChoiceOfBoxOrWedge) {
    struct Case {
        int32_t sides;
        float ratio;
        int32_t horizontal, alongX, towardsMinimum;
        bool box;
        float rx, ry, length, start;
        // 0, 1 and 2 grow towards larger X, Y and Z, 3, 4 and 5 the opposite way. A lying bar
        // along Z normally starts at the larger end, Z = 20, so its row expects 5.
        int32_t direction;
        ZcPoint3D base;
    } cases[] = {
        {4, 1.0f, 0, 0, 0, true, 0, 0, 0, 0, 0, {}},
        {4, 0.5f, 0, 0, 0, false, 20 * 1.414f, 10 * 1.414f, 100, 45, 1, {20, 0, 10}},
        {1, 1.0f, 0, 0, -1, false, 20, 10, 100, 180, 4, {20, 100, 10}},
        {6, 1.0f, -1, 0, 0, false, 20, 50, 20, 30, 5, {20, 50, 20}},
        {6, 1.0f, -1, 0, -1, false, 20, 50, 20, 30, 2, {20, 50, 0}},
        {0, 1.0f, -1, -1, 0, false, 10, 50, 40, 0, 0, {0, 50, 10}},
        {0, 0.2f, -1, -1, -1, false, 10, 50, 40, 0, 3, {40, 50, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.sides << " " << c.ratio << " " << c.horizontal << c.alongX << c.towardsMinimum);
        FakeSeries series;
        series.barSides = c.sides;
        series.barTopRatio = c.ratio;
        Element e(ZcBar3dMethod::CreateBarElement(nullptr, series, 0, 0.0f, 0.0f, kBox, 1, c.towardsMinimum,
                                                  0, c.horizontal, c.alongX));
        ASSERT_TRUE(e);
        if (c.box) {
            EXPECT_STREQ(e->GetClassName(), "ZcBar3dElement");
            continue;
        }
        // The cast below holds only for a wedge, so a wrong class has to end the test here.
        ASSERT_STREQ(e->GetClassName(), "ZcWedge3dElement");
        const auto& w = static_cast<const ZcWedge3dElement&>(*e);
        EXPECT_FLOAT_EQ(w.GetSection().radii.x, c.rx);
        EXPECT_FLOAT_EQ(w.GetSection().radii.y, c.ry);
        EXPECT_FLOAT_EQ(w.GetSection().start, c.start);
        EXPECT_FLOAT_EQ(w.GetSection().sweep, 360.0f);
        EXPECT_FLOAT_EQ(w.GetLength(), c.length);
        EXPECT_EQ(w.GetDirection(), c.direction);
        EXPECT_FLOAT_EQ(w.GetBaseCentre().x, c.base.x);
        EXPECT_FLOAT_EQ(w.GetBaseCentre().y, c.base.y);
        EXPECT_FLOAT_EQ(w.GetBaseCentre().z, c.base.z);
    }
}

// Elements are given the series itself, not a copy of its settings, so each one is drawn before
// the next one's sides are set.
TEST(BarElement, SolidsThroughTheRenderDriver) {
    zc_test::RecordingRender render;
    const ZcTransformFrame* top = render.TopFrame();
    FakeSeries series;
    Element box(ZcBar3dMethod::CreateBarElement(nullptr, series, 0, 0.0f, 0.0f, kBox, 1, 0, 0, 0, 0));
    box->DrawShape(render);
    ASSERT_EQ(render.boxes.size(), 1u);
    EXPECT_FLOAT_EQ(render.boxes[0].p2.y, 100.0f);

    series.barSides = 6;
    series.barTopRatio = 0.5f;
    Element prism(ZcBar3dMethod::CreateBarElement(nullptr, series, 0, 0.0f, 0.0f, kBox, 1, 0, 0, 0, 0));
    prism->DrawShape(render);
    series.barSides = 1;
    Element cylinder(ZcBar3dMethod::CreateBarElement(nullptr, series, 0, 0.0f, 0.0f, kBox, 1, 0, 0, 0, 0));
    cylinder->DrawShape(render);
    ASSERT_EQ(render.wedges.size(), 2u);
    EXPECT_EQ(render.wedges[0].step, 60);
    EXPECT_EQ(render.wedges[0].edges, 1);  // faceted
    EXPECT_FLOAT_EQ(render.wedges[0].ratio, 0.5f);
    EXPECT_FLOAT_EQ(render.wedges[0].depth, 100.0f);
    // Radius 20 is the larger of the section's radii, 20 and 10. Both divisions below drop their
    // remainder: n = 50 would give 360 / 7 = 51.
    const int32_t n = ZcArcSegmentCount(20.0f, 0);
    EXPECT_EQ(render.wedges[1].step, 360 / (360 / n));
    EXPECT_EQ(render.wedges[1].edges, 0);
    EXPECT_EQ(render.TopFrame(), top);  // every transform popped
}

// The flat bar reports label pass 0, so Draw leaves the label out and DrawLabels with that pass
// brings it. The bar has two values a point, yet one label is expected, at the end.
TEST(BarElement, FlatBarDrawsItsRectangleAndItsLabelInTheLabelWalk) {
    FakeSeries series;
    series.labelLocation = 1;  // beyond the end
    series.marker.shown = 1;
    ZcBar2dElement e(nullptr, &series, 3, 0.0f, 0.0f, kBox, 2, 0, 0, 0);
    EXPECT_EQ(e.GetLabelPass(), 0);
    zc_test::RecordingDisplayDriver driver;
    e.Draw(driver, ZcRectF());
    ASSERT_FALSE(driver.calls.empty());
    EXPECT_EQ(driver.calls[0].op, "rect");
    EXPECT_TRUE(series.labels.empty());
    e.DrawLabels(driver, 0, ZcRectF());
    ASSERT_EQ(series.labels.size(), 1u);
    EXPECT_EQ(series.labels[0].point, 3);
    EXPECT_EQ(series.labels[0].anchor.x, 20);
    EXPECT_EQ(series.labels[0].anchor.y, 110);  // half the label's height beyond the end
    EXPECT_EQ(series.labels[0].topLeft.x, 0);
    EXPECT_EQ(series.labels[0].topLeft.y, 100);
}

// Both bars share the box, so only the axis changes: the upright base is the middle of the bottom
// edge, the lying end the middle of the edge at X = 40. The lookups answer -1 on success.
TEST(BarElement, BaseEndAndHandles) {
    FakeSeries series;
    ZcBar2dElement upright(nullptr, &series, 4, 0.0f, 0.0f, kBox, 1, 0, 0, 0);
    ZcBar2dElement lying(nullptr, &series, 4, 0.0f, 0.0f, kBox, 1, 0, 0, -1);
    ZcPointF p;
    EXPECT_EQ(upright.GetPointBase(4, p), -1);
    EXPECT_FLOAT_EQ(p.x, 20.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_EQ(lying.GetPointEnd(4, p), -1);
    EXPECT_FLOAT_EQ(p.x, 40.0f);
    EXPECT_FLOAT_EQ(p.y, 50.0f);

    zc_test::RecordingDisplayDriver driver;
    ZcPointFList handles;
    upright.GetHandlePoints(driver, 4, handles);
    EXPECT_EQ(handles.Count(), 2u);
    struct Case {
        ZcPoint mouse;
        int32_t hit;
    } cases[] = {
        {{23, 100}, 1}, {{24, 100}, 0}, {{17, 97}, 1}, {{20, -3}, 1}, {{20, -4}, 0}, {{20, 50}, 0},
    };
    // The tolerance of 3 counts per axis and includes its limit: (17, 97) is 3 off both ways from
    // the end handle (20, 100) and hits, though it is more than 4 away in a straight line.
    for (const Case& c : cases) {
        int32_t point = -1;
        EXPECT_EQ(upright.HitTestHandles(driver, c.mouse, point, 3), c.hit) << c.mouse.x << "," << c.mouse.y;
        // A miss must leave the caller's point as it was.
        EXPECT_EQ(point, c.hit ? 4 : -1);
    }
}

// A 3D bar reports label pass -1 and draws its label within Draw. On the side face the horizontal
// coordinate is the depth negated, so the middle of 0 to 20 becomes -10, while the height stays 50
// on either face.
TEST(BarElement, LabelsOfA3DBarMoveToTheSideFacePast45Degrees) {
    struct Case {
        int32_t mode;
        float rotation;
        int32_t horizontal;
        int32_t anchorX;
    } cases[] = {
        {0, 30.0f, 0, 20},   // the front face: the middle of the bar's width
        {0, 60.0f, 0, -10},  // the side face: minus the middle of its depth
        {1, 60.0f, 0, 20},   // a front view keeps the front face
    };
    for (const Case& c : cases) {
        zc_test::RecordingRender render;
        render.GetView()->mode = c.mode;
        render.GetView()->rotation = c.rotation;
        FakeSeries series;
        series.labelLocation = 3;  // centred
        ZcBar3dElement e(nullptr, &series, 0, 0.0f, 0.0f, kBox, 1, 0, 0, c.horizontal);
        EXPECT_EQ(e.GetLabelPass(), -1);
        e.Draw(render, ZcRectF());  // labels right after the shape
        ASSERT_EQ(series.labels.size(), 1u) << c.rotation;
        EXPECT_EQ(series.labels[0].anchor.x, c.anchorX) << c.mode << " " << c.rotation;
        EXPECT_EQ(series.labels[0].anchor.y, 50);
    }
}

TEST(BarElement, TwoValuedBarsShowAMarkerAtBothEnds) {
    for (int32_t values : {1, 2}) {
        FakeSeries series;
        series.marker.shown = 1;
        ZcBar2dElement e(nullptr, &series, 0, 0.0f, 0.0f, kBox, values, 0, 0, 0);
        zc_test::RecordingDisplayDriver driver;
        e.DrawLabels(driver, 0, ZcRectF());
        // The tag count has to equal the values per point, 1 or 2.
        EXPECT_EQ(series.dataTags, values);
    }
}

// A picture of a kind without pixels, and a driver that records the mode it is drawn with.
struct KindPicture : ZcPicture {
    int32_t GetKind() const override { return 3; }
};
struct PictureDriver : zc_test::RecordingDisplayDriver {
    int32_t DrawPicture(ZcPict*, int32_t mode, const ZcRect&) override {
        modes.push_back(mode);
        return 1;
    }
    int32_t GetPickMode() override { return picking; }
    std::vector<int32_t> modes;
    int32_t picking = 0;
};

// Without an option the mode follows the orientation, 6 upright and 5 lying; an option set on the
// picture replaces it. The lying bar is drawn before and after the change, so the option has to be
// read at draw time.
TEST(BarElement, FlatBarsWithAPictureDrawItByPlacementAndOrientation) {
    KindPicture picture;
    FakeSeries series;
    series.picture = &picture;
    ZcBar2dElement upright(nullptr, &series, 0, 0.0f, 0.0f, kBox, 1, 0, 0, 0);
    ZcBar2dElement lying(nullptr, &series, 0, 0.0f, 0.0f, kBox, 1, 0, 0, -1);
    PictureDriver driver;
    upright.DrawShape(driver);
    lying.DrawShape(driver);
    picture.SetOption(2);
    lying.DrawShape(driver);
    EXPECT_EQ(driver.modes, (std::vector<int32_t>{6, 5, 2}));
    driver.picking = 1;  // while picking, the rectangle stands in for it
    upright.DrawShape(driver);
    EXPECT_EQ(driver.modes.size(), 3u);
    ASSERT_FALSE(driver.calls.empty());
    EXPECT_EQ(driver.calls.back().op, "rect");
}

}  // namespace
