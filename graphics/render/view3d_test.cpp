/*
 * Checks how ZcView3D fits a box to a target and maps it to a device, and how ZcViewParams3D is
 * stored. The tests first run SetUp, FitToTarget or Project, then read the transforms and the
 * projected rectangle that belong to that fit. SetUp and FitToTarget take the box by reference and
 * may shrink it; a second box receives the fitted box with its margins around it.
 */
#include "graphics/render/view3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "graphics/geometry/testing/archive_fixture.h"

namespace {

void ExpectNear(const ZcPoint3D& got, const ZcPoint3D& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

// Returns the view by value after a margin-free SetUp on a 100-unit cube. The status is dropped
// because the callers look only at the orientation.
ZcView3D Oriented(int32_t mode, float rot, float elev) {
    ZcView3D v(mode, rot, elev, {0.5f, 0.5f, 2.0f}, 0);
    ZcBox3D box({0, 0, 0}, {100, 100, 100}), outer;
    static_cast<void>(v.SetUp({1000, 1000}, 0, nullptr, box, outer));
    return v;
}

TEST(View3D, OrientationPerMode) {
    const ZcTransform3D id;
    // Mode 3 must give the identity although it is handed 45 and 10 degrees; mode 2 is tried at
    // zero angles.
    for (auto [mode, rot, elev] : {std::tuple{3, 45.0f, 10.0f}, std::tuple{2, 0.0f, 0.0f}}) {
        const ZcTransform3D t = Oriented(mode, rot, elev).OrientationTransform();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(t.m[r][c], id.m[r][c], 1e-6f) << mode;
    }
    // Even with both angles at 30, mode 4 just exchanges axes: y takes the old z, and z the old y
    // negated.
    ExpectNear(Oriented(4, 30, 30).OrientationTransform().TransformPoint({1, 2, 3}), {1, 3, -2}, "plan");
    // For the unit z vector the expected numbers are sin 30 = 0.5, cos 30 times sin 30 = 0.4330127
    // and cos 30 squared = 0.75.
    ExpectNear(Oriented(1, 30, 30).OrientationTransform().TransformPoint({0, 0, 1}),
               {0.5f, 0.4330127f, 0.75f}, "oblique");
}

TEST(View3D, FitScaleWidensToTheTarget) {
    ZcView3D v(3, 0, 0, {0.5f, 0.5f, 2.0f}, 0);
    const ZcBox3D box({0, 0, 0}, {100, 100, 10});
    // The smaller of 2000/100 and 1000/100 decides, so the scale is 10. The projected rectangle is
    // then widened to the target's 2:1 shape: 2000/10 = 200 across and 100 high.
    EXPECT_FLOAT_EQ(v.Project({2000, 1000}, box), 10.0f);
    EXPECT_FLOAT_EQ(v.projected.p2.x - v.projected.p1.x, 200);
    EXPECT_FLOAT_EQ(v.projected.p2.y - v.projected.p1.y, 100);
}

TEST(View3D, SetUpFitsWithMarginsAndMeasuresDepth) {
    ZcView3D v(2, 30, 20, {0.5f, 0.5f, 2.0f}, 0);
    ZcBox3D box({0, 0, 0}, {1000, 600, 400}), outer;
    const ZcBox3D margins({50, 50, 50}, {50, 50, 50});
    EXPECT_EQ(v.SetUp({3000, 2000}, 10, &margins, box, outer), -1);
    // The margins kept their size around the shrunken box.
    EXPECT_NEAR(box.p1.x - outer.p1.x, 50, 1e-2f);
    // Bounds the oriented outer box separately. The fitted rectangle has the target's shape,
    // 3000/2000 = 1.5, so its width is the larger of the box's own width and 1.5 times its height.
    ZcBox3D q;
    ZcView3D::BoundBox(v.OrientationTransform(), outer, q);
    EXPECT_NEAR(v.projected.p2.x - v.projected.p1.x,
                (q.p2.x - q.p1.x) > 1.5f * (q.p2.y - q.p1.y) ? q.p2.x - q.p1.x : 1.5f * (q.p2.y - q.p1.y),
                1.0f);
    // The nearest corner of the outer box lies at depth 0.
    float nearest = 1e30f;
    // The three bits of i choose p1 or p2 for x, y and z; i = 5 takes p2.x, p1.y and p2.z.
    for (int i = 0; i < 8; ++i) {
        const ZcPoint3D c((i & 1 ? outer.p2 : outer.p1).x, (i & 2 ? outer.p2 : outer.p1).y,
                          (i & 4 ? outer.p2 : outer.p1).z);
        nearest = std::fmin(nearest, v.DistanceTo(c));
    }
    EXPECT_NEAR(nearest, 0, 1e-2f);
}

TEST(View3D, FitLoopEnds) {
    struct Case {
        const char* what;
        ZcPointF target;
        float min;
        float margin;
    } cases[] = {
        {"margins never fit", {1000, 1000}, 0, 1e6f},
        {"margins never fit, minimum", {1000, 1000}, 5, 1e6f},
        {"zero target", {0, 0}, 0, 10},
        {"zero width", {0, 500}, 0, 10},
    };
    // Margins of a million units or a target without area must make SetUp return 0 and fall back
    // to a fit without margins, not shrink the box for ever.
    for (const Case& c : cases) {
        ZcView3D v(0, 30, 30, {0.5f, 0.5f, 2.0f}, 0);
        ZcBox3D box({0, 0, 0}, {100, 100, 100}), outer;
        const ZcBox3D margins({c.margin, c.margin, c.margin}, {c.margin, c.margin, c.margin});
        EXPECT_EQ(v.SetUp(c.target, c.min, &margins, box, outer), 0) << c.what;
        // The margin-free fit: outer equals the box.
        EXPECT_EQ(outer.p1.x, box.p1.x) << c.what;
    }
    ZcView3D v(0, 30, 30, {0.5f, 0.5f, 2.0f}, 0);
    ZcBox3D box({0, 0, 0}, {100, 100, 100}), outer;
    ZcBox3D freeFit = box, freeOuter;
    // Runs on a copy, so v itself is still as constructed when the fit with margins is tried on
    // it.
    static_cast<void>(ZcView3D(v).SetUp({1000, 1000}, 0, nullptr, freeFit, freeOuter));
    const ZcBox3D margins({1e6f, 1e6f, 1e6f}, {1e6f, 1e6f, 1e6f});
    EXPECT_EQ(v.SetUp({1000, 1000}, 0, &margins, box, outer), ZC_OK);
    EXPECT_FLOAT_EQ(box.p2.x, freeFit.p2.x);
}

TEST(View3D, DeviceMappingAndTarget) {
    ZcView3D v(3, 0, 0, {0.5f, 0.5f, 2.0f}, 0);
    v.SetDeviceMapping({100, 200}, {10, 500}, {1440, 720}, 0);
    // In x, 1540 - 100 = 1440 units at 1440 per inch make 1440 pixels, plus 10. In y, 720 units at
    // 720 per inch make 360 pixels, subtracted from 500 because y is flipped.
    const ZcPoint3D d = v.DeviceTransform().TransformPoint({1540, 920, 33});
    ExpectNear(d, {1450, 140, 0}, "device");
    ZcBox3D box({-50, -50, -50}, {50, 50, 50}), outer;
    const ZcRectF target({0, 0}, {2000, 1000});
    EXPECT_EQ(v.FitToTarget(target, 0, nullptr, box, outer), -1);
    // The fitted box's projected rectangle maps onto the target rectangle, then to the device.
    const ZcPoint3D corner = v.FitTransform().TransformPoint({v.projected.p2.x, v.projected.p2.y, 0});
    ExpectNear(corner, {2000, 1000, 0}, "fit");
    ExpectNear(v.FullTransform().TransformPoint({0, 0, 0}), v.PlacementTransform().TransformPoint({0, 0, 0}),
               "full = placement for flat");
}

TEST(View3D, ProjectionDistanceShrinksTheFrontFace) {
    auto frontWidth = [](const ZcView3D& v, const ZcBox3D& box) {
        const ZcTransform3D& t = v.ProjectionTransform();
        return t.TransformPoint({box.p2.x, box.p1.y, box.p1.z}).x - t.TransformPoint(box.p1).x;
    };
    ZcView3D fitted(0, 0, 0, {0.5f, 0.5f, 2.0f}, 1.0f);
    ZcBox3D box({0, 0, 0}, {100, 100, 100}), outer;
    static_cast<void>(fitted.SetUp({1000, 1000}, 0, nullptr, box, outer));
    const float before = frontWidth(fitted, box);
    ZcView3D shifted(0, 0, 0, {0.5f, 0.5f, 2.0f}, 1.0f);
    ZcBox3D box2({0, 0, 0}, {100, 100, 100}), outer2;
    // The same box and target size as above, but through FitToTarget: with a distance of 1 the
    // front edge must come out half as wide as after SetUp alone.
    static_cast<void>(shifted.FitToTarget(ZcRectF({0, 0}, {1000, 1000}), 0, nullptr, box2, outer2));
    EXPECT_NEAR(frontWidth(shifted, box2) / before, 0.5f, 1e-3f);
}

TEST(View3D, StoredParameters) {
    zc_test::WriteArchive w;
    const ZcViewParams3D p(1, 45, 20, {0.25f, 0.75f, 3}, 1.5f);
    w.ar << p;
    // Two bytes of schema, two of mode, then six floats: rotation, elevation, three for the
    // perspective and the distance.
    EXPECT_EQ(w.Bytes().size(), 2u + 2 + 4 * 6);
    zc_test::ReadArchive rd(w.Bytes());
    ZcViewParams3D back;
    rd.ar >> back;
    EXPECT_EQ(back.mode, 1);
    EXPECT_EQ(back.perspective.y, 0.75f);
    EXPECT_EQ(back.distance, 1.5f);

    std::vector<uint8_t> newer = w.Bytes();
    // Byte 0 belongs to the schema number. Read must refuse the higher number before it changes
    // the object, which therefore keeps its default rotation and mode.
    newer[0] = 2;
    zc_test::ReadArchive rn(newer);
    ZcViewParams3D keep;
    EXPECT_EQ(keep.Read(rn.ar), ZC_E_NEWERSCHEMA);
    EXPECT_EQ(keep.rotation, 30);
    EXPECT_EQ(keep.mode, 0);
}

}  // namespace
