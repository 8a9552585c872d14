// The 3D base through the concrete driver: modes, frames, shading, flat figures in the local plane, boxes
// and ribbons, checked against what reaches a recording target.
#include <gtest/gtest.h>

#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/geometry/path.h"
#include "graphics/render/render_driver.h"

namespace {

using zc_test::DrawCall;
using zc_test::FakeTextDriver;
using zc_test::RecordingDisplayDriver;

// A driver whose every transform is the identity: local points reach the target unchanged.
struct IdentityRender {
    FakeTextDriver text;
    RecordingDisplayDriver target;
    ZcRenderDriver driver{&text, &target};

    explicit IdentityRender(int32_t mode = ZcViewPerspective) {
        driver.GetView()->mode = mode;
        // This hands the driver its own lighting back: no light value changes, but SetLighting
        // runs once with the new mode already in the view.
        static_cast<void>(driver.SetLighting(driver.GetLighting()));
        // Enter3D answers the flag from before the call, so ZC_OK here means that the fresh driver
        // was flat (0); it is not a status.
        EXPECT_EQ(driver.Enter3D(0), ZC_OK);
    }
};

// The argument order fixes the winding, and with it which way the face looks. EXPECT is used
// because a fatal ASSERT cannot be used in a constructor.
struct Triangle : ZcPoint3DList {
    Triangle(ZcPoint3D a, ZcPoint3D b, ZcPoint3D c) {
        EXPECT_EQ(Add(a), ZC_OK);
        EXPECT_EQ(Add(b), ZC_OK);
        EXPECT_EQ(Add(c), ZC_OK);
    }
};

const ZcBrush kRed(ZcColor(200, 100, 50));
const ZcPen kBluePen(ZcColor(0, 0, 200));

TEST(RenderDriverBase, EnterAndLeaveAnswerThePreviousFlagAndPopOnRequest) {
    IdentityRender r;
    // The fixture has already entered 3D; without leaving first, the next call would answer -1
    // instead of 0.
    static_cast<void>(r.driver.Leave3D(0));
    EXPECT_EQ(r.driver.Enter3D(0), 0);
    EXPECT_EQ(r.driver.Enter3D(0), -1);
    ASSERT_EQ(r.driver.PushTransform(ZcTransform3D(), ZcFaceFromGeometry), ZC_OK);
    ASSERT_EQ(r.driver.PushTransform(ZcTransform3D::Translation({5, 0, 0}), ZcFaceFromGeometry), ZC_OK);
    EXPECT_EQ(r.driver.Enter3D(0), -1);
    EXPECT_NE(r.driver.TopFrame(), nullptr);
    EXPECT_EQ(r.driver.Leave3D(-1), -1);
    EXPECT_EQ(r.driver.TopFrame(), nullptr);
    EXPECT_EQ(r.driver.GetView()->is3D, 0);
}

TEST(RenderDriverBase, PopRestoresTheTransformsOfThePush) {
    IdentityRender r;
    const ZcTransform3D before = r.driver.GetView()->FullTransform();
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D::Translation({100, 0, 0}), ZcFaceFromGeometry), ZC_OK);
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D::Scaling({2, 2, 2}), ZcFaceFromGeometry), ZC_OK);
    // The newer frame acts first.
    const ZcPoint3D p = r.driver.GetView()->FullTransform().TransformPoint({1, 1, 0});
    // Scaling first turns (1, 1) into (2, 2) and the shift then gives (102, 2); in the opposite
    // order x would be (1 + 100) * 2 = 202.
    EXPECT_FLOAT_EQ(p.x, 102.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    r.driver.PopTransform();
    r.driver.PopTransform();
    r.driver.PopTransform();  // nothing left: no effect
    // The bytes must match exactly, so a pop has to put back the copies saved in the frame;
    // undoing the scale and shift by arithmetic could leave rounding behind.
    EXPECT_EQ(0, memcmp(&before, &r.driver.GetView()->FullTransform(), sizeof before));
}

TEST(RenderDriverBase, FaceOnFlagAndShadeOfAPushedFrame) {
    IdentityRender ortho(ZcViewOrthogonal);
    EXPECT_EQ(ortho.driver.PushTransform(ZcTransform3D(), ZcFaceFromGeometry), ZC_OK);
    EXPECT_EQ(ortho.driver.TopFrame()->faceOn, 1);
    EXPECT_EQ(ortho.driver.TopFrame()->shade, kZcFullShade);
    // Turned a quarter about z, the local axes no longer run along the view's.
    EXPECT_EQ(ortho.driver.PushTransform(ZcTransform3D::RotationZ(90), ZcFaceFromGeometry), ZC_OK);
    EXPECT_EQ(ortho.driver.TopFrame()->faceOn, 0);

    IdentityRender persp(ZcViewPerspective);
    EXPECT_EQ(persp.driver.PushTransform(ZcTransform3D(), ZcFaceFromGeometry), ZC_OK);
    EXPECT_EQ(persp.driver.TopFrame()->faceOn, 0);
    EXPECT_EQ(persp.driver.TopFrame()->shade, kZcFullShade);
    // Turned over, the plane faces away.
    EXPECT_EQ(persp.driver.PushTransform(ZcTransform3D::RotationY(180), ZcFaceFromGeometry), ZC_OK);
    EXPECT_EQ(persp.driver.TopFrame()->shade, -1);
}

TEST(RenderDriverBase, FaceShadesOfTheDefaultLighting) {
    IdentityRender r;
    const int32_t ambient = r.driver.GetLighting().GetAmbientFixed();
    // Shades are 16.16, so an ambient share of 0.15 is 0.15 * 65536 = 9830.4, with the fraction
    // dropped.
    EXPECT_EQ(ambient, 9830);
    // Only the face looking along minus z is fully lit. The others get the ambient value, even the
    // opposite one, so the table alone does not tell whether a face is turned away.
    for (int32_t face = 0; face < 6; ++face)
        EXPECT_EQ(r.driver.GetFaceShade(face), face == ZcFaceMinusZ ? kZcFullShade : ambient) << face;
}

TEST(RenderDriverBase, ShadingAFaceByCodeOrByGeometry) {
    IdentityRender r;
    // The cross product of the edges (1,0,0)-(0,0,0) and (0,0,0)-(0,1,0) points to minus z,
    // towards the viewer here. The other list has the same points in reverse and so faces away.
    const Triangle front({1, 0, 0}, {0, 0, 0}, {0, 1, 0});
    const Triangle back({0, 1, 0}, {0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(r.driver.ShadePolygon(front, ZcFaceFromGeometry), kZcFullShade);
    EXPECT_EQ(r.driver.ShadePolygon(back, ZcFaceFromGeometry), -1);
    // A code reads the table but still tests the facing.
    EXPECT_EQ(r.driver.ShadePolygon(front, ZcFacePlusX), r.driver.GetFaceShade(ZcFacePlusX));
    EXPECT_EQ(r.driver.ShadePolygon(back, ZcFacePlusX), -1);
    // Fewer than three points make a degenerate triangle, which is turned away.
    ZcPoint3DList two;
    EXPECT_EQ(two.Add({0, 0, 0}), ZC_OK);
    EXPECT_EQ(two.Add({1, 0, 0}), ZC_OK);
    EXPECT_EQ(r.driver.ShadePolygon(two, ZcFaceFromGeometry), -1);
    EXPECT_EQ(r.driver.ShadePolygon(ZcPoint3DList(), ZcFaceFromGeometry), -1);
    // With visibilityOnly set, the answer for a facing triangle is a plain 1 rather than an
    // intensity; with reverse set, the same winding counts as the back, hence -1.
    EXPECT_EQ(r.driver.ShadeTriangle({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, -1, 0), 1);
    EXPECT_EQ(r.driver.ShadeTriangle({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, 0, -1), -1);
}

TEST(RenderDriverBase, FaceCodesOutsideTheTableShadeFromTheGeometry) {
    IdentityRender r;
    const Triangle front({1, 0, 0}, {0, 0, 0}, {0, 1, 0});
    // The shade table has six entries, so none of these codes may be used as an index. The
    // polygon, the table lookup and the pushed frame must all fall back to the geometry.
    for (const int32_t code : {-1, 7, 1000}) {
        EXPECT_EQ(r.driver.ShadePolygon(front, code), kZcFullShade) << code;
        EXPECT_EQ(r.driver.GetFaceShade(code), kZcFullShade) << code;
        ASSERT_EQ(r.driver.PushTransform(ZcTransform3D(), code), ZC_OK);
        EXPECT_EQ(r.driver.TopFrame()->shade, kZcFullShade);
        r.driver.PopTransform();
    }
}

TEST(RenderDriverBase, TurnedAwayFrameSkipsFlatFiguresButNotBoxes) {
    IdentityRender r;
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D::RotationY(180), ZcFaceFromGeometry), ZC_OK);
    ZcPointFList pts;
    EXPECT_EQ(pts.Append({0, 0}), ZC_OK);
    EXPECT_EQ(pts.Append({10, 0}), ZC_OK);
    EXPECT_EQ(pts.Append({10, 10}), ZC_OK);
    const ZcRectF rect({0, 0}, {10, 10});
    EXPECT_EQ(r.driver.DrawRectangle(rect, kRed, kBluePen), -1);
    EXPECT_EQ(r.driver.DrawEllipse(ZcEllipseF({0, 0}, {5, 5}), kRed, kBluePen), -1);
    EXPECT_EQ(r.driver.DrawArc(ZcArcF(ZcEllipseF({0, 0}, {5, 5}), 0, 90), ZcArcPie, kRed, kBluePen), -1);
    EXPECT_EQ(r.driver.DrawPoly(pts, kRed, kBluePen, -1), -1);
    EXPECT_EQ(r.driver.DrawPicture(nullptr, 0, ZcRect({0, 0}, {5, 5})), -1);
    EXPECT_EQ(r.driver.DrawText("x", {0, 0}, 0, 0), -1);
    EXPECT_TRUE(r.target.Take().empty());
    // A box is judged face by face and not by the frame's shade, so some of its faces still show
    // when the local plane is turned away.
    EXPECT_NE(r.driver.DrawBox(ZcBox3D({0, 0, 0}, {1, 1, 1}), kRed, kBluePen), 0);
    EXPECT_FALSE(r.target.Take().empty());
    EXPECT_EQ(r.driver.GetError(), 0);
}

TEST(RenderDriverBase, SlantedRectangleWithoutFillIsABorderBand) {
    IdentityRender r;
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D(), ZcFaceFromGeometry), ZC_OK);
    ZcPen pen(ZcColor(10, 20, 30));
    pen.width = 20;
    EXPECT_EQ(r.driver.DrawRectangle(ZcRectF({0, 0}, {100, 50}), ZcDefaultBrush, pen), 1);
    const auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].blocks.size(), 2u);
    const std::vector<ZcPointF> outer{{0, 0}, {0, 50}, {100, 50}, {100, 0}};
    // Inset by the whole pen width of 20 on each side: x runs from 20 to 100 - 20 = 80 and y from
    // 20 to 50 - 20 = 30, so the band stays inside the rectangle.
    const std::vector<ZcPointF> inner{{20, 20}, {20, 30}, {80, 30}, {80, 20}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(calls[0].blocks[0][i].x, outer[i].x);
        EXPECT_FLOAT_EQ(calls[0].blocks[0][i].y, outer[i].y);
        EXPECT_FLOAT_EQ(calls[0].blocks[1][i].x, inner[i].x);
        EXPECT_FLOAT_EQ(calls[0].blocks[1][i].y, inner[i].y);
    }
    // The band is filled in the pen's colour and outlined with the shade of the face (full here).
    EXPECT_EQ(calls[0].brush.style, ZcBrushSolid);
    EXPECT_EQ(calls[0].brush.fillColor.red, 10);
    EXPECT_EQ(calls[0].pen.style, ZcPenSolid);
    EXPECT_EQ(calls[0].closed, -1);
}

TEST(RenderDriverBase, SolidFillWithoutPenIsOutlinedInItsOwnColour) {
    IdentityRender r;
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D(), ZcFaceFromGeometry), ZC_OK);
    EXPECT_EQ(r.driver.DrawRectangle(ZcRectF({0, 0}, {100, 50}), kRed, ZcDefaultPen), 1);
    const auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].blocks.size(), 1u);
    EXPECT_EQ(calls[0].pen.style, ZcPenSolid);
    // The outline takes the shade of the figure, full here, and not the edge light: the default
    // edge light of one half would have made it 100.
    EXPECT_EQ(calls[0].pen.color.red, 200);
}

TEST(RenderDriverBase, Polygon3DOutlineFollowsTheEdgeLight) {
    IdentityRender r;
    const Triangle tri({1, 0, 0}, {0, 0, 0}, {0, 1, 0});
    ZcPointFList scratch;
    // 32768 is half of 65536, so the fill's red falls from 200 to 100. The outline does not use
    // this argument; it takes the edge light.
    EXPECT_EQ(r.driver.DrawPolygon3D(tri, kRed, kBluePen, 32768, scratch), 1);
    auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].brush.fillColor.red, 100);
    EXPECT_EQ(calls[0].pen.style, ZcPenSolid);
    EXPECT_EQ(calls[0].pen.color.blue, 100);  // the default edge light is half

    // A third argument of 0 switches the edge light off, so the outline loses its pen while the
    // fill keeps the full shade passed in.
    ZcLight3 dark(0.15f, 0.5f, 0);
    static_cast<void>(r.driver.SetLighting(dark));
    EXPECT_EQ(r.driver.DrawPolygon3D(tri, kRed, kBluePen, kZcFullShade, scratch), 1);
    calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].brush.fillColor.red, 200);
    EXPECT_EQ(calls[0].pen.style, ZcPenNone);

    EXPECT_EQ(r.driver.DrawPolygon3D(tri, kRed, kBluePen, -1, scratch), -1);
    EXPECT_EQ(r.driver.DrawPolygon3D(tri, ZcDefaultBrush, ZcDefaultPen, kZcFullShade, scratch), -1);
    EXPECT_TRUE(r.target.Take().empty());
}

TEST(RenderDriverBase, RibbonWithAHairlinePenDrawsAQuadPerSegment) {
    IdentityRender r;
    ZcPath path;
    EXPECT_EQ(path.Append(ZcPathPoint({0, 0})), ZC_OK);
    EXPECT_EQ(path.Append(ZcPathPoint({100, 0})), ZC_OK);
    EXPECT_EQ(path.Append(ZcPathPoint({200, 50})), ZC_OK);
    // Seen from the front the quads stand edge-on; a turned view shows them.
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D::RotationX(-30), ZcFaceFromGeometry), ZC_OK);
    const ZcPen hairline(ZcColor(0, 100, 0));
    // The qualified name turns off virtual dispatch, so the base version runs whatever the
    // concrete driver overrides. Three path points make two segments, hence two quads of four
    // corners.
    const int32_t answer = r.driver.ZcRenderDriverBase::DrawRibbon(path, 40, hairline, kBluePen);
    const auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(calls[0].blocks[0].size(), 4u);
    EXPECT_EQ(calls[0].brush.style, ZcBrushSolid);
}

// Keeps what the base hands to the unit wedge.
struct WedgeRecorder : ZcRenderDriver {
    using ZcRenderDriver::ZcRenderDriver;
    // DrawWedge places the unit wedge through a frame that is gone again when it returns, so the
    // point (1, 0, 0) has to be mapped here, while that frame is still in force.
    int32_t DrawUnitWedge(const ZcBrush&, const ZcPen&, float sweep, float ratio, int32_t step,
                          int32_t startFace, int32_t endFace, int32_t) override {
        this->sweep = sweep;
        this->ratio = ratio;
        this->step = step;
        faces = {startFace, endFace};
        startPoint = GetView()->OrientationTransform().TransformPoint({1, 0, 0});
        return 1;
    }
    float sweep = 0, ratio = 0;
    int32_t step = 0;
    std::pair<int32_t, int32_t> faces;
    ZcPoint3D startPoint;
};

TEST(RenderDriverBase, WedgeArgumentsAreNormalisedBeforeTheUnitWedge) {
    FakeTextDriver text;
    RecordingDisplayDriver target;
    WedgeRecorder d(&text, &target);
    const ZcEllipseF e({100, 200}, {10, 10});
    // A sweep of -90 from 30 degrees ends at -60, so the same wedge is passed on as +90 starting
    // at 300. Its two ends change places, and the face flags with them: (-1, 0) becomes (0, -1).
    EXPECT_EQ(d.ZcRenderDriverBase::DrawWedge(ZcArcF(e, 30, -90), 5, kRed, kBluePen, 0.5f, 0, -1, 0, 0), 1);
    EXPECT_FLOAT_EQ(d.sweep, 90);
    EXPECT_EQ(d.faces, std::make_pair(0, -1));
    EXPECT_NEAR(d.startPoint.x, 100 + 10 * 0.5f, 1e-3);  // starts at 300 degrees
    EXPECT_NEAR(d.startPoint.y, 200 - 10 * 0.8660254f, 1e-3);
    EXPECT_EQ(d.TopFrame(), nullptr);

    // 400 degrees is cut to a full turn, which has no end faces, so both flags are cleared. The
    // negative ratio loses its sign and the step hint of 7 goes through unchanged.
    EXPECT_EQ(d.ZcRenderDriverBase::DrawWedge(ZcArcF(e, 0, 400), 5, kRed, kBluePen, -0.25f, 7, -1, -1, 0), 1);
    EXPECT_FLOAT_EQ(d.sweep, 360);
    EXPECT_EQ(d.faces, std::make_pair(0, 0));
    EXPECT_FLOAT_EQ(d.ratio, 0.25f);
    EXPECT_EQ(d.step, 7);
}

}  // namespace
